#ifndef PEXORA_RESPONSIVE_INTERACTOR_H
#define PEXORA_RESPONSIVE_INTERACTOR_H

#include <vtkRenderWindowInteractor.h>
#include <vtkSmartPointer.h>

#include <chrono>

class vtkMapper;

namespace pexora
{
// What the interactor below has done about input while it drew. (VTK's own
// X interactor handles one event, then draws whatever that event asked for
// before it even reads the next: quick presses queue up behind full frames.)
struct FramePacing
{
  // Still frames that gave way to input before they were shown.
  int stillFramesAborted = 0;
};

// The interactor of the viewer's window. On X it is a VTK X interactor that
// - draws a frame only once the input that has arrived is handled: four quick
//   presses step four modes and draw once, in the last mode;
// - lets a still frame give way: before each watched model is drawn, the
//   frame looks for input on the display connection and aborts if there is
//   some (VTK then does not swap the half-drawn frame in, so the screen keeps
//   the last whole one); the frames that follow are moving frames until the
//   input rests for `rest`, and then the still frame is drawn again;
// - runs an event loop of its own that does both.
// Elsewhere it is VTK's interactor for the platform.
vtkSmartPointer<vtkRenderWindowInteractor> makeResponsiveInteractor();

// The pacing of an interactor made above; null for any other.
const FramePacing* framePacing(vtkRenderWindowInteractor* interactor);

// Makes the model's draws look for input during still frames (see above).
void abortStillFramesFor(vtkRenderWindowInteractor* interactor, vtkMapper* model);

// Answers the input being handled with a moving frame, drawn at once, and
// the still frame once input rests: for keys that change what is shown
// (a panel, the top view) and would otherwise wait for a whole still frame.
void answerAtOnce(vtkRenderWindowInteractor* interactor);

// Draws at once the still frame a window answered at once still owes, as
// at the end of played events, which have no rest to wait for.
void drawOwedStillFrame(vtkRenderWindowInteractor* interactor);

// The display connection's descriptor, readable when input arrives; -1 when
// there is none (yet).
int displayConnection(vtkRenderWindowInteractor* interactor);

constexpr std::chrono::milliseconds rest{ 300 };
}

#endif
