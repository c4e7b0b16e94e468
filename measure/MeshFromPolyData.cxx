#include "MeshFromPolyData.h"

#include <vtkCellArray.h>
#include <vtkCellArrayIterator.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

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
  for (vtkIdType id = 0; id < points->GetNumberOfPoints(); ++id)
  {
    points->GetPoint(id, mesh.points[id].data());
  }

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
