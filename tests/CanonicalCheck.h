/*
 * Walks a vtkPolyData and returns a sentence on the first fault found, so a test can compare the
 * result with an empty string and show it on failure. The points are checked first, since the
 * normals and cells are then held against their number. Missing normals are no fault, but point
 * scalars and texture coordinates are.
 */
#ifndef PEXORA_CANONICAL_CHECK_H
#define PEXORA_CANONICAL_CHECK_H

#include <vtkCellArray.h>
#include <vtkCellArrayIterator.h>
#include <vtkDataArray.h>
#include <vtkPointData.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace pexora::test
{
// What is wrong with geometry that should be canonical, or empty: finite
// points, one finite normal per point or none, no strips, vertices, lines of
// two and polygons of three or more distinct existing points.
inline std::string canonicalFault(vtkPolyData* geometry)
{
  if (!geometry || geometry->GetNumberOfPoints() == 0)
  {
    return "no points";
  }
  const vtkIdType points = geometry->GetNumberOfPoints();
  for (vtkIdType i = 0; i < points; ++i)
  {
    double p[3];
    geometry->GetPoint(i, p);
    if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(p[2]))
    {
      return "a point is not finite";
    }
  }
  if (vtkDataArray* normals = geometry->GetPointData()->GetNormals())
  {
    if (normals->GetNumberOfTuples() != points || normals->GetNumberOfComponents() != 3)
    {
      return "normals do not match the points";
    }
    // Values, not tuples: with three components this covers 3 x points numbers.
    for (vtkIdType i = 0; i < normals->GetNumberOfValues(); ++i)
    {
      if (!std::isfinite(normals->GetVariantValue(i).ToDouble()))
      {
        return "a normal is not finite";
      }
    }
  }
  if (geometry->GetPointData()->GetScalars() || geometry->GetPointData()->GetTCoords())
  {
    return "colours or texture coordinates were kept";
  }
  if (geometry->GetNumberOfStrips() > 0)
  {
    return "strips were kept";
  }
  // The fewest distinct points a cell of each kind may have.
  const struct
  {
    vtkCellArray* cells;
    size_t minimum;
  } kinds[] = { { geometry->GetVerts(), 1 }, { geometry->GetLines(), 2 }, { geometry->GetPolys(), 3 } };
  for (const auto& kind : kinds)
  {
    auto iterator = vtkSmartPointer<vtkCellArrayIterator>::Take(kind.cells->NewIterator());
    for (iterator->GoToFirstCell(); !iterator->IsDoneWithTraversal(); iterator->GoToNextCell())
    {
      vtkIdType size = 0;
      const vtkIdType* ids = nullptr;
      iterator->GetCurrentCell(size, ids);
      // Repeated ids count once, so a triangle 4, 4, 7 has two distinct points and is degenerate.
      std::set<vtkIdType> distinct(ids, ids + size);
      if (distinct.size() < kind.minimum)
      {
        return "a degenerate cell was kept";
      }
      // The set is sorted and, past the check above, not empty, so its two ends bound every id.
      if (*distinct.begin() < 0 || *distinct.rbegin() >= points)
      {
        return "a cell refers to a point that does not exist";
      }
    }
  }
  if (geometry->GetNumberOfCells() == 0)
  {
    return "nothing to draw";
  }
  return std::string();
}
}

#endif
