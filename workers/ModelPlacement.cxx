/*
 * Scales and shifts a model's points into a new mesh, and separately words a warning when the
 * extent of an already placed mesh is implausible.
 */
#include "ModelPlacement.h"

#include <vtkDoubleArray.h>
#include <vtkPoints.h>

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace pexora
{
vtkSmartPointer<vtkPolyData> placeModel(vtkPolyData* geometry, const Placement& placement)
{
  if (!geometry || placement.identity())
  {
    return geometry;
  }
  vtkNew<vtkPoints> placedPoints;
  placedPoints->SetDataTypeToDouble();
  const vtkIdType count = geometry->GetNumberOfPoints();
  placedPoints->SetNumberOfPoints(count);
  for (vtkIdType p = 0; p < count; ++p)
  {
    double point[3];
    geometry->GetPoint(p, point);
    for (int axis = 0; axis < 3; ++axis)
    {
      // Scaled first, so the offset counts in micrometres, not in file units: with 1000 per unit
      // and an offset of 5, 0.3 becomes 305.
      point[axis] = point[axis] * placement.micrometresPerUnit + placement.offset[axis];
    }
    placedPoints->SetPoint(p, point);
  }
  auto placed = vtkSmartPointer<vtkPolyData>::New();
  // The shallow copy shares the arrays; setting new points then touches only the copy, and the
  // caller's mesh keeps its own.
  placed->ShallowCopy(geometry);
  placed->SetPoints(placedPoints);
  // Normals keep their directions: a uniform scale and a shift leave them as
  // they are.
  return placed;
}

std::string barrelSizeWarning(vtkPolyData* placed)
{
  if (!placed || placed->GetNumberOfPoints() == 0)
  {
    return std::string();
  }
  double bounds[6];
  placed->GetBounds(bounds);
  const double across =
    std::max({ bounds[1] - bounds[0], bounds[3] - bounds[2], bounds[5] - bounds[4] });
  if (across >= 50 && across <= 2000)
  {
    return std::string();
  }
  std::ostringstream text;
  // Three significant digits: 0.3 stays 0.3, while 2500 reads 2.5e+03.
  text << std::setprecision(3) << across << " um across: is `units` right?";
  return text.str();
}
}
