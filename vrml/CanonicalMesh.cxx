/*
 * Brings geometry to one plain form, either from a vtkPolyData or straight from a face set's
 * coordinate and index lists. Both routes first drop the points that are not finite and number the
 * rest anew; normals and cells are then filtered through that table, so the points must come
 * first. Cells that name a dropped or unknown point, or have too few distinct points, are left
 * out, and normals are kept for every kept point or not at all. Lost cells and normals are
 * reported, except for what is left out of strips.
 */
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
// New ids count up from 0, so -1 can never be one.
constexpr std::int32_t droppedPoint = -1;

// Tests the values as the floats they will be stored as: 1e300 is a finite double but not a finite
// float.
bool finite3(const double xyz[3])
{
  return std::isfinite(static_cast<float>(xyz[0])) && std::isfinite(static_cast<float>(xyz[1])) &&
    std::isfinite(static_cast<float>(xyz[2]));
}

bool finite(const float* xyz)
{
  return std::isfinite(xyz[0]) && std::isfinite(xyz[1]) && std::isfinite(xyz[2]);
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
      // The range is checked before newIds is read, so a wild id costs its cell and not a read
      // outside the table.
      valid = id >= 0 && id < static_cast<vtkIdType>(newIds.size()) && newIds[id] != droppedPoint;
      if (valid)
      {
        cell.push_back(newIds[id]);
      }
    }
    // With a minimum of 1 a cell that is not empty already has enough points, and counting is
    // skipped.
    if (!valid || (minimum > 1 && distinctIds(cell, scratch) < minimum))
    {
      ++lost;
      continue;
    }
    out.ids.insert(out.ids.end(), cell.begin(), cell.end());
    // An offset is the end of its cell within ids: a triangle and then a quad added to an empty id
    // list push 3 and 7.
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
      // Points 0 to 4 give 0 1 2, then 1 3 2, then 2 3 4: the odd one has its last two swapped.
      const vtkIdType triangle[3] = { ids[i], ids[i + 1 + (i % 2)], ids[i + 2 - (i % 2)] };
      triangles->InsertNextCell(3, triangle);
    }
  }
}
}

// Most cells are triangles, which need no sorting.
std::size_t distinctIds(const std::vector<std::int32_t>& cell, std::vector<std::int32_t>& scratch)
{
  // Counts an id only when no earlier one equals it, so 7 7 9 gives 2; scratch is left alone.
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
  // Sorts a copy, because the caller still writes the cell out in its own order. 4 2 4 7 becomes 2
  // 4 4 7, which holds three distinct ids.
  scratch.assign(cell.begin(), cell.end());
  std::sort(scratch.begin(), scratch.end());
  return static_cast<std::size_t>(std::unique(scratch.begin(), scratch.end()) - scratch.begin());
}

