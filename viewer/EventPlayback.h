#ifndef PEXORA_EVENT_PLAYBACK_H
#define PEXORA_EVENT_PLAYBACK_H

#include <string>

class vtkRenderWindowInteractor;

namespace pexora
{
// Plays recorded events into a live interactor, as if a user made them. VTK
// 9.1 reads one event a line: name x y modifiers keycode repeat keysym, with
// the modifiers as a bit mask (1 shift, 2 control). The frame they leave on
// the screen is a still frame, as after a user's rest.
void playEvents(vtkRenderWindowInteractor* interactor, const std::string& eventLines);

// A middle-button click without motion at the window's centre.
extern const char* const middleClickEvents;
}

#endif
