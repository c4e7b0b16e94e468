#ifndef PEXORA_DISPLAY_MODES_H
#define PEXORA_DISPLAY_MODES_H

#include <vtkCommand.h>
#include <vtkSmartPointer.h>

#include <array>
#include <cstdint>

class vtkProperty;
class vtkTextActor;

namespace pexora
{
struct DisplayMode
{
  const char* label;
  double deprivedOpacity;
  double controlOpacity;
};

// The label texts are the program's own, missing colons included.
constexpr std::array<DisplayMode, 6> displayModes = { {
  { "0: control solid", 0.0, 1.0 },
  { "1: control transparent, deprived solid", 1.0, 0.5 },
  { "2: control solid, deprived transparent", 0.5, 1.0 },
  { "3 control transparent, deprived transparent", 0.5, 0.5 },
  { "4 barrel map", 0.0, 0.0 },
  { "5 deprived solid", 1.0, 0.0 },
} };
}

// Steps through the display modes, one per middle-button press. It observes
// the press without consuming it, so the button still pans the camera, and
// asks for no redraw: the change shows at the window's next render.
class myEventClass : public vtkCommand
{
public:
  static myEventClass* New() { return new myEventClass; }

  void Execute(vtkObject* caller, unsigned long eventId, void* callData) override;

  // Advances to the next mode, prints "Stats:<mode>" and applies the mode.
  void advance();

  // Not owned: the volumes' properties live as long as the scene.
  vtkProperty* deprivedProperty = nullptr;
  vtkProperty* controlProperty = nullptr;
  std::int32_t modeIndex = 0;
  vtkSmartPointer<vtkTextActor> modeLabel;

protected:
  myEventClass();
};

#endif
