/*
 * Judges whether poly data can be drawn, giving the first fault found as a phrase or an empty
 * string when there is none. Points are tested before cells, because cell ids are checked against
 * the point count.
 */
#include "GeometryCheck.h"

#include <vtkCellArray.h>
#include <vtkDataArray.h>
#include <vtkDataArrayRange.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>

#include <cmath>

namespace pexora
{
namespace
{
bool idsInRange(vtkCellArray* cells, vtkIdType pointCount)
{
  // A null array has no ids that could be out of range.
  if (!cells)
  {
    return true;
  }
  vtkDataArray* ids = cells->GetConnectivityArray();
  for (const auto id : vtk::DataArrayValueRange<1>(ids))
  {
    // With 5 points the valid ids are 0 to 4, so 5 already fails.
    if (id < 0 || id >= pointCount)
    {
      return false;
    }
  }
  return true;
}
}

std::string geometryProblem(vtkPolyData* geometry)
{
  if (!geometry || !geometry->GetPoints() || geometry->GetNumberOfPoints() == 0)
  {
    return "it has no points";
  }
  // Walks single components, so one NaN or infinity in x, y or z is enough.
  for (const auto coordinate : vtk::DataArrayValueRange(geometry->GetPoints()->GetData()))
  {
    if (!std::isfinite(coordinate))
    {
      return "it has coordinates that are not finite numbers";
    }
  }
  const vtkIdType pointCount = geometry->GetNumberOfPoints();
  for (vtkCellArray* cells :
    { geometry->GetVerts(), geometry->GetLines(), geometry->GetPolys(), geometry->GetStrips() })
  {
    if (!idsInRange(cells, pointCount))
    {
      return "its faces refer to points that do not exist";
    }
  }
  return {};
}
}
