#include "BarrelField.h"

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

namespace pexora
{
namespace
{
// Deviations that make every barrel a little different.
constexpr double positionJitter = 8.0;
constexpr double depthJitter = 6.0;
constexpr double sizeJitter = 0.02;
constexpr double heightJitter = 0.015;
constexpr double orientationJitter = 5.0;
constexpr double leastTilt = 1.0;
constexpr double mostTilt = 5.0;

// Flat-topped columns with rounded rims and elliptic cross-sections.
constexpr double endRoundness = 0.5;
// Bumps of a few tens of micrometres on the walls of a reference barrel.
constexpr double bumpStrength = 0.6;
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

Shape randomShape(const BarrelPlan& plan, const FieldLayout& layout, SplitMix& random)
{
  const double rowDirection = std::atan2(layout.arcStep[1], layout.arcStep[0]) * 180.0 / pi;
  Shape shape;
  shape.along = plan.along * (1.0 + sizeJitter * random.bell());
  shape.across = plan.across * (1.0 + sizeJitter * random.bell());
  shape.height = plan.height * (1.0 + heightJitter * random.bell());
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
vtkSmartPointer<vtkPolyData> columnSurface(
  const double centre[3], const Shape& shape, const FieldLayout& layout)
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
  bumps->SetFrequency(1.0 / layout.bumpSize, 1.0 / layout.bumpSize, 1.0 / layout.bumpSize);
  bumps->SetPhase(shape.bumpPhase);
  bumps->SetAmplitude(bumpStrength);

  // Negated so that the inside is positive, as in a density: the contour's
  // triangles and normals then face outwards.
  vtkNew<vtkImplicitSum> field;
  field->AddFunction(column, -1.0);
  field->AddFunction(bumps, -1.0);

  const double reach = std::max(shape.across, shape.along) / 2.0 + layout.sampleMargin;
  const double rise = shape.height / 2.0 + layout.sampleMargin;
  const double bounds[6] = { centre[0] - reach, centre[0] + reach, centre[1] - reach,
    centre[1] + reach, centre[2] - rise, centre[2] + rise };
  const int sideSamples = static_cast<int>(std::ceil(2.0 * reach / layout.sampleSpacing)) + 1;
  const int riseSamples = static_cast<int>(std::ceil(2.0 * rise / layout.sampleSpacing)) + 1;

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

std::vector<Barrel> makeBarrels(const std::vector<BarrelPlan>& plans, const FieldLayout& layout)
{
  SplitMix random(layout.seed);
  std::vector<Barrel> field;
  for (const BarrelPlan& plan : plans)
  {
    const FieldPlace& place = plan.place;
    Barrel barrel;
    barrel.name = plan.name;
    barrel.file = plan.file;
    for (int axis = 0; axis < 2; ++axis)
    {
      barrel.centre[axis] = layout.anchorCentre[axis] +
        (place.arc - layout.anchor.arc) * layout.arcStep[axis] +
        (place.row - layout.anchor.row) * layout.rowStep[axis] + positionJitter * random.bell();
    }
    barrel.centre[2] = layout.layerMiddle + layout.risePerArc * place.arc +
      layout.risePerRow * place.row + depthJitter * random.bell();
    barrel.surface = columnSurface(barrel.centre, randomShape(plan, layout, random), layout);
    field.push_back(barrel);
  }
  return field;
}
}
