#include "DensityVolumes.h"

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
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Each density gathers synthetic cell positions around a few barrel
// columns: spread evenly over a disc around each column and through a depth
// of the layer that varies a little from column to column, the whole shifted
// by an offset. A Gaussian splat of them gives a smooth field, nearly flat
// inside and falling off within a few kernel deviations outside.
struct VolumeRecipe
{
  const char* FileName;
  const char* Columns;
  double Shift[3];
  double DiscRadius;
  double Depth;
  double HalfThickness;
  int Cells;
  double Colour[3];
  std::uint64_t Seed;
};

constexpr VolumeRecipe Recipes[] = {
  { "deprivedHighresVolNormPer60.vrml", "D2 D3 E2 E3", { 100.0, -60.0, -60.0 }, 200.0, -1130.0,
    170.0, 6000, { 1.0, 0.0, 0.0 }, 0xdead1e55 },
  { "controlHighresVolNormPer60.vrml", "C1 C2 C3 D1 D2 D3", { 0.0, 0.0, 0.0 }, 250.0, -1130.0,
    200.0, 10000, { 0.0, 1.0, 0.0 }, 0xc0a7201 },
};

// The kernel's deviation sets how smooth the density is. It is cut off where
// it has fallen to exp(ExponentFactor), a step far below the isosurface's level.
constexpr double KernelDeviation = 50.0;
constexpr double ExponentFactor = -6.0;
// Deviation of a bell-shaped jitter of every cell, softening the edges.
constexpr double EdgeSoftness = 40.0;
// Each column's depth range moves by a deviation of ColumnDepthJitter and
// its thickness changes by a relative one of ColumnThicknessJitter.
constexpr double ColumnDepthJitter = 20.0;
constexpr double ColumnThicknessJitter = 0.05;
// The grid reaches this many edge widths beyond the discs and the depth
// range, where the density has fallen well below the level that takes the
// densest 40% of the samples. Too wide a grid would lower that level until
// the isosurface met the grid's faces.
constexpr double Margin = 2.0;
constexpr double DepthJitterMargin = 3.0;
// The density is splatted on a coarse grid and interpolated onto the fine
// one, so that its cost does not grow with the triangle count.
constexpr double SplatSpacing = 25.0;
constexpr double Percentile = 0.6;
constexpr double Pi = 3.141592653589793;

struct Column
{
  const double* Centre;
  double Depth;
  double HalfThickness;
};

std::vector<Column> Columns(
  const std::vector<Barrel>& field, const VolumeRecipe& recipe, SplitMix& random)
{
  std::vector<Column> columns;
  std::istringstream names(recipe.Columns);
  std::string name;
  while (names >> name)
  {
    for (const Barrel& barrel : field)
    {
      if (barrel.Name == name)
      {
        columns.push_back({ barrel.Centre, recipe.Depth + ColumnDepthJitter * random.Bell(),
          recipe.HalfThickness * (1.0 + ColumnThicknessJitter * random.Bell()) });
      }
    }
  }
  return columns;
}

vtkSmartPointer<vtkPolyData> CellPositions(
  const std::vector<Column>& columns, const VolumeRecipe& recipe, SplitMix& random)
{
  vtkNew<vtkPoints> points;
  points->SetDataTypeToDouble();
  for (int cell = 0; cell < recipe.Cells; ++cell)
  {
    const Column& column = columns[random.Next() % columns.size()];
    const double radius = recipe.DiscRadius * std::sqrt(random.Uniform());
    const double angle = random.Uniform(0.0, 2.0 * Pi);
    const double depth = random.Uniform(-column.HalfThickness, column.HalfThickness);
    points->InsertNextPoint(
      column.Centre[0] + recipe.Shift[0] + radius * std::cos(angle) + EdgeSoftness * random.Bell(),
      column.Centre[1] + recipe.Shift[1] + radius * std::sin(angle) + EdgeSoftness * random.Bell(),
      column.Depth + recipe.Shift[2] + depth + EdgeSoftness * random.Bell());
  }
  vtkSmartPointer<vtkPolyData> cells = vtkSmartPointer<vtkPolyData>::New();
  cells->SetPoints(points);
  return cells;
}

