#include "Figures.h"

#include "Columns.h"
#include "SolidSampling.h"
#include "SurfaceDistance.h"
#include "SurfaceFigures.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <limits>

namespace pexora::measure
{
namespace
{
constexpr double notDefined = std::numeric_limits<double>::quiet_NaN();

// Whether the solid of a model is defined: closed, consistently turned.
bool solid(const ModelFigures& figures)
{
  return figures.closed() && std::isfinite(figures.volume);
}

void compare(const ModelFigures& control, const ModelFigures& deprived, Comparison& comparison)
{
  const bool both = solid(control) && solid(deprived);
  comparison.volumeRatio = both ? deprived.volume / control.volume : notDefined;
  double squared = 0;
  for (int axis = 0; axis < 3; ++axis)
  {
    comparison.centroidShift[axis] = both ? deprived.centroid[axis] - control.centroid[axis] : notDefined;
    squared += comparison.centroidShift[axis] * comparison.centroidShift[axis];
  }
  comparison.centroidShiftLength = std::sqrt(squared);
}

std::array<double, 4> xyExtent(const std::vector<const ModelFigures*>& models)
{
  std::array<double, 4> extent = { std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
    std::numeric_limits<double>::max(), -std::numeric_limits<double>::max() };
  for (const ModelFigures* model : models)
  {
    if (model->hasGeometry)
    {
      const auto& b = model->bounds;
      extent = { std::min(extent[0], b[0]), std::max(extent[1], b[1]), std::min(extent[2], b[2]),
        std::max(extent[3], b[3]) };
    }
  }
  return extent;
}

Point2 outlineCentre(const std::vector<Point2>& outline)
{
  // Area centroid of the polygon; the mean of its corners when it has none.
  double area = 0, cx = 0, cy = 0;
  for (std::size_t k = 0; k < outline.size(); ++k)
  {
    const Point2& p = outline[k];
    const Point2& q = outline[(k + 1) % outline.size()];
    const double cross = p[0] * q[1] - q[0] * p[1];
    area += cross;
    cx += (p[0] + q[0]) * cross;
    cy += (p[1] + q[1]) * cross;
  }
  if (area != 0)
  {
    return { cx / (3 * area), cy / (3 * area) };
  }
  Point2 mean{};
  for (const Point2& p : outline)
  {
    mean = { mean[0] + p[0] / outline.size(), mean[1] + p[1] / outline.size() };
  }
  return mean;
}
}

DatasetFigures measureDataset(const NamedMesh& control, const NamedMesh& deprived,
  const std::vector<NamedMesh>& barrels, std::int64_t targetSamples)
{
  DatasetFigures figures;
  // The two volumes' own figures, and below their samples, side by side.
  auto deprivedFigures = std::async(std::launch::async, [&] { return surfaceFigures(deprived); });
  figures.control = surfaceFigures(control);
  figures.deprived = deprivedFigures.get();
  for (const NamedMesh& barrel : barrels)
  {
    figures.barrels.push_back(surfaceFigures(barrel));
  }
  Comparison& comparison = figures.comparison;
  compare(figures.control, figures.deprived, comparison);
  const SurfaceDistances distances = surfaceDistances(control.mesh, deprived.mesh);
  comparison.hausdorff = distances.hausdorff;
  comparison.distanceP95 = distances.p95;
  comparison.distanceMean = distances.mean;

  // One x-y grid over every model, so that all overlap figures share it.
  std::vector<const ModelFigures*> models = { &figures.control, &figures.deprived };
  for (const ModelFigures& barrel : figures.barrels)
  {
    models.push_back(&barrel);
  }
  const SampleGrid grid = chooseGrid(xyExtent(models), targetSamples);
  figures.sampling.voxelSize = grid.spacing;
  figures.sampling.voxels = grid.samples();

  const bool controlSolid = solid(figures.control);
  const bool deprivedSolid = solid(figures.deprived);
  auto deprivedSampling = std::async(std::launch::async,
    [&] { return deprivedSolid ? SampledSolid(deprived.mesh, grid) : SampledSolid(); });
  const SampledSolid controlSamples = controlSolid ? SampledSolid(control.mesh, grid) : SampledSolid();
  const SampledSolid deprivedSamples = deprivedSampling.get();
  double worstError = 0;
  auto sampledVolume = [&](const SampledSolid& samples, const ModelFigures& model) {
    const double volume = samples.volume();
    if (model.volume != 0)
    {
      worstError = std::max(worstError, std::abs(volume - model.volume) / std::abs(model.volume) * 100);
    }
    return volume;
  };
  const double cell = grid.spacing * grid.spacing;
  const double controlSampled = controlSolid ? sampledVolume(controlSamples, figures.control) : notDefined;
  const double deprivedSampled = deprivedSolid ? sampledVolume(deprivedSamples, figures.deprived) : notDefined;

  comparison.dice = comparison.controlOutsideDeprived = comparison.deprivedOutsideControl = notDefined;
  if (controlSolid && deprivedSolid)
  {
    double overlap = 0;
    for (std::int64_t j = std::max(controlSamples.j0, deprivedSamples.j0);
         j < std::min(controlSamples.j1, deprivedSamples.j1); ++j)
    {
      for (std::int64_t i = std::max(controlSamples.i0, deprivedSamples.i0);
           i < std::min(controlSamples.i1, deprivedSamples.i1); ++i)
      {
        overlap += overlapLength(controlSamples.line(i, j), deprivedSamples.line(i, j));
      }
    }
    overlap *= cell;
    comparison.dice = 2 * overlap / (controlSampled + deprivedSampled);
    // The sampled fraction outside, of the exact volume.
    comparison.controlOutsideDeprived = figures.control.volume * (1 - overlap / controlSampled);
    comparison.deprivedOutsideControl = figures.deprived.volume * (1 - overlap / deprivedSampled);
  }

  // Columns of the barrels that have geometry; the others hold no point.
  std::vector<Column> columns;
  for (std::size_t b = 0; b < barrels.size(); ++b)
  {
    Column column;
    column.outline = convexOutline(barrels[b].mesh);
    const ModelFigures& barrel = figures.barrels[b];
    column.centre = solid(barrel) ? Point2{ barrel.centroid[0], barrel.centroid[1] } : outlineCentre(column.outline);
    columns.push_back(std::move(column));
  }
  const std::vector<std::int16_t> columnOfSample = ColumnMap(std::move(columns)).columnsOf(grid);

  // Share of each volume's sampled solid in each column; the last bucket is
  // outside all columns.
  auto shares = [&](const SampledSolid& samples) {
    std::vector<double> inColumn(barrels.size() + 1, 0);
    double total = 0;
    for (std::int64_t j = samples.j0; j < samples.j1; ++j)
    {
      for (std::int64_t i = samples.i0; i < samples.i1; ++i)
      {
        const double length = insideLength(samples.line(i, j));
        if (length > 0)
        {
          const int column = columnOfSample[static_cast<std::size_t>(j * grid.nx + i)];
          inColumn[column < 0 ? barrels.size() : static_cast<std::size_t>(column)] += length;
          total += length;
        }
      }
    }
    for (double& share : inColumn)
    {
      share = total > 0 ? share / total * 100 : notDefined;
    }
    return inColumn;
  };
  const std::vector<double> none(barrels.size() + 1, notDefined);
  const std::vector<double> controlShares = controlSolid ? shares(controlSamples) : none;
  const std::vector<double> deprivedShares = deprivedSolid ? shares(deprivedSamples) : none;
  figures.controlOutsideColumns = controlShares.back();
  figures.deprivedOutsideColumns = deprivedShares.back();

  for (std::size_t b = 0; b < barrels.size(); ++b)
  {
    ColumnFigures column;
    column.name = barrels[b].name;
    const bool hasColumn = figures.barrels[b].hasGeometry;
    column.controlShare = hasColumn ? controlShares[b] : notDefined;
    column.deprivedShare = hasColumn ? deprivedShares[b] : notDefined;
    column.insideControl = column.insideDeprived = notDefined;
    if (solid(figures.barrels[b]))
    {
      const SampledSolid barrelSamples(barrels[b].mesh, grid);
      const double barrelSampled = sampledVolume(barrelSamples, figures.barrels[b]) / cell;
      auto inside = [&](const SampledSolid& volume) {
        double overlap = 0;
        for (std::int64_t j = barrelSamples.j0; j < barrelSamples.j1; ++j)
        {
          for (std::int64_t i = barrelSamples.i0; i < barrelSamples.i1; ++i)
          {
            overlap += overlapLength(barrelSamples.line(i, j), volume.line(i, j));
          }
        }
        // Sums in another order can pass the whole by a last digit.
        return barrelSampled > 0 ? std::min(overlap / barrelSampled, 1.0) * 100 : notDefined;
      };
      column.insideControl = controlSolid ? inside(controlSamples) : notDefined;
      column.insideDeprived = deprivedSolid ? inside(deprivedSamples) : notDefined;
    }
    figures.columns.push_back(column);
  }
  figures.sampling.volumeError = worstError;
  return figures;
}
}
