#include "FieldOutline.h"

#include <vtkCellArray.h>
#include <vtkNew.h>
#include <vtkPoints.h>

#include <cmath>

namespace pexora
{
namespace
{
constexpr double pi = 3.141592653589793;

// The centre farthest in the direction `unit`: the hull's point there.
const double* farthestCentre(const std::vector<Barrel>& field, const double unit[2])
{
  const double* farthest = field.front().centre;
  for (const Barrel& barrel : field)
  {
    const double* centre = barrel.centre;
    if (centre[0] * unit[0] + centre[1] * unit[1] > farthest[0] * unit[0] + farthest[1] * unit[1])
    {
      farthest = centre;
    }
  }
  return farthest;
}
}

vtkSmartPointer<vtkPolyData> fieldOutline(
  const std::vector<Barrel>& field, double reach, double bottom, double top, int sides)
{
  // Points 0 and 1 are the caps' middles; then each side's corner below and
  // above. A corner lies `reach` beyond the hull in its direction, so that
  // the outline is the hull widened by a disc, sampled.
  vtkNew<vtkPoints> points;
  double middle[2] = { 0.0, 0.0 };
  for (const Barrel& barrel : field)
  {
    middle[0] += barrel.centre[0] / static_cast<double>(field.size());
    middle[1] += barrel.centre[1] / static_cast<double>(field.size());
  }
  points->InsertNextPoint(middle[0], middle[1], bottom);
  points->InsertNextPoint(middle[0], middle[1], top);
  for (int side = 0; side < sides; ++side)
  {
    const double angle = 2.0 * pi * side / sides;
    const double unit[2] = { std::cos(angle), std::sin(angle) };
    const double* corner = farthestCentre(field, unit);
    const double x = corner[0] + reach * unit[0];
    const double y = corner[1] + reach * unit[1];
    points->InsertNextPoint(x, y, bottom);
    points->InsertNextPoint(x, y, top);
  }

  // Counter-clockwise seen from outside: the bottom cap seen from below, the
  // top from above, the walls from beside.
  vtkNew<vtkCellArray> triangles;
  for (int side = 0; side < sides; ++side)
  {
    const vtkIdType low = 2 + 2 * side;
    const vtkIdType nextLow = 2 + 2 * ((side + 1) % sides);
    const vtkIdType high = low + 1;
    const vtkIdType nextHigh = nextLow + 1;
    const vtkIdType faces[4][3] = {
      { 0, nextLow, low },
      { 1, high, nextHigh },
      { low, nextLow, nextHigh },
      { low, nextHigh, high },
    };
    for (const auto& face : faces)
    {
      triangles->InsertNextCell(3, face);
    }
  }
  vtkSmartPointer<vtkPolyData> slab = vtkSmartPointer<vtkPolyData>::New();
  slab->SetPoints(points);
  slab->SetPolys(triangles);
  return slab;
}
}
