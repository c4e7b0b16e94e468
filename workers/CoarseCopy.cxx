#include "CoarseCopy.h"

#include <vtkCellArray.h>
#include <vtkFloatArray.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkQuadricClustering.h>

namespace pexora
{
namespace
{
// Bins per axis of the clustering grid: a volume keeps some ten thousand
// triangles, enough to follow the camera with its shape intact.
constexpr int clusteringBins = 64;

vtkSmartPointer<vtkCellArray> cellArray(const CellList& cells)
{
  vtkNew<vtkTypeInt32Array> offsets;
  offsets->SetArray(const_cast<std::int32_t*>(cells.offsets.data()),
    static_cast<vtkIdType>(cells.offsets.size()), 1);
  vtkNew<vtkTypeInt32Array> ids;
  ids->SetArray(const_cast<std::int32_t*>(cells.ids.data()), static_cast<vtkIdType>(cells.ids.size()), 1);
  auto array = vtkSmartPointer<vtkCellArray>::New();
  array->SetData(offsets, ids);
  return array;
}
}

CanonicalMesh coarseCopy(const CanonicalMesh& mesh)
{
  // The arrays borrow the mesh's memory (save flag set): no copy.
  vtkNew<vtkFloatArray> coordinates;
  coordinates->SetNumberOfComponents(3);
  coordinates->SetArray(const_cast<float*>(mesh.points.data()), static_cast<vtkIdType>(mesh.points.size()), 1);
  vtkNew<vtkPoints> points;
  points->SetData(coordinates);
  vtkNew<vtkPolyData> geometry;
  geometry->SetPoints(points);
  geometry->SetVerts(cellArray(mesh.verts));
  geometry->SetLines(cellArray(mesh.lines));
  geometry->SetPolys(cellArray(mesh.polys));

  vtkNew<vtkQuadricClustering> clustering;
  clustering->SetInputData(geometry);
  clustering->SetNumberOfDivisions(clusteringBins, clusteringBins, clusteringBins);
  clustering->Update();
  return canonicalMesh(clustering->GetOutput());
}
}
