#include "MeshFromPolyData.h"

#include <vtkCellArray.h>
#include <vtkCellArrayIterator.h>
#include <vtkFloatArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <algorithm>

namespace pexora::measure
{
Mesh meshFromPolyData(vtkPolyData* geometry)
{
  Mesh mesh;
  if (!geometry || !geometry->GetPoints())
  {
    return mesh;
  }
  vtkPoints* points = geometry->GetPoints();
  mesh.points.resize(points->GetNumberOfPoints());
  // The viewer converts its models on the event loop's thread: single
  // precision points, as every reader here gives them, are read straight.
  if (vtkFloatArray* coordinates = vtkFloatArray::FastDownCast(points->GetData()))
  {
    const float* xyz = coordinates->GetPointer(0);
    for (auto& point : mesh.points)
    {
      point = { xyz[0], xyz[1], xyz[2] };
      xyz += 3;
    }
  }
  else
  {
    for (vtkIdType id = 0; id < points->GetNumberOfPoints(); ++id)
    {
      points->GetPoint(id, mesh.points[id].data());
    }
  }
  vtkCellArray* polys = geometry->GetPolys();
  mesh.triangles.reserve(static_cast<size_t>(
    std::max<vtkIdType>(0, polys->GetNumberOfConnectivityIds() - 2 * polys->GetNumberOfCells())));

  auto polygons = vtk::TakeSmartPointer(geometry->GetPolys()->NewIterator());
  for (polygons->GoToFirstCell(); !polygons->IsDoneWithTraversal(); polygons->GoToNextCell())
  {
    vtkIdType size = 0;
    const vtkIdType* ids = nullptr;
    polygons->GetCurrentCell(size, ids);
    for (vtkIdType k = 1; k + 1 < size; ++k)
    {
      mesh.triangles.push_back({ ids[0], ids[k], ids[k + 1] });
    }
  }
  // A strip's triangles alternate in turn; every other one is reversed so
  // that all run the strip's way.
  auto strips = vtk::TakeSmartPointer(geometry->GetStrips()->NewIterator());
  for (strips->GoToFirstCell(); !strips->IsDoneWithTraversal(); strips->GoToNextCell())
  {
    vtkIdType size = 0;
    const vtkIdType* ids = nullptr;
    strips->GetCurrentCell(size, ids);
    for (vtkIdType k = 0; k + 2 < size; ++k)
    {
      if (k % 2 == 0)
      {
        mesh.triangles.push_back({ ids[k], ids[k + 1], ids[k + 2] });
      }
      else
      {
        mesh.triangles.push_back({ ids[k + 1], ids[k], ids[k + 2] });
      }
    }
  }
  return mesh;
}
}