void GridBounds(const std::vector<Column>& columns, const VolumeRecipe& recipe, double bounds[6])
{
  const double edge = Margin * std::hypot(KernelDeviation, EdgeSoftness);
  const double sideways = recipe.DiscRadius + edge;
  bounds[0] = bounds[2] = 1e300;
  bounds[1] = bounds[3] = -1e300;
  for (const Column& column : columns)
  {
    for (int axis = 0; axis < 2; ++axis)
    {
      const double middle = column.Centre[axis] + recipe.Shift[axis];
      bounds[2 * axis] = std::min(bounds[2 * axis], middle - sideways);
      bounds[2 * axis + 1] = std::max(bounds[2 * axis + 1], middle + sideways);
    }
  }
  const double depthways = recipe.HalfThickness + edge + DepthJitterMargin * ColumnDepthJitter;
  bounds[4] = recipe.Depth + recipe.Shift[2] - depthways;
  bounds[5] = recipe.Depth + recipe.Shift[2] + depthways;
}

vtkSmartPointer<vtkImageData> SplattedDensity(vtkPolyData* cells, const double bounds[6])
{
  int dimensions[3];
  double longest = 0.0;
  for (int axis = 0; axis < 3; ++axis)
  {
    const double side = bounds[2 * axis + 1] - bounds[2 * axis];
    dimensions[axis] = static_cast<int>(std::ceil(side / SplatSpacing)) + 1;
    longest = std::max(longest, side);
  }

  vtkNew<vtkGaussianSplatter> splatter;
  splatter->SetInputData(cells);
  splatter->SetModelBounds(bounds);
  splatter->SetSampleDimensions(dimensions);
  // The splatter takes the kernel's reach as a fraction of the longest side.
  splatter->SetRadius(KernelDeviation * std::sqrt(-2.0 * ExponentFactor) / longest);
  splatter->SetExponentFactor(ExponentFactor);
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
vtkSmartPointer<vtkImageData> FineDensity(vtkImageData* coarse, double spacing)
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

double PercentileLevel(vtkDataArray* values)
{
  std::vector<double> sorted(static_cast<std::size_t>(values->GetNumberOfTuples()));
  for (std::size_t i = 0; i < sorted.size(); ++i)
  {
    sorted[i] = values->GetComponent(static_cast<vtkIdType>(i), 0);
  }
  const std::size_t rank = static_cast<std::size_t>(Percentile * (sorted.size() - 1));
  std::nth_element(sorted.begin(), sorted.begin() + rank, sorted.end());
  return sorted[rank];
}

double LargestOnFaces(vtkImageData* density)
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
vtkSmartPointer<vtkPolyData> Isosurface(vtkImageData* density, const char* name)
{
  const double level = PercentileLevel(density->GetPointData()->GetScalars());
  const double faces = LargestOnFaces(density);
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
constexpr long LargestContour = 400000;

// Each Loop subdivision makes four smooth triangles of one; the normals are
// taken afresh from the finer surface.
vtkSmartPointer<vtkPolyData> Subdivided(vtkPolyData* surface, int times)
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

bool MakeDensityVolumes(
  const std::vector<Barrel>& field, long triangles, std::vector<DensityVolume>& volumes)
{
  for (const VolumeRecipe& recipe : Recipes)
  {
    SplitMix random(recipe.Seed);
    const std::vector<Column> columns = Columns(field, recipe, random);
    double bounds[6];
    GridBounds(columns, recipe, bounds);
    vtkSmartPointer<vtkImageData> coarse =
      SplattedDensity(CellPositions(columns, recipe, random), bounds);

    // The triangle count grows with the square of the resolution, so a
    // trial isosurface on a grid between the coarse and the fine one tells
    // the spacing that gives the wanted count.
    const double trialSpacing = SplatSpacing / 2.0;
    vtkSmartPointer<vtkPolyData> trial =
      Isosurface(FineDensity(coarse, trialSpacing), recipe.FileName);
    if (!trial)
    {
      return false;
    }
    int subdivisions = 0;
    long contoured = triangles;
    while (contoured > LargestContour)
    {
      contoured /= 4;
      ++subdivisions;
    }
    const double spacing = trialSpacing *
      std::sqrt(static_cast<double>(trial->GetNumberOfPolys()) / static_cast<double>(contoured));

    DensityVolume volume;
    volume.FileName = recipe.FileName;
    std::copy(recipe.Colour, recipe.Colour + 3, volume.Colour);
    volume.Surface = Isosurface(FineDensity(coarse, spacing), recipe.FileName);
    if (!volume.Surface)
    {
      return false;
    }
    if (subdivisions > 0)
    {
      volume.Surface = Subdivided(volume.Surface, subdivisions);
    }
    volumes.push_back(volume);
  }
  return true;
}
