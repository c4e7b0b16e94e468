#ifndef PEXORA_TRIANGLE_BUDGET_H
#define PEXORA_TRIANGLE_BUDGET_H

// Models with more triangles than a budget, simplified for a page that one
// can send and open: a volume of a large animal has ten million triangles,
// far more than a browser's window shows. The figures stay the data's: they
// are measured before.

#include "SceneModel.h"

#include <vtkSmartPointer.h>
#include <vtkType.h>

#include <string>
#include <vector>

class vtkPolyData;

namespace pexora
{
// A page's budget unless told otherwise: the reference data's volumes
// (300,000 triangles) stay whole, and a page of two volumes over it opens
// about as fast as the reference data's; at a page's size it looks the same
// as the whole models.
constexpr vtkIdType pageTriangleBudget = 500000;

// No budget: every model keeps its every triangle.
constexpr vtkIdType noTriangleBudget = 0;

// The fewest a budget may be: below it a surface's shape is lost.
constexpr vtkIdType smallestTriangleBudget = 1000;

struct SimplifiedModel
{
  std::string name;
  vtkIdType triangles; // in the data
  vtkIdType kept;      // in the file
};

// The models as given, those over the budget replaced by simplified copies
// that this keeps alive.
struct BudgetedModels
{
  std::vector<ExportedModel> models;
  std::vector<SimplifiedModel> simplified;
  std::vector<vtkSmartPointer<vtkPolyData>> copies;
};

// The triangles a model's faces are drawn with (a polygon of n points as
// n - 2).
vtkIdType triangleCount(vtkPolyData* geometry);

// At most `budget` triangles a model (`noTriangleBudget`: all of them).
// Reads the geometry without changing it, and without VTK's shared
// traversal of its cells: the viewer's window draws it meanwhile.
BudgetedModels withinBudget(const std::vector<ExportedModel>& models, vtkIdType budget);

// What the page says of it, one line; empty when nothing was simplified.
std::string simplifiedNote(const std::vector<SimplifiedModel>& simplified, vtkIdType budget);
}

#endif
