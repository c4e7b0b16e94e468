#ifndef PEXORA_WINDOW_INPUT_H
#define PEXORA_WINDOW_INPUT_H

#include "FrameCapture.h"

#include <functional>
#include <string>

class vtkRenderWindow;

namespace pexora::test
{
// Queues a key press and release for the window on its display connection,
// as the X server delivers them: the interactor finds them when it next
// reads its input.
void queueKey(vtkRenderWindow* window, const std::string& keySym);

// Returns once the X server has handled everything sent so far, and the
// events it made (a window's exposure, say) are on the connection.
void syncWithServer(vtkRenderWindow* window);

// Pixels of what the window shows on the screen now, as X has it (not the
// frame last drawn into VTK's buffers), for which the test holds.
int countOnScreen(vtkRenderWindow* window, const std::function<bool(const Rgb&)>& test);
}

#endif
