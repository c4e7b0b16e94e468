#include "AbsentBarrels.h"

#include <vtkActor.h>
#include <vtkMath.h>
#include <vtkNew.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRegularPolygonSource.h>

#include <algorithm>
#include <cmath>

namespace pexora
{
namespace
{
constexpr double outlineColor[3] = { 0.35, 0.35, 0.35 };

struct Placed
{
  double x;
  double y;
  BarrelPlace place;
};

// x and y as planes over arc and row, fitted through the placed barrels'
// centres; none when they do not span both.
struct FieldPlane
{
  std::array<double, 3> x; // x = x[0] + x[1] * arc + x[2] * row
  std::array<double, 3> y;
};

std::optional<FieldPlane> fitPlane(const std::vector<Placed>& placed)
{
  // The normal equations of the least squares fit, one 3 x 3 system for x
  // and one for y.
  double a[3][3] = {};
  double bx[3] = {};
  double by[3] = {};
  for (const Placed& p : placed)
  {
    if (!p.place.row || !p.place.arc)
    {
      continue;
    }
    const double u[3] = { 1.0, static_cast<double>(p.place.arc), static_cast<double>(p.place.row - 'A') };
    for (int i = 0; i < 3; ++i)
    {
      for (int j = 0; j < 3; ++j)
      {
        a[i][j] += u[i] * u[j];
      }
      bx[i] += u[i] * p.x;
      by[i] += u[i] * p.y;
    }
  }
  // Whole numbers summed: a field of one row or one arc gives exactly 0.
  if (vtkMath::Determinant3x3(a) == 0)
  {
    return std::nullopt;
  }
  double inverse[3][3];
  vtkMath::Invert3x3(a, inverse);
  FieldPlane plane{};
  for (int i = 0; i < 3; ++i)
  {
    for (int j = 0; j < 3; ++j)
    {
      plane.x[i] += inverse[i][j] * bx[j];
      plane.y[i] += inverse[i][j] * by[j];
    }
  }
  return plane;
}
}

std::vector<std::optional<MapSpot>> absentBarrelSpots(
  const std::vector<vtkActor*>& barrels, const std::vector<BarrelPlace>& places)
{
  std::vector<Placed> placed;
  std::vector<double> radii;
  double low[2] = { 0, 0 };
  double top = 0;
  for (std::size_t b = 0; b < barrels.size(); ++b)
  {
    const double* bounds = barrels[b]->GetBounds();
    if (!bounds || !vtkMath::AreBoundsInitialized(bounds))
    {
      continue;
    }
    low[0] = placed.empty() ? bounds[0] : std::min(low[0], bounds[0]);
    low[1] = placed.empty() ? bounds[2] : std::min(low[1], bounds[2]);
    top = placed.empty() ? bounds[5] : std::max(top, bounds[5]);
    placed.push_back({ (bounds[0] + bounds[1]) / 2, (bounds[2] + bounds[3]) / 2,
      b < places.size() ? places[b] : BarrelPlace{} });
    radii.push_back(std::max(bounds[1] - bounds[0], bounds[3] - bounds[2]) / 2);
  }
  // The middle size, so that one odd barrel does not set it; 100 um without
  // any.
  double radius = 100;
  if (!radii.empty())
  {
    std::nth_element(radii.begin(), radii.begin() + radii.size() / 2, radii.end());
    radius = radii[radii.size() / 2];
  }
  const std::optional<FieldPlane> plane = fitPlane(placed);

  std::vector<std::optional<MapSpot>> spots(barrels.size());
  int inLine = 0;
  for (std::size_t b = 0; b < barrels.size(); ++b)
  {
    const double* bounds = barrels[b]->GetBounds();
    if (bounds && vtkMath::AreBoundsInitialized(bounds))
    {
      continue;
    }
    const BarrelPlace place = b < places.size() ? places[b] : BarrelPlace{};
    MapSpot spot{ { 0, 0, top }, radius };
    if (plane && place.row && place.arc)
    {
      const double u[3] = { 1.0, static_cast<double>(place.arc), static_cast<double>(place.row - 'A') };
      for (int i = 0; i < 3; ++i)
      {
        spot.centre[0] += plane->x[i] * u[i];
        spot.centre[1] += plane->y[i] * u[i];
      }
    }
    else
    {
      spot.centre[0] = low[0] + radius + 2.5 * radius * inLine++;
      spot.centre[1] = low[1] - 2 * radius;
    }
    spots[b] = spot;
  }
  return spots;
}

vtkSmartPointer<vtkActor> makeOutline()
{
  vtkNew<vtkRegularPolygonSource> circle;
  circle->SetNumberOfSides(48);
  circle->SetRadius(1);
  circle->GeneratePolygonOff();
  circle->GeneratePolylineOn();
  vtkNew<vtkPolyDataMapper> mapper;
  mapper->SetInputConnection(circle->GetOutputPort());
  vtkNew<vtkActor> outline;
  outline->SetMapper(mapper);
  outline->GetProperty()->LightingOff();
  outline->GetProperty()->SetColor(outlineColor[0], outlineColor[1], outlineColor[2]);
  outline->GetProperty()->SetLineWidth(2);
  outline->SetVisibility(0);
  return outline;
}

void placeOutline(vtkActor* outline, const MapSpot& spot)
{
  // The unit circle in the xy plane, scaled and moved: seen from above.
  outline->SetScale(spot.radius, spot.radius, 1);
  outline->SetPosition(spot.centre[0], spot.centre[1], spot.centre[2]);
  outline->SetVisibility(1);
}
}
