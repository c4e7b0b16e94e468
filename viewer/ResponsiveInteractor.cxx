#include "ResponsiveInteractor.h"

#include "SlicedMapper.h"

#include <vtkCommand.h>
#include <vtkNew.h>
#include <vtkMapper.h>
#include <vtkObjectFactory.h>
#include <vtkRenderWindow.h>
#include <vtkWeakPointer.h>

#ifdef PEXORA_HAVE_X11
#include <vtkXRenderWindowInteractor.h>

#include <X11/Xlib.h>
#include <algorithm>
#include <poll.h>
#endif

namespace pexora
{
#ifdef PEXORA_HAVE_X11
namespace
{
using Clock = std::chrono::steady_clock;

// VTK keeps its timers' deadlines to itself: the loop looks at them this
// often when nothing else wakes it.
constexpr int timerTickMilliseconds = 20;

// Releases of keys are left out: they change nothing on screen, and one is
// always queued right behind the press that asks for a frame.
bool isInput(int type)
{
  return type == KeyPress || type == ButtonPress || type == ButtonRelease || type == MotionNotify;
}

Bool noteInput(Display*, XEvent* event, XPointer found)
{
  if (isInput(event->type))
  {
    *reinterpret_cast<bool*>(found) = true;
  }
  return False; // looked at, never taken from the queue
}

class ResponsiveXInteractor : public vtkXRenderWindowInteractor
{
public:
  static ResponsiveXInteractor* New();
  vtkTypeMacro(ResponsiveXInteractor, vtkXRenderWindowInteractor);

  FramePacing pacing;

  bool inputPending()
  {
    if (!this->DisplayId)
    {
      return false;
    }
    // Reads what has arrived on the connection without waiting.
    bool found = false;
    XEvent unused;
    XCheckIfEvent(this->DisplayId, &unused, noteInput, reinterpret_cast<XPointer>(&found));
    return found;
  }

  int connection() const { return this->DisplayId ? ConnectionNumber(this->DisplayId) : -1; }

  void Render() override
  {
    if (this->RenderWindow && this->Enabled && this->EnableRender)
    {
      if (this->inputPending())
      {
        this->Owed = true;
      }
      else
      {
        this->Owed = false;
        this->draw();
      }
    }
    this->InvokeEvent(vtkCommand::RenderEvent, nullptr);
  }

  // Handles all queued input, then VTK's timers, then draws what was put off.
  void ProcessEvents() override
  {
    if (this->Ended)
    {
      return;
    }
    while (this->DisplayId && !this->Done && XPending(this->DisplayId))
    {
      XEvent event;
      XNextEvent(this->DisplayId, &event);
      if (isInput(event.type))
      {
        this->LastInput = Clock::now();
      }
      this->DispatchEvent(&event);
    }
    if (this->Done)
    {
      return;
    }
    this->FireTimers();
    if (this->Done || !this->DisplayId || this->inputPending())
    {
      return;
    }
    if (this->Owed)
    {
      this->Owed = false;
      this->draw();
    }
    else if (this->Hurried && Clock::now() - this->LastInput >= rest)
    {
      this->Hurried = false;
      this->draw();
    }
  }

  // As in VTK's own loop, an interactor that was ended (its window is
  // gone with it) stays out of the loop for good.
  void TerminateApp() override
  {
    this->Superclass::TerminateApp();
    this->Ended = true;
  }

  void hurry()
  {
    this->Hurried = true;
    this->LastInput = Clock::now();
  }

  void drawOwed()
  {
    if (this->Hurried || this->Owed)
    {
      this->Hurried = false;
      this->Owed = false;
      this->draw();
    }
  }

  void abortIfInput()
  {
    if (this->InStill && !this->RenderWindow->GetAbortRender() && this->inputPending())
    {
      this->RenderWindow->SetAbortRender(1);
    }
  }

protected:
  ResponsiveXInteractor() = default;

