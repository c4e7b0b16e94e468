/*
 * Feeds event lines from a string through a VTK event recorder into the interactor, then has the
 * still frame drawn that the events left owing.
 */
#include "EventPlayback.h"

#include "ResponsiveInteractor.h"

#include <vtkInteractorEventRecorder.h>
#include <vtkNew.h>

namespace pexora
{
const char* const middleClickEvents = "MiddleButtonPressEvent 400 400 0 0 0 0\n"
                                      "MiddleButtonReleaseEvent 400 400 0 0 0 0\n";

void playEvents(vtkRenderWindowInteractor* interactor, const std::string& eventLines)
{
  vtkNew<vtkInteractorEventRecorder> recorder;
  recorder->SetInteractor(interactor);
  // Without this the recorder would look for a file to read instead of the string.
  recorder->ReadFromInputStringOn();
  recorder->SetInputString(("# StreamVersion 1.1\n" + eventLines).c_str());
  recorder->Play();
  recorder->Off();
  // Played events have no rest after them: what they show is shown whole.
  drawOwedStillFrame(interactor);
}
}
