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
#include <cstdint>

namespace
{
// Row 0..3 is B..E and arcs count rostrally from 1. The straddlers sit
// caudal of arc 1, half-way between two rows. Sizes in micrometres: across
// the rows, along the row, and the height of the column.
struct BarrelEntry
{
  const char* Name;
  double Row;
  double Arc;
  double Across;
  double Along;
  double Height;
};

constexpr BarrelEntry Entries[] = {
  { "BE", 0.5, -0.15, 360, 310, 370 },
  { "GA", 1.5, -0.15, 375, 320, 375 },
  { "DE", 2.5, -0.15, 385, 320, 375 },
  { "B1", 0, 1, 360, 310, 365 },
  { "B2", 0, 2, 345, 300, 350 },
  { "B3", 0, 3, 325, 285, 340 },
  { "B4", 0, 4, 300, 265, 335 },
  { "C1", 1, 1, 385, 330, 385 },
  { "C2", 1, 2, 365, 315, 370 },
  { "C3", 1, 3, 345, 295, 355 },
  { "C4", 1, 4, 320, 275, 340 },
  { "D1", 2, 1, 395, 335, 390 },
  { "D2", 2, 2, 375, 320, 375 },
  { "D3", 2, 3, 355, 300, 360 },
  { "D4", 2, 4, 330, 280, 345 },
  { "E1", 3, 1, 400, 335, 390 },
  { "E2", 3, 2, 380, 320, 375 },
  { "E3", 3, 3, 360, 300, 360 },
  { "E4", 3, 4, 335, 285, 345 },
};

// One step along a row (to the next arc) and one across (to the next row),
// from C1 under the viewer's "C1" label; E3 then falls under "E3".
constexpr double ArcStep[2] = { 440.0, 60.0 };
constexpr double RowStep[2] = { 340.0, -456.0 };
constexpr double C1Centre[2] = { -800.0, 377.0 };
// Layer IV's middle, rising a little towards the rostral arcs.
constexpr double LayerMiddle = -1110.0;
constexpr double RisePerArc = 12.0;
constexpr double RisePerRow = -8.0;

// Deviations that make every barrel a little different.
constexpr double PositionJitter = 8.0;
constexpr double DepthJitter = 6.0;
constexpr double SizeJitter = 0.02;
constexpr double HeightJitter = 0.015;
constexpr double OrientationJitter = 5.0;
constexpr double LeastTilt = 1.0;
constexpr double MostTilt = 5.0;

constexpr double SampleSpacing = 10.0;
// Room around the column for the bumps and the tilt.
constexpr double SampleMargin = 40.0;
// Flat-topped columns with rounded rims and elliptic cross-sections.
constexpr double EndRoundness = 0.5;
// Bumps of a few tens of micrometres on the walls.
constexpr double BumpSize = 200.0;
constexpr double BumpStrength = 0.6;
constexpr std::uint64_t Seed = 0x0ba22e15;
constexpr double Pi = 3.141592653589793;

struct Shape
{
  double Along;
  double Across;
  double Height;
  double Orientation; // of the short axis, in degrees from x
  double TiltAxis;    // in radians from x
  double Tilt;        // in degrees
  double BumpPhase[3];
};

Shape RandomShape(const BarrelEntry& entry, SplitMix& random)
{
  const double rowDirection = std::atan2(ArcStep[1], ArcStep[0]) * 180.0 / Pi;
  Shape shape;
  shape.Along = entry.Along * (1.0 + SizeJitter * random.Bell());
  shape.Across = entry.Across * (1.0 + SizeJitter * random.Bell());
  shape.Height = entry.Height * (1.0 + HeightJitter * random.Bell());
  shape.Orientation = rowDirection + OrientationJitter * random.Bell();
  shape.TiltAxis = random.Uniform(0.0, 2.0 * Pi);
  shape.Tilt = random.Uniform(LeastTilt, MostTilt);
  for (double& phase : shape.BumpPhase)
  {
    phase = random.Uniform(0.0, 1000.0);
  }
  return shape;
}

// The zero set of a superquadric column plus Perlin bumps, contoured.
vtkSmartPointer<vtkPolyData> ColumnSurface(const double centre[3], const Shape& shape)
{
  // The superquadric's axis is its y axis; the transform takes world points
  // into its frame, the column axis onto y and the short axis onto x.
  vtkNew<vtkTransform> toColumn;
  toColumn->RotateX(-90.0);
  toColumn->RotateZ(-shape.Orientation);
  toColumn->RotateWXYZ(-shape.Tilt, std::cos(shape.TiltAxis), std::sin(shape.TiltAxis), 0.0);
  toColumn->Translate(-centre[0], -centre[1], -centre[2]);

  vtkNew<vtkSuperquadric> column;
  column->SetThetaRoundness(1.0);
  column->SetPhiRoundness(EndRoundness);
  column->SetSize(1.0);
  column->SetScale(shape.Along / 2.0, shape.Height / 2.0, shape.Across / 2.0);
  column->SetTransform(toColumn);

  vtkNew<vtkPerlinNoise> bumps;
  bumps->SetFrequency(1.0 / BumpSize, 1.0 / BumpSize, 1.0 / BumpSize);
  bumps->SetPhase(shape.BumpPhase);
  bumps->SetAmplitude(BumpStrength);

  // Negated so that the inside is positive, as in a density: the contour's
  // triangles and normals then face outwards.
  vtkNew<vtkImplicitSum> field;
  field->AddFunction(column, -1.0);
  field->AddFunction(bumps, -1.0);

  const double reach = std::max(shape.Across, shape.Along) / 2.0 + SampleMargin;
  const double rise = shape.Height / 2.0 + SampleMargin;
  const double bounds[6] = { centre[0] - reach, centre[0] + reach, centre[1] - reach,
    centre[1] + reach, centre[2] - rise, centre[2] + rise };
  const int sideSamples = static_cast<int>(std::ceil(2.0 * reach / SampleSpacing)) + 1;
  const int riseSamples = static_cast<int>(std::ceil(2.0 * rise / SampleSpacing)) + 1;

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

std::vector<Barrel> MakeBarrelField()
{
  SplitMix random(Seed);
  std::vector<Barrel> field;
  for (const BarrelEntry& entry : Entries)
  {
    Barrel barrel;
    barrel.Name = entry.Name;
    for (int axis = 0; axis < 2; ++axis)
    {
      barrel.Centre[axis] = C1Centre[axis] + (entry.Arc - 1.0) * ArcStep[axis] +
        (entry.Row - 1.0) * RowStep[axis] + PositionJitter * random.Bell();
    }
    barrel.Centre[2] =
      LayerMiddle + RisePerArc * entry.Arc + RisePerRow * entry.Row + DepthJitter * random.Bell();
    barrel.Surface = ColumnSurface(barrel.Centre, RandomShape(entry, random));
    field.push_back(barrel);
  }
  return field;
}
