#include "BarrelField.h"

#include "ModelTable.h"
#include "SplitMix.h"

#include <vtkFlyingEdges3D.h>
#include <vtkImplicitSum.h>
#include <vtkNew.h>
#include <vtkPerlinNoise.h>
#include <vtkSampleFunction.h>
#include <vtkSuperquadric.h>
#include <vtkTransform.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace pexora
{
namespace
{
// Each barrel's size in micrometres: across the rows, along the row, and the
// height of the column. In the order they are made, which the random
// deviations follow: another order would give other files.
struct BarrelRecipe
{
  const char* name; // as the model table names it
  double across;
  double along;
  double height;
};

constexpr BarrelRecipe barrelRecipes[] = {
  { "BE", 360, 310, 370 },
  { "GA", 375, 320, 375 },
  { "DE", 385, 320, 375 },
  { "B1", 360, 310, 365 },
  { "B2", 345, 300, 350 },
  { "B3", 325, 285, 340 },
  { "B4", 300, 265, 335 },
  { "C1", 385, 330, 385 },
  { "C2", 365, 315, 370 },
  { "C3", 345, 295, 355 },
  { "C4", 320, 275, 340 },
  { "D1", 395, 335, 390 },
  { "D2", 375, 320, 375 },
  { "D3", 355, 300, 360 },
  { "D4", 330, 280, 345 },
  { "E1", 400, 335, 390 },
  { "E2", 380, 320, 375 },
  { "E3", 360, 300, 360 },
  { "E4", 335, 285, 345 },
};

// A barrel's place in the field: row 0..3 is B..E and arcs count rostrally
// from 1. The model table gives the rows' barrels theirs; the straddlers,
// which belong to no row, sit caudal of arc 1, half-way between two rows.
struct Place
{
  double row;
  double arc;
};

struct StraddlerPlace
{
  const char* name;
  Place place;
};

constexpr StraddlerPlace straddlerPlaces[] = {
  { "BE", { 0.5, -0.15 } },
  { "GA", { 1.5, -0.15 } },
  { "DE", { 2.5, -0.15 } },
};

constexpr std::size_t recipeCount(std::string_view name)
{
  std::size_t count = 0;
  for (const BarrelRecipe& recipe : barrelRecipes)
  {
    count += name == recipe.name ? 1 : 0;
  }
  return count;
}

constexpr bool hasStraddlerPlace(std::string_view name)
{
  for (const StraddlerPlace& straddler : straddlerPlaces)
  {
    if (name == straddler.name)
    {
      return true;
    }
  }
  return false;
}

// Every barrel of the model table is made once, and placed; nothing else is.
constexpr bool recipesMatchTheModels()
{
  std::size_t barrels = 0;
  for (const Model& model : modelTable)
  {
    if (model.role != ModelRole::Barrel)
    {
      continue;
    }
    ++barrels;
    if (recipeCount(model.name) != 1 || (model.row == 0 && !hasStraddlerPlace(model.name)))
    {
      return false;
    }
  }
  return barrels == std::size(barrelRecipes);
}
static_assert(recipesMatchTheModels(), "every barrel of the model table needs one recipe and a place");

Place placeOf(const Model& model)
{
  if (model.row != 0)
  {
    return { static_cast<double>(model.row - 'B'), static_cast<double>(model.arc) };
  }
  for (const StraddlerPlace& straddler : straddlerPlaces)
  {
    if (std::string_view(model.name) == straddler.name)
    {
      return straddler.place;
    }
  }
  return {};
}

// One step along a row (to the next arc) and one across (to the next row),
// from C1 under the viewer's "C1" label; E3 then falls under "E3".
constexpr double arcStep[2] = { 440.0, 60.0 };
constexpr double rowStep[2] = { 340.0, -456.0 };
constexpr double c1Centre[2] = { -800.0, 377.0 };
// Layer IV's middle, rising a little towards the rostral arcs.
constexpr double layerMiddle = -1110.0;
constexpr double risePerArc = 12.0;
constexpr double risePerRow = -8.0;

// Deviations that make every barrel a little different.
constexpr double positionJitter = 8.0;
constexpr double depthJitter = 6.0;
constexpr double sizeJitter = 0.02;
constexpr double heightJitter = 0.015;
constexpr double orientationJitter = 5.0;
constexpr double leastTilt = 1.0;
constexpr double mostTilt = 5.0;

constexpr double sampleSpacing = 10.0;
// Room around the column for the bumps and the tilt.
constexpr double sampleMargin = 40.0;
// Flat-topped columns with rounded rims and elliptic cross-sections.
constexpr double endRoundness = 0.5;
// Bumps of a few tens of micrometres on the walls.
constexpr double bumpSize = 200.0;
constexpr double bumpStrength = 0.6;
constexpr std::uint64_t fieldSeed = 0x0ba22e15;
constexpr double pi = 3.141592653589793;

struct Shape
{
  double along;
  double across;
  double height;
  double orientation; // of the short axis, in degrees from x
  double tiltAxis;    // in radians from x
  double tilt;        // in degrees
  double bumpPhase[3];
};

Shape randomShape(const BarrelRecipe& entry, SplitMix& random)
{
  const double rowDirection = std::atan2(arcStep[1], arcStep[0]) * 180.0 / pi;
  Shape shape;
  shape.along = entry.along * (1.0 + sizeJitter * random.bell());
  shape.across = entry.across * (1.0 + sizeJitter * random.bell());
  shape.height = entry.height * (1.0 + heightJitter * random.bell());
  shape.orientation = rowDirection + orientationJitter * random.bell();
  shape.tiltAxis = random.uniform(0.0, 2.0 * pi);
  shape.tilt = random.uniform(leastTilt, mostTilt);
  for (double& phase : shape.bumpPhase)
  {
    phase = random.uniform(0.0, 1000.0);
  }
  return shape;
}

// The zero set of a superquadric column plus Perlin bumps, contoured.
vtkSmartPointer<vtkPolyData> columnSurface(const double centre[3], const Shape& shape)
{
  // The superquadric's axis is its y axis; the transform takes world points
  // into its frame, the column axis onto y and the short axis onto x.
  vtkNew<vtkTransform> toColumn;
  toColumn->RotateX(-90.0);
  toColumn->RotateZ(-shape.orientation);
  toColumn->RotateWXYZ(-shape.tilt, std::cos(shape.tiltAxis), std::sin(shape.tiltAxis), 0.0);
  toColumn->Translate(-centre[0], -centre[1], -centre[2]);

  vtkNew<vtkSuperquadric> column;
  column->SetThetaRoundness(1.0);
  column->SetPhiRoundness(endRoundness);
  column->SetSize(1.0);
  column->SetScale(shape.along / 2.0, shape.height / 2.0, shape.across / 2.0);
  column->SetTransform(toColumn);

  vtkNew<vtkPerlinNoise> bumps;
  bumps->SetFrequency(1.0 / bumpSize, 1.0 / bumpSize, 1.0 / bumpSize);
  bumps->SetPhase(shape.bumpPhase);
  bumps->SetAmplitude(bumpStrength);

  // Negated so that the inside is positive, as in a density: the contour's
  // triangles and normals then face outwards.
  vtkNew<vtkImplicitSum> field;
  field->AddFunction(column, -1.0);
  field->AddFunction(bumps, -1.0);

  const double reach = std::max(shape.across, shape.along) / 2.0 + sampleMargin;
  const double rise = shape.height / 2.0 + sampleMargin;
  const double bounds[6] = { centre[0] - reach, centre[0] + reach, centre[1] - reach,
    centre[1] + reach, centre[2] - rise, centre[2] + rise };
  const int sideSamples = static_cast<int>(std::ceil(2.0 * reach / sampleSpacing)) + 1;
  const int riseSamples = static_cast<int>(std::ceil(2.0 * rise / sampleSpacing)) + 1;

  vtkNew<vtkSampleFunction> sampler;
  sampler->SetImplicitFunction(field);
  sampler->SetModelBounds(bounds);
  sampler->SetSampleDimensions(sideSamples, sideSamples, riseSamples);
  sampler->SetOutputScalarTypeToFloat();
  sampler->ComputeNormalsOff();

  vtkNew<vtkFlyingEdges3D> contour;
  contour->SetInputConnection(sampler->GetOutputPort());
  contour->SetValue(0, 0.0);
  contour->ComputeNormalsOn();
  contour->ComputeScalarsOff();
  contour->Update();

  vtkSmartPointer<vtkPolyData> surface = contour->GetOutput();
  return surface;
}
}

std::vector<Barrel> makeBarrelField()
{
  SplitMix random(fieldSeed);
  std::vector<Barrel> field;
  for (const BarrelRecipe& recipe : barrelRecipes)
  {
    const Model& model = modelTable[modelIndex(recipe.name)];
    const Place place = placeOf(model);
    Barrel barrel;
    barrel.name = model.name;
    barrel.file = model.file;
    for (int axis = 0; axis < 2; ++axis)
    {
      barrel.centre[axis] = c1Centre[axis] + (place.arc - 1.0) * arcStep[axis] +
        (place.row - 1.0) * rowStep[axis] + positionJitter * random.bell();
    }
    barrel.centre[2] =
      layerMiddle + risePerArc * place.arc + risePerRow * place.row + depthJitter * random.bell();
    barrel.surface = columnSurface(barrel.centre, randomShape(recipe, random));
    field.push_back(barrel);
  }
  return field;
}
}