  void StartEventLoop() override
  {
    if (this->Ended)
    {
      return;
    }
    this->Done = false;
    while (!this->Done && this->DisplayId)
    {
      this->ProcessEvents();
      if (this->Done || !this->DisplayId || XQLength(this->DisplayId) > 0)
      {
        continue;
      }
      pollfd display{ ConnectionNumber(this->DisplayId), POLLIN, 0 };
      poll(&display, 1, this->waitMilliseconds());
    }
  }

private:
  int waitMilliseconds() const
  {
    if (this->Owed)
    {
      return 0;
    }
    if (!this->Hurried)
    {
      return timerTickMilliseconds;
    }
    const auto untilRest =
      std::chrono::ceil<std::chrono::milliseconds>(this->LastInput + rest - Clock::now()).count();
    return static_cast<int>(std::clamp<long>(untilRest, 0, timerTickMilliseconds));
  }

  // A frame as the window's state asks for it: moving while the camera
  // moves or while input keeps coming after a still frame gave way, still
  // otherwise.
  void draw()
  {
    vtkRenderWindow* window = this->RenderWindow;
    const double rate = window->GetDesiredUpdateRate();
    if (rate >= this->DesiredUpdateRate)
    {
      window->Render();
      return;
    }
    if (this->Hurried)
    {
      window->SetDesiredUpdateRate(this->DesiredUpdateRate);
      window->Render();
      window->SetDesiredUpdateRate(rate);
      return;
    }
    this->InStill = true;
    window->Render();
    this->InStill = false;
    if (window->GetAbortRender())
    {
      ++this->pacing.stillFramesAborted;
      this->Hurried = true;
      // Whatever the input does, a whole frame follows it at once.
      this->Owed = true;
    }
  }

  bool Owed = false;
  bool Hurried = false;
  bool InStill = false;
  bool Ended = false;
  Clock::time_point LastInput;
};

vtkStandardNewMacro(ResponsiveXInteractor);

// Observes a model mapper's start of drawing.
class AbortCheck : public vtkCommand
{
public:
  static AbortCheck* New() { return new AbortCheck; }

  void Execute(vtkObject*, unsigned long, void*) override
  {
    if (this->interactor)
    {
      this->interactor->abortIfInput();
    }
  }

  vtkWeakPointer<ResponsiveXInteractor> interactor;
};
}

vtkSmartPointer<vtkRenderWindowInteractor> makeResponsiveInteractor()
{
  return vtkSmartPointer<ResponsiveXInteractor>::New();
}

const FramePacing* framePacing(vtkRenderWindowInteractor* interactor)
{
  auto* responsive = ResponsiveXInteractor::SafeDownCast(interactor);
  return responsive ? &responsive->pacing : nullptr;
}

void abortStillFramesFor(vtkRenderWindowInteractor* interactor, vtkMapper* model)
{
  if (auto* responsive = ResponsiveXInteractor::SafeDownCast(interactor))
  {
    vtkNew<AbortCheck> check;
    check->interactor = responsive;
    // VTK's mappers look at the window's abort flag before each draw; a
    // mapper that draws in slices looks again after each slice.
    model->AddObserver(vtkCommand::StartEvent, check);
    model->AddObserver(SlicedMapper::SliceDrawnEvent, check);
  }
}

void answerAtOnce(vtkRenderWindowInteractor* interactor)
{
  if (auto* responsive = ResponsiveXInteractor::SafeDownCast(interactor))
  {
    responsive->hurry();
  }
}

void drawOwedStillFrame(vtkRenderWindowInteractor* interactor)
{
  if (auto* responsive = ResponsiveXInteractor::SafeDownCast(interactor))
  {
    responsive->drawOwed();
  }
}

int displayConnection(vtkRenderWindowInteractor* interactor)
{
  auto* responsive = ResponsiveXInteractor::SafeDownCast(interactor);
  return responsive ? responsive->connection() : -1;
}
#else
vtkSmartPointer<vtkRenderWindowInteractor> makeResponsiveInteractor()
{
  return vtkSmartPointer<vtkRenderWindowInteractor>::New();
}

const FramePacing* framePacing(vtkRenderWindowInteractor*)
{
  return nullptr;
}

void abortStillFramesFor(vtkRenderWindowInteractor*, vtkMapper*) {}

void answerAtOnce(vtkRenderWindowInteractor*) {}

void drawOwedStillFrame(vtkRenderWindowInteractor*) {}

int displayConnection(vtkRenderWindowInteractor*)
{
  return -1;
}
#endif
}
