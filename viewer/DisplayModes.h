#ifndef PEXORA_DISPLAY_MODES_H
#define PEXORA_DISPLAY_MODES_H

#include "DisplayModeTable.h"
#include "SceneDataset.h"

#include <vtkCommand.h>
#include <vtkSmartPointer.h>

#include <cstdint>
#include <string>
#include <vector>

class vtkProperty;
class vtkTextActor;

// Steps through the display modes, one per middle-button press. It observes
// the press without consuming it, so the button still pans the camera, and
// asks for no redraw: the change shows at the window's next render.
class myEventClass : public vtkCommand
{
public:
  static myEventClass* New() { return new myEventClass; }

  void Execute(vtkObject* caller, unsigned long eventId, void* callData) override;

  // Advances to the next mode, prints "Stats:<mode>" and applies the mode,
  // here and in the followers.
  void advance();

  // The labels name the volumes as the dataset does; the built-in names
  // give the table's labels as they are.
  void setVolumeNames(const pexora::VolumeNames& names);
  std::string label(std::int32_t mode) const;

  // Not owned: the volumes' properties live as long as the scene.
  vtkProperty* deprivedProperty = nullptr;
  vtkProperty* controlProperty = nullptr;
  std::int32_t modeIndex = 0;
  vtkSmartPointer<vtkTextActor> modeLabel;
  // The other views' cyclers in a window of several: they step with this
  // one, which alone observes the button and prints the line.
  std::vector<vtkSmartPointer<myEventClass>> followers;

protected:
  myEventClass();

private:
  void show(std::int32_t mode);

  pexora::VolumeNames Names;
};

#endif
