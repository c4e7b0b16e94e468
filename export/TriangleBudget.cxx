#include "TriangleBudget.h"

#include <vtkCellArray.h>
#include <vtkCellArrayIterator.h>
#include <vtkNew.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataNormals.h>
#include <vtkBinnedDecimation.h>

#include <algorithm>
#include <cmath>

namespace pexora
{
namespace
{
// A surface crossing a grid's cubes gives about this many triangles per
// square of the cube's side: the first grid's guess, corrected by what it
// gave (the count goes with the inverse square of the side).
constexpr double trianglesPerSquare = 3.0;
// Aim below the budget: the count after decimation is an estimate's.
constexpr double aim = 0.9;
// Grids tried; the finest within the budget is taken. Each try coarsens a
// grid that gave too many, so the last ones give few enough.
constexpr int tries = 8;

// The faces alone, with cells and points of their own: the decimation
// walks the cells with VTK's shared traversal and keeps the points' bounds,
// which must not be the window's.
vtkSmartPointer<vtkPolyData> facesOf(vtkPolyData* geometry)
{
  vtkNew<vtkCellArray> polys;
  polys->ShallowCopy(geometry->GetPolys());
  vtkNew<vtkPoints> points;
  points->DeepCopy(geometry->GetPoints());
  auto faces = vtkSmartPointer<vtkPolyData>::New();
  faces->SetPoints(points);
  faces->SetPolys(polys);
  return faces;
}

double areaOf(vtkPolyData* geometry)
{
  vtkPoints* points = geometry->GetPoints();
  double area = 0;
  auto cells = vtk::TakeSmartPointer(geometry->GetPolys()->NewIterator());
  for (cells->GoToFirstCell(); !cells->IsDoneWithTraversal(); cells->GoToNextCell())
  {
    vtkIdType size = 0;
    const vtkIdType* ids = nullptr;
    cells->GetCurrentCell(size, ids);
    double a[3], b[3], c[3];
    points->GetPoint(ids[0], a);
    for (vtkIdType corner = 2; corner < size; ++corner)
    {
      points->GetPoint(ids[corner - 1], b);
      points->GetPoint(ids[corner], c);
      const double u[3] = { b[0] - a[0], b[1] - a[1], b[2] - a[2] };
      const double v[3] = { c[0] - a[0], c[1] - a[1], c[2] - a[2] };
      const double n[3] = { u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0] };
      area += std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) / 2;
    }
  }
  return area;
}

// VTK's binned decimation on cubes of side `side`, each cube's points
// merged into their average. Quadric clustering looks the same at a page's
// size but keeps a quadric for every cube of the grid: for a budget of a
// million on two 3M volumes, 1.9 GB and 20 s more. Only ever run on
// canonical geometry, as VTK's clustering filters assume.
vtkSmartPointer<vtkPolyData> decimated(vtkPolyData* faces, double side)
{
  const double* bounds = faces->GetBounds();
  int divisions[3];
  for (int axis = 0; axis < 3; ++axis)
  {
    const double bins = std::ceil((bounds[2 * axis + 1] - bounds[2 * axis]) / side);
    divisions[axis] = static_cast<int>(std::clamp(bins, 1.0, 4096.0));
  }
  vtkNew<vtkBinnedDecimation> decimation;
  decimation->SetInputData(faces);
  decimation->AutoAdjustNumberOfDivisionsOff();
  decimation->SetNumberOfDivisions(divisions);
  decimation->SetPointGenerationModeToBinAverages();
  decimation->ProducePointDataOff();
  decimation->Update();
  return decimation->GetOutput();
}

// The model with at most `budget` triangles: the finest grid tried that
// keeps within it.
vtkSmartPointer<vtkPolyData> simplified(vtkPolyData* geometry, vtkIdType budget)
{
  const vtkSmartPointer<vtkPolyData> faces = facesOf(geometry);
  double side = std::sqrt(trianglesPerSquare * areaOf(faces) / (aim * static_cast<double>(budget)));
  vtkSmartPointer<vtkPolyData> best;
  for (int attempt = 0; attempt < tries && side > 0; ++attempt)
  {
    vtkSmartPointer<vtkPolyData> result = decimated(faces, side);
    const vtkIdType count = triangleCount(result);
    const double ratio = static_cast<double>(count) / (aim * static_cast<double>(budget));
    if (count <= budget && (!best || count > triangleCount(best)))
    {
      best = result;
    }
    // Near enough the aim: a finer grid would gain little.
    if (count <= budget && ratio > 0.9)
    {
      break;
    }
    side *= std::sqrt(std::max(ratio, 0.05));
  }
  if (!best)
  {
    return nullptr;
  }
  // Shaded smoothly, as the data was, where the data had normals.
  if (geometry->GetPointData()->GetNormals())
  {
    vtkNew<vtkPolyDataNormals> normals;
    normals->SetInputData(best);
    normals->SplittingOff();
    normals->ConsistencyOff();
    normals->ComputeCellNormalsOff();
    normals->Update();
    best = normals->GetOutput();
  }
  return best;
}

std::string grouped(vtkIdType count)
{
  std::string digits = std::to_string(count);
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
  {
    digits.insert(static_cast<std::size_t>(at), ",");
  }
  return digits;
}
}

vtkIdType triangleCount(vtkPolyData* geometry)
{
  vtkCellArray* polys = geometry ? geometry->GetPolys() : nullptr;
  if (!polys)
  {
    return 0;
  }
  return std::max<vtkIdType>(0, polys->GetNumberOfConnectivityIds() - 2 * polys->GetNumberOfCells());
}

BudgetedModels withinBudget(const std::vector<ExportedModel>& models, vtkIdType budget)
{
  BudgetedModels budgeted;
  budgeted.models = models;
  if (budget == noTriangleBudget)
  {
    return budgeted;
  }
  for (ExportedModel& model : budgeted.models)
  {
    const vtkIdType triangles = triangleCount(model.geometry);
    if (triangles <= budget)
    {
      continue;
    }
    const vtkSmartPointer<vtkPolyData> copy = simplified(model.geometry, budget);
    if (!copy)
    {
      continue;
    }
    model.geometry = copy;
    budgeted.copies.push_back(copy);
    budgeted.simplified.push_back({ model.model->name, triangles, triangleCount(copy) });
  }
  return budgeted;
}

std::string simplifiedNote(const std::vector<SimplifiedModel>& simplified, vtkIdType budget)
{
  if (simplified.empty())
  {
    return {};
  }
  std::string note = "Simplified for this page to at most " + grouped(budget) + " triangles a model:";
  for (const SimplifiedModel& model : simplified)
  {
    note += (&model == &simplified.front() ? " " : ", ") + model.name + " " + grouped(model.triangles) + " to " +
      grouped(model.kept);
  }
  return note;
}
}
