#include "DensityVolumes.h"

#include "ModelTable.h"
#include "SplitMix.h"

#include <vtkDataArray.h>
#include <vtkFlyingEdges3D.h>
#include <vtkGaussianSplatter.h>
#include <vtkImageBSplineCoefficients.h>
#include <vtkImageBSplineInterpolator.h>
#include <vtkImageData.h>
#include <vtkImageReslice.h>
#include <vtkLoopSubdivisionFilter.h>
#include <vtkNew.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyDataNormals.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace pexora
{
namespace
{
constexpr VolumeRecipe recipes[] = {
  { modelTable[deprivedIndex].file, "D2 D3 E2 E3", { 100.0, -60.0, -60.0 }, 200.0, -1130.0,
    170.0, 6000, { 1.0, 0.0, 0.0 }, 0xdead1e55 },
  { modelTable[controlIndex].file, "C1 C2 C3 D1 D2 D3", { 0.0, 0.0, 0.0 }, 250.0, -1130.0,
    200.0, 10000, { 0.0, 1.0, 0.0 }, 0xc0a7201 },
};

// Each volume of the model table is made once; nothing else is.
constexpr bool recipesMatchTheModels()
{
  std::size_t volumes = 0;
  for (const Model& model : modelTable)
  {
    if (model.role != ModelRole::Volume)
    {
      continue;
    }
    std::size_t made = 0;
    for (const VolumeRecipe& recipe : recipes)
    {
      made += std::string_view(model.file) == recipe.fileName ? 1 : 0;
    }
    if (made != 1)
    {
      return false;
    }
    ++volumes;
  }
  return volumes == std::size(recipes);
}
static_assert(recipesMatchTheModels(), "every volume of the model table needs one recipe");

// The kernel is cut off where it has fallen to exp(exponentFactor), a step
// far below the isosurface's level.
constexpr double exponentFactor = -6.0;
// Each column's thickness changes by a relative deviation of
// columnThicknessJitter.
constexpr double columnThicknessJitter = 0.05;
// The grid reaches this many edge widths beyond the discs and the depth
// range, where the density has fallen well below the level that takes the
// densest 40% of the samples. Too wide a grid would lower that level until
// the isosurface met the grid's faces.
constexpr double margin = 2.0;
constexpr double depthJitterMargin = 3.0;
constexpr double percentile = 0.6;
constexpr double pi = 3.141592653589793;

struct Column
{
  const double* centre;
  double depth;
  double halfThickness;
};

std::vector<Column> columnsOf(const std::vector<Barrel>& field, const VolumeRecipe& recipe,
  const DensityStyle& style, SplitMix& random)
{
  std::vector<Column> columns;
  std::istringstream names(recipe.columns);
  std::string name;
  while (names >> name)
  {
    for (const Barrel& barrel : field)
    {
      if (barrel.name == name)
      {
        columns.push_back({ barrel.centre, recipe.depth + style.columnDepthJitter * random.bell(),
          recipe.halfThickness * (1.0 + columnThicknessJitter * random.bell()) });
      }
    }
  }
  return columns;
}

vtkSmartPointer<vtkPolyData> cellPositions(const std::vector<Column>& columns,
  const VolumeRecipe& recipe, const DensityStyle& style, SplitMix& random)
{
  vtkNew<vtkPoints> points;
  points->SetDataTypeToDouble();
  for (int cell = 0; cell < recipe.cells; ++cell)
  {
    const Column& column = columns[random.next() % columns.size()];
    const double radius = recipe.discRadius * std::sqrt(random.uniform());
    const double angle = random.uniform(0.0, 2.0 * pi);
    const double depth = random.uniform(-column.halfThickness, column.halfThickness);
    points->InsertNextPoint(
      column.centre[0] + recipe.shift[0] + radius * std::cos(angle) + style.edgeSoftness * random.bell(),
      column.centre[1] + recipe.shift[1] + radius * std::sin(angle) + style.edgeSoftness * random.bell(),
      column.depth + recipe.shift[2] + depth + style.edgeSoftness * random.bell());
  }
  vtkSmartPointer<vtkPolyData> cells = vtkSmartPointer<vtkPolyData>::New();
  cells->SetPoints(points);
  return cells;
}

void gridBounds(const std::vector<Column>& columns, const VolumeRecipe& recipe,
  const DensityStyle& style, double bounds[6])
{
  const double edge = margin * std::hypot(style.kernelDeviation, style.edgeSoftness);
  const double sideways = recipe.discRadius + edge;
  bounds[0] = bounds[2] = 1e300;
  bounds[1] = bounds[3] = -1e300;
  for (const Column& column : columns)
  {
    for (int axis = 0; axis < 2; ++axis)
    {
      const double middle = column.centre[axis] + recipe.shift[axis];
      bounds[2 * axis] = std::min(bounds[2 * axis], middle - sideways);
      bounds[2 * axis + 1] = std::max(bounds[2 * axis + 1], middle + sideways);
    }
  }
  const double depthways = recipe.halfThickness + edge + depthJitterMargin * style.columnDepthJitter;
  bounds[4] = recipe.depth + recipe.shift[2] - depthways;
  bounds[5] = recipe.depth + recipe.shift[2] + depthways;
}

vtkSmartPointer<vtkImageData> splattedDensity(
  vtkPolyData* cells, const double bounds[6], const DensityStyle& style)
{
  int dimensions[3];
  double longest = 0.0;
  for (int axis = 0; axis < 3; ++axis)
  {
    const double side = bounds[2 * axis + 1] - bounds[2 * axis];
    dimensions[axis] = static_cast<int>(std::ceil(side / style.splatSpacing)) + 1;
    longest = std::max(longest, side);
  }

  vtkNew<vtkGaussianSplatter> splatter;
  splatter->SetInputData(cells);
  splatter->SetModelBounds(bounds);
  splatter->SetSampleDimensions(dimensions);
  // The splatter takes the kernel's reach as a fraction of the longest side.
  splatter->SetRadius(style.kernelDeviation * std::sqrt(-2.0 * exponentFactor) / longest);
  splatter->SetExponentFactor(exponentFactor);
  splatter->SetAccumulationModeToSum();
  splatter->NormalWarpingOff();
  splatter->ScalarWarpingOff();
  splatter->CappingOff();
  splatter->Update();

  vtkSmartPointer<vtkImageData> density = splatter->GetOutput();
  return density;
}

// A cubic B-spline is smooth to the second derivative, so the normals taken
// from the fine grid show no seams of the coarse one.
vtkSmartPointer<vtkImageData> fineDensity(vtkImageData* coarse, double spacing)
{
  double bounds[6];
  coarse->GetBounds(bounds);
  int extent[6];
  double fineSpacing[3];
  for (int axis = 0; axis < 3; ++axis)
  {
    const double side = bounds[2 * axis + 1] - bounds[2 * axis];
    const int intervals = std::max(1, static_cast<int>(std::lround(side / spacing)));
    extent[2 * axis] = 0;
    extent[2 * axis + 1] = intervals;
    fineSpacing[axis] = side / intervals;
  }

  vtkNew<vtkImageBSplineCoefficients> coefficients;
  coefficients->SetInputData(coarse);
  coefficients->SetSplineDegree(3);
  vtkNew<vtkImageBSplineInterpolator> spline;
  spline->SetSplineDegree(3);

  vtkNew<vtkImageReslice> resample;
  resample->SetInputConnection(coefficients->GetOutputPort());
  resample->SetInterpolator(spline);
  resample->SetOutputOrigin(bounds[0], bounds[2], bounds[4]);
  resample->SetOutputSpacing(fineSpacing);
  resample->SetOutputExtent(extent);
  resample->SetOutputScalarType(VTK_FLOAT);
  resample->Update();

  vtkSmartPointer<vtkImageData> density = resample->GetOutput();
  return density;
}

double percentileLevel(vtkDataArray* values)
{
  std::vector<double> sorted(static_cast<std::size_t>(values->GetNumberOfTuples()));
  for (std::size_t i = 0; i < sorted.size(); ++i)
  {
    sorted[i] = values->GetComponent(static_cast<vtkIdType>(i), 0);
  }
  const std::size_t rank = static_cast<std::size_t>(percentile * (sorted.size() - 1));
  std::nth_element(sorted.begin(), sorted.begin() + rank, sorted.end());
  return sorted[rank];
}

double largestOnFaces(vtkImageData* density)
{
  int dimensions[3];
  density->GetDimensions(dimensions);
  vtkDataArray* values = density->GetPointData()->GetScalars();
  double largest = values->GetComponent(0, 0);
  for (int k = 0; k < dimensions[2]; ++k)
  {
    for (int j = 0; j < dimensions[1]; ++j)
    {
      const bool onFace = k == 0 || k == dimensions[2] - 1 || j == 0 || j == dimensions[1] - 1;
      const int step = onFace ? 1 : dimensions[0] - 1;
      for (int i = 0; i < dimensions[0]; i += step)
      {
        const vtkIdType row = j + static_cast<vtkIdType>(dimensions[1]) * k;
        largest = std::max(largest, values->GetComponent(i + dimensions[0] * row, 0));
      }
    }
  }
  return largest;
}

// Null, with a report, when the density reaches its level on the grid's
// faces: the isosurface would be cut open there.
vtkSmartPointer<vtkPolyData> isosurface(vtkImageData* density, const char* name)
{
  const double level = percentileLevel(density->GetPointData()->GetScalars());
  const double faces = largestOnFaces(density);
  if (faces >= level)
  {
    std::cerr << "PexoraRefData: the density of " << name << " reaches " << faces
              << " on the grid's faces, not below its level " << level << "\n";
    return nullptr;
  }

  vtkNew<vtkFlyingEdges3D> contour;
  contour->SetInputData(density);
  contour->SetValue(0, level);
  contour->ComputeNormalsOn();
  contour->ComputeScalarsOff();
  contour->Update();

  vtkSmartPointer<vtkPolyData> surface = contour->GetOutput();
  return surface;
}

// Beyond this many triangles the density grid would outgrow the memory
// (the grid grows with the cube of the resolution, the surface only with its
// square): larger surfaces are contoured smaller and subdivided.
constexpr long largestContour = 400000;

// Each Loop subdivision makes four smooth triangles of one; the normals are
// taken afresh from the finer surface.
vtkSmartPointer<vtkPolyData> subdivided(vtkPolyData* surface, int times)
{
  vtkSmartPointer<vtkPolyData> finer = surface;
  for (int level = 0; level < times; ++level)
  {
    vtkNew<vtkLoopSubdivisionFilter> subdivision;
    subdivision->SetInputData(finer);
    subdivision->SetNumberOfSubdivisions(1);
    subdivision->Update();
    finer = subdivision->GetOutput();
  }
  vtkNew<vtkPolyDataNormals> normals;
  normals->SetInputData(finer);
  normals->SplittingOff();
  normals->ConsistencyOff();
  normals->ComputeCellNormalsOff();
  normals->Update();
  finer = normals->GetOutput();
  return finer;
}
}

bool makeVolumes(const std::vector<Barrel>& field, const std::vector<VolumeRecipe>& recipes,
  const DensityStyle& style, long triangles, std::vector<DensityVolume>& volumes, std::uint64_t variant)
{
  for (const VolumeRecipe& recipe : recipes)
  {
    const char* fileName = recipe.fileName;
    // Mixed through the generator so that neighbouring variants share no
    // stream of numbers.
    SplitMix random(variant == 0 ? recipe.seed : SplitMix(recipe.seed ^ variant).next());
    const std::vector<Column> columns = columnsOf(field, recipe, style, random);
    double bounds[6];
    gridBounds(columns, recipe, style, bounds);
    vtkSmartPointer<vtkImageData> coarse =
      splattedDensity(cellPositions(columns, recipe, style, random), bounds, style);

    // The triangle count grows with the square of the resolution, so a
    // trial isosurface on a grid between the coarse and the fine one tells
    // the spacing that gives the wanted count.
    const double trialSpacing = style.splatSpacing / 2.0;
    vtkSmartPointer<vtkPolyData> trial =
      isosurface(fineDensity(coarse, trialSpacing), fileName);
    if (!trial)
    {
      return false;
    }
    int subdivisions = 0;
    long contoured = triangles;
    while (contoured > largestContour)
    {
      contoured /= 4;
      ++subdivisions;
    }
    const double spacing = trialSpacing *
      std::sqrt(static_cast<double>(trial->GetNumberOfPolys()) / static_cast<double>(contoured));

    DensityVolume volume;
    volume.fileName = fileName;
    std::copy(recipe.colour, recipe.colour + 3, volume.colour);
    volume.surface = isosurface(fineDensity(coarse, spacing), fileName);
    if (!volume.surface)
    {
      return false;
    }
    if (subdivisions > 0)
    {
      volume.surface = subdivided(volume.surface, subdivisions);
    }
    volumes.push_back(volume);
  }
  return true;
}

bool makeDensityVolumes(
  const std::vector<Barrel>& field, long triangles, std::vector<DensityVolume>& volumes, std::uint64_t variant)
{
  return makeVolumes(field, { std::begin(recipes), std::end(recipes) }, DensityStyle(), triangles, volumes,
    variant);
}
}
