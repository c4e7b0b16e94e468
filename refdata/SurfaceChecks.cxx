#include "SurfaceChecks.h"

#include <vtkCellArray.h>
#include <vtkCellArrayIterator.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>

namespace pexora
{
namespace
{
// How far the barrel's surface reaches from its centre in the horizontal direction `unit`.
double reachOf(const Barrel& barrel, const double unit[2])
{
  vtkPoints* points = barrel.surface->GetPoints();
  double reach = 0.0;
  for (vtkIdType i = 0; i < points->GetNumberOfPoints(); ++i)
  {
    double point[3];
    points->GetPoint(i, point);
    reach = std::max(reach,
      (point[0] - barrel.centre[0]) * unit[0] + (point[1] - barrel.centre[1]) * unit[1]);
  }
  return reach;
}

// Edges used by only one face. Counted by sorting every face's edges rather
// than with vtkFeatureEdges, which at millions of triangles asks for memory
// by the tens of gigabytes.
vtkIdType openEdges(vtkPolyData* surface)
{
  std::vector<std::uint64_t> edges;
  edges.reserve(static_cast<std::size_t>(surface->GetPolys()->GetNumberOfConnectivityIds()));
  auto faces = vtk::TakeSmartPointer(surface->GetPolys()->NewIterator());
  for (faces->GoToFirstCell(); !faces->IsDoneWithTraversal(); faces->GoToNextCell())
  {
    vtkIdType size = 0;
    const vtkIdType* ids = nullptr;
    faces->GetCurrentCell(size, ids);
    for (vtkIdType i = 0; i < size; ++i)
    {
      const auto a = static_cast<std::uint64_t>(ids[i]);
      const auto b = static_cast<std::uint64_t>(ids[(i + 1) % size]);
      edges.push_back(std::min(a, b) << 32 | std::max(a, b));
    }
  }
  std::sort(edges.begin(), edges.end());
  vtkIdType open = 0;
  for (std::size_t i = 0; i < edges.size();)
  {
    std::size_t j = i;
    while (j < edges.size() && edges[j] == edges[i])
    {
      ++j;
    }
    open += j - i == 1 ? 1 : 0;
    i = j;
  }
  return open;
}
}

bool isClosed(vtkPolyData* surface, const std::string& name)
{
  const vtkIdType open = openEdges(surface);
  if (surface->GetNumberOfPolys() == 0 || open != 0)
  {
    std::cerr << "PexoraRefData: " << name << " has " << surface->GetNumberOfPolys()
              << " triangles and " << open << " open edges\n";
    return false;
  }
  return true;
}

bool isWellSeparated(const std::vector<Barrel>& field, const FieldBounds& limits)
{
  bool separated = true;
  for (const Barrel& barrel : field)
  {
    double bounds[6];
    barrel.surface->GetBounds(bounds);
    if (bounds[4] < limits.layerBottom || bounds[5] > limits.layerTop)
    {
      std::cerr << "PexoraRefData: barrel " << barrel.name << " leaves layer IV (z from "
                << bounds[4] << " to " << bounds[5] << ")\n";
      separated = false;
    }
  }

  // Two point sets whose extents along the line between the centres leave a
  // gap are split by a plane across that line: the gap is a septum.
  for (std::size_t i = 0; i < field.size(); ++i)
  {
    for (std::size_t j = i + 1; j < field.size(); ++j)
    {
      const double dx = field[j].centre[0] - field[i].centre[0];
      const double dy = field[j].centre[1] - field[i].centre[1];
      const double distance = std::hypot(dx, dy);
      const double towards[2] = { dx / distance, dy / distance };
      const double back[2] = { -towards[0], -towards[1] };
      const double septum = distance - reachOf(field[i], towards) - reachOf(field[j], back);
      if (septum < limits.thinnestSeptum)
      {
        std::cerr << "PexoraRefData: barrels " << field[i].name << " and " << field[j].name
                  << " leave a septum of only " << septum << "\n";
        separated = false;
      }
    }
  }
  return separated;
}
}
