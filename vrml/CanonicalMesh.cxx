#include "CanonicalMesh.h"

#include <vtkCellArray.h>
#include <vtkCellArrayIterator.h>
#include <vtkDataArray.h>
#include <vtkNew.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace pexora
{
namespace
{
constexpr std::int32_t droppedPoint = -1;

bool finite3(const double xyz[3])
{
  return std::isfinite(static_cast<float>(xyz[0])) && std::isfinite(static_cast<float>(xyz[1])) &&
    std::isfinite(static_cast<float>(xyz[2]));
}

// Copies the cells whose ids all name kept points and that hold at least
// `minimum` distinct points; counts the others.
void copyCells(vtkCellArray* cells, const std::vector<std::int32_t>& newIds, std::size_t minimum,
  CellList& out, std::size_t& lost)
{
  if (!cells || cells->GetNumberOfCells() == 0)
  {
    return;
  }
  out.ids.reserve(out.ids.size() + static_cast<std::size_t>(cells->GetNumberOfConnectivityIds()));
  out.offsets.reserve(out.offsets.size() + static_cast<std::size_t>(cells->GetNumberOfCells()));
  std::vector<std::int32_t> cell;
  std::vector<std::int32_t> scratch;
  auto iterator = vtkSmartPointer<vtkCellArrayIterator>::Take(cells->NewIterator());
  for (iterator->GoToFirstCell(); !iterator->IsDoneWithTraversal(); iterator->GoToNextCell())
  {
    vtkIdType size = 0;
    const vtkIdType* ids = nullptr;
    iterator->GetCurrentCell(size, ids);
    cell.clear();
    bool valid = size > 0;
    for (vtkIdType i = 0; valid && i < size; ++i)
    {
      const vtkIdType id = ids[i];
      valid = id >= 0 && id < static_cast<vtkIdType>(newIds.size()) && newIds[id] != droppedPoint;
      if (valid)
      {
        cell.push_back(newIds[id]);
      }
    }
    if (!valid || (minimum > 1 && distinctIds(cell, scratch) < minimum))
    {
      ++lost;
      continue;
    }
    out.ids.insert(out.ids.end(), cell.begin(), cell.end());
    out.offsets.push_back(static_cast<std::int32_t>(out.ids.size()));
  }
}

// A strip of n points is n - 2 triangles, every other one turned round so
// that all face the same way.
void stripsToTriangles(vtkCellArray* strips, vtkCellArray* triangles)
{
  auto iterator = vtkSmartPointer<vtkCellArrayIterator>::Take(strips->NewIterator());
  for (iterator->GoToFirstCell(); !iterator->IsDoneWithTraversal(); iterator->GoToNextCell())
  {
    vtkIdType size = 0;
    const vtkIdType* ids = nullptr;
    iterator->GetCurrentCell(size, ids);
    for (vtkIdType i = 0; i + 2 < size; ++i)
    {
      const vtkIdType triangle[3] = { ids[i], ids[i + 1 + (i % 2)], ids[i + 2 - (i % 2)] };
      triangles->InsertNextCell(3, triangle);
    }
  }
}
}

// Most cells are triangles, which need no sorting.
std::size_t distinctIds(const std::vector<std::int32_t>& cell, std::vector<std::int32_t>& scratch)
{
  if (cell.size() <= 3)
  {
    std::size_t count = cell.empty() ? 0 : 1;
    for (std::size_t i = 1; i < cell.size(); ++i)
    {
      bool repeated = false;
      for (std::size_t j = 0; j < i; ++j)
      {
        repeated = repeated || cell[i] == cell[j];
      }
      count += repeated ? 0 : 1;
    }
    return count;
  }
  scratch.assign(cell.begin(), cell.end());
  std::sort(scratch.begin(), scratch.end());
  return static_cast<std::size_t>(std::unique(scratch.begin(), scratch.end()) - scratch.begin());
}

CanonicalMesh canonicalMesh(vtkPolyData* geometry, CanonicalLosses* losses)
{
  CanonicalMesh mesh;
  CanonicalLosses lost;
  vtkPoints* points = geometry ? geometry->GetPoints() : nullptr;
  const vtkIdType pointCount = points ? points->GetNumberOfPoints() : 0;
  // Ids must fit the 32-bit cell arrays that the viewer receives.
  if (pointCount <= 0 || pointCount > std::numeric_limits<std::int32_t>::max() / 3)
  {
    if (losses)
    {
      *losses = lost;
    }
    return mesh;
  }

  std::vector<std::int32_t> newIds(static_cast<std::size_t>(pointCount), droppedPoint);
  mesh.points.reserve(static_cast<std::size_t>(pointCount) * 3);
  for (vtkIdType i = 0; i < pointCount; ++i)
  {
    double xyz[3];
    points->GetPoint(i, xyz);
    if (finite3(xyz))
    {
      newIds[i] = static_cast<std::int32_t>(mesh.pointCount());
      mesh.points.insert(mesh.points.end(),
        { static_cast<float>(xyz[0]), static_cast<float>(xyz[1]), static_cast<float>(xyz[2]) });
    }
  }

  vtkDataArray* normals = geometry->GetPointData()->GetNormals();
  if (normals)
  {
    bool usable = normals->GetNumberOfComponents() == 3 && normals->GetNumberOfTuples() == pointCount;
    std::vector<float> kept;
    kept.reserve(usable ? mesh.points.size() : 0);
    for (vtkIdType i = 0; usable && i < pointCount; ++i)
    {
      if (newIds[i] == droppedPoint)
      {
        continue;
      }
      double n[3];
      normals->GetTuple(i, n);
      usable = finite3(n);
      kept.insert(kept.end(), { static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]) });
    }
    if (usable)
    {
      mesh.normals = std::move(kept);
    }
    lost.normals = !usable;
  }

  copyCells(geometry->GetVerts(), newIds, 1, mesh.verts, lost.cells);
  copyCells(geometry->GetLines(), newIds, 2, mesh.lines, lost.cells);
  copyCells(geometry->GetPolys(), newIds, 3, mesh.polys, lost.cells);
  if (geometry->GetStrips() && geometry->GetStrips()->GetNumberOfCells() > 0)
  {
    vtkNew<vtkCellArray> triangles;
    stripsToTriangles(geometry->GetStrips(), triangles);
    // Strips turn on purpose through zero-area triangles: not a loss.
    std::size_t turns = 0;
    copyCells(triangles, newIds, 3, mesh.polys, turns);
  }
  if (losses)
  {
    *losses = lost;
  }
  return mesh;
}
}