// A null geometry, or one without points, gives an empty mesh. losses may be null; otherwise it is
// written on every return.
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
      // The count before the insert is the id this point gets. With the middle one of three points
      // not finite, newIds is 0, -1, 1.
      newIds[i] = static_cast<std::int32_t>(mesh.pointCount());
      mesh.points.insert(mesh.points.end(),
        { static_cast<float>(xyz[0]), static_cast<float>(xyz[1]), static_cast<float>(xyz[2]) });
    }
  }

  vtkDataArray* normals = geometry->GetPointData()->GetNormals();
  if (normals)
  {
    // One normal of three components for each original point, or the whole array is left out. The
    // first one that is not finite ends the loop, but a dropped point's normal is not looked at.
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
    // Geometry that had no normals to begin with has lost none.
    lost.normals = !usable;
  }

  // A vertex cell needs one distinct point, a line two and a polygon three; a line from a point to
  // itself is counted as lost.
  copyCells(geometry->GetVerts(), newIds, 1, mesh.verts, lost.cells);
  copyCells(geometry->GetLines(), newIds, 2, mesh.lines, lost.cells);
  copyCells(geometry->GetPolys(), newIds, 3, mesh.polys, lost.cells);
  if (geometry->GetStrips() && geometry->GetStrips()->GetNumberOfCells() > 0)
  {
    vtkNew<vtkCellArray> triangles;
    // The triangles still carry the original ids; copyCells renumbers them and adds them after the
    // polygons.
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

// Takes over the lists where it can instead of copying them. It can still return false after
// points has been moved from, so the caller must not count on the lists afterwards.
bool canonicalFaceSet(std::vector<float>& points, std::vector<float>* normals,
  const std::vector<std::int32_t>& coordIndex, CanonicalMesh& mesh, CanonicalLosses& losses)
{
  const size_t pointCount = points.size() / 3;
  // At most 715827882 points, so that three coordinates for each still count within 32 bits.
  if (pointCount == 0 || pointCount > static_cast<size_t>(std::numeric_limits<std::int32_t>::max() / 3))
  {
    return false;
  }
  std::vector<std::int32_t> newIds(pointCount, droppedPoint);
  std::int32_t kept = 0;
  for (size_t i = 0; i < pointCount; ++i)
  {
    // kept++ hands out the next id only to a finite point, and ends as the number of points kept.
    newIds[i] = finite(&points[3 * i]) ? kept++ : droppedPoint;
  }
  // Usually every point is kept, and the lists move over as they are.
  const bool allKept = static_cast<size_t>(kept) == pointCount;
  if (allKept)
  {
    mesh.points = std::move(points);
  }
  else
  {
    mesh.points.reserve(3 * static_cast<size_t>(kept));
    for (size_t i = 0; i < pointCount; ++i)
    {
      if (newIds[i] != droppedPoint)
      {
        mesh.points.insert(mesh.points.end(), &points[3 * i], &points[3 * i] + 3);
      }
    }
  }

  if (normals)
  {
    // An empty normal list: whether the importer keeps an empty array is
    // its own affair.
    if (normals->empty())
    {
      return false;
    }
    bool usable = normals->size() == 3 * pointCount;
    for (size_t i = 0; usable && i < pointCount; ++i)
    {
      // A dropped point's normal goes with it, so its value does not matter.
      usable = newIds[i] == droppedPoint || finite(&(*normals)[3 * i]);
    }
    if (usable && allKept)
    {
      mesh.normals = std::move(*normals);
    }
    else if (usable)
    {
      mesh.normals.reserve(mesh.points.size());
      for (size_t i = 0; i < pointCount; ++i)
      {
        if (newIds[i] != droppedPoint)
        {
          mesh.normals.insert(mesh.normals.end(), &(*normals)[3 * i], &(*normals)[3 * i] + 3);
        }
      }
    }
    losses.normals = !usable;
  }

  // Enough for any input, as the -1 marks are not copied.
  mesh.polys.ids.reserve(coordIndex.size());
  std::vector<std::int32_t> cell;
  std::vector<std::int32_t> scratch;
  bool valid = true;
  // Closes the face gathered so far, as a polygon or as a loss, and clears the state for the next.
  // Two -1 in a row close an empty face, which counts as lost.
  const auto endCell = [&] {
    if (!valid || cell.empty() || distinctIds(cell, scratch) < 3)
    {
      ++losses.cells;
    }
    else
    {
      mesh.polys.ids.insert(mesh.polys.ids.end(), cell.begin(), cell.end());
      mesh.polys.offsets.push_back(static_cast<std::int32_t>(mesh.polys.ids.size()));
    }
    cell.clear();
    valid = true;
  };
  for (const std::int32_t id : coordIndex)
  {
    if (id == -1)
    {
      endCell();
      continue;
    }
    const bool known = id >= 0 && static_cast<size_t>(id) < pointCount && newIds[id] != droppedPoint;
    valid = valid && known;
    // An unknown id still takes a place, so a last face made only of such ids is not empty and
    // gets counted below.
    cell.push_back(known ? newIds[id] : droppedPoint);
  }
  // The last face may come without its -1. After a final -1 the cell is empty, and no extra loss
  // is counted.
  if (!cell.empty())
  {
    endCell();
  }
  // Nothing to draw: the importer path says why, in its own words.
  return mesh.drawable();
}
}
