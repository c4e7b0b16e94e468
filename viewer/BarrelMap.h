#ifndef PEXORA_BARREL_MAP_H
#define PEXORA_BARREL_MAP_H

#include "AbsentBarrels.h"
#include "TopView.h"
#include "ViewState.h"

#include <vtkCommand.h>
#include <vtkScalarBarActor.h>
#include <vtkSmartPointer.h>
#include <vtkTextActor.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

class vtkActor;
class vtkColorTransferFunction;
class vtkProp;
class vtkProperty;
class vtkRenderer;

namespace pexora
{
class FiguresPanel;

// The figures as a barrel map: the field seen from above, the volumes
// hidden, each barrel in a flat colour for its column's value of one figure
// (mapFigures), the value printed on it and its name above, a colour bar
// titled with the figure. Each step shows the next figure; the step after
// the last puts back the view, the props and the mode label as they were.
// The values are the figures panel's: until it has them the barrels are grey
// and a note in the upper right corner says they are being computed, and a
// barrel whose value is not defined stays grey with "NA" and the reason in
// the note. It observes the renderer's start of each frame, so it fills in
// in the first frame after the figures come.
class BarrelMap : public vtkCommand
{
public:
  static BarrelMap* New() { return new BarrelMap; }

  struct Parts
  {
    vtkRenderer* renderer = nullptr;
    std::vector<vtkActor*> barrels; // in the dataset's order
    std::vector<std::string> names; // the barrels', in the same order
    std::vector<BarrelPlace> places; // their rows and arcs, for one not read
    std::vector<vtkActor*> volumes; // and context models: hidden meanwhile
    std::vector<vtkProp*> others; // hidden along with the volumes: labels, axes
    // The display modes' label, which names the figure meanwhile, and
    // the view the map lays itself over and gives back.
    vtkTextActor* modeLabel = nullptr;
    std::function<std::string(int)> modeText; // a display mode's label
    ViewStateSource view;
    TopView* topView = nullptr; // for its camera
    const FiguresPanel* figures = nullptr;
  };
  // Nothing is owned: the scene holds it all.
  void attach(const Parts& parts);

  void step();
  bool active() const { return this->Figure >= 0; }
  // The index into mapFigures of the figure shown, -1 for none.
  int figure() const { return this->Figure; }

  vtkScalarBarActor* colorBar() const { return this->ColorBar; }
  vtkTextActor* note() const { return this->Note; }
  vtkTextActor* valueText(std::size_t barrel) const { return this->Values[barrel]; }
  vtkTextActor* nameText(std::size_t barrel) const { return this->Names[barrel]; }
  // Null until the barrel is found absent.
  vtkActor* outline(std::size_t barrel) const { return this->Outlines[barrel]; }
  // The colour each barrel is drawn in now.
  const double* barrelColor(std::size_t barrel) const;

  void Execute(vtkObject* caller, unsigned long eventId, void* callData) override;

private:
  BarrelMap();
  ~BarrelMap() override;

  void enter();
  void leave();
  void refresh();
  void placeCamera();
  bool shownAbsent(std::size_t barrel) const;

  Parts Scene;
  int Figure = -1;
  vtkSmartPointer<vtkScalarBarActor> ColorBar;
  vtkSmartPointer<vtkTextActor> Note;
  std::vector<vtkSmartPointer<vtkTextActor>> Values;
  std::vector<vtkSmartPointer<vtkTextActor>> Names;
  std::vector<vtkSmartPointer<vtkActor>> Rims;
  // A barrel the dataset names whose file gave nothing is drawn as absent:
  // an outline with "NA".
  std::vector<vtkSmartPointer<vtkActor>> Outlines;
  std::vector<vtkSmartPointer<vtkProperty>> Flat;
  vtkSmartPointer<vtkColorTransferFunction> Colors;
  int ColorsFor = -1;
  std::array<double, 2> ColorsRange{};

  // What the map changed, to put back.
  CameraState Camera{};
  bool TopWasActive = false;
  int Parallel = 0;
  vtkSmartPointer<vtkProperty> HiddenVolume;
  std::vector<vtkSmartPointer<vtkProperty>> VolumeProperties;
  std::vector<vtkSmartPointer<vtkProperty>> BarrelProperties;
  std::vector<int> BarrelVisibility;
  std::vector<int> HiddenVisibility;
};
}

#endif
