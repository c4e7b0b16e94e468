#ifndef PEXORA_MODEL_PLACEMENT_H
#define PEXORA_MODEL_PLACEMENT_H

// A model's geometry where its dataset places it: the file's coordinates in
// micrometres, moved by the model's offset. The viewer, the tools and the
// figures all take models through this, so that they agree to the digit.

#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <array>
#include <string>

namespace pexora
{
struct Placement
{
  double micrometresPerUnit = 1.0;
  std::array<double, 3> offset{};

  bool identity() const { return micrometresPerUnit == 1.0 && offset == std::array<double, 3>{}; }
};

// The geometry itself when the placement changes nothing (so the reference
// layout's models stay the very objects the loader gave), else a new object
// that shares the cells and holds placed points in double precision. Null
// stays null.
vtkSmartPointer<vtkPolyData> placeModel(vtkPolyData* geometry, const Placement& placement);

// For a barrel: "0.3 um across: is `units` right?" when its largest extent
// is outside 50 to 2000 um, else empty. A unit slip of a thousand shows at
// once; no barrel of any rodent is near either bound.
std::string barrelSizeWarning(vtkPolyData* placed);
}

#endif
