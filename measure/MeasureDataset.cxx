#include "Figures.h"

#include "Columns.h"
#include "Parallel.h"
#include "SolidSampling.h"
#include "SurfaceDistance.h"
#include "SurfaceFigures.h"

#include <algorithm>
#include <cmath>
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
  const std::vector<NamedMesh>& barrels, std::int64_t targetSamples, unsigned threads)
{
  threads = threadCount(threads);
  DatasetFigures figures;
  figures.barrels.resize(barrels.size());
  // Three steps of jobs on all threads; each job fills what is its own, and
  // every sum runs within one job, in the order it always had: the figures
  // are the same on any number of threads.
  std::vector<Job> jobs;

  // The models' own figures, the distances' trees and the barrels' outlines.
  SurfaceDistanceWork distances(control.mesh, deprived.mesh);
  distances.addTreeJobs(jobs);
  jobs.push_back([&] { figures.control = surfaceFigures(control); });
  jobs.push_back([&] { figures.deprived = surfaceFigures(deprived); });
  std::vector<std::vector<Point2>> outlines(barrels.size());
  for (std::size_t b = 0; b < barrels.size(); ++b)
  {
    jobs.push_back([&, b] {
      figures.barrels[b] = surfaceFigures(barrels[b]);
      outlines[b] = convexOutline(barrels[b].mesh);
    });
  }
  runJobs(jobs, threads);
  jobs.clear();

  Comparison& comparison = figures.comparison;
  compare(figures.control, figures.deprived, comparison);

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

  // The solids sampled, the selected points' distances, and which column
  // takes each sample (columns of the barrels that have geometry; the others
  // hold no point).
  struct Sampled
  {
    SampledSolid samples;
    double volume = notDefined; // as the samples see it
  };
  Sampled controlSamples, deprivedSamples;
  std::vector<Sampled> barrelSamples(barrels.size());
  auto sample = [&grid](const Mesh& mesh, Sampled& sampled) {
    sampled.samples = SampledSolid(mesh, grid);
    sampled.volume = sampled.samples.volume();
  };
  if (controlSolid)
  {
    jobs.push_back([&] { sample(control.mesh, controlSamples); });
  }
  if (deprivedSolid)
  {
    jobs.push_back([&] { sample(deprived.mesh, deprivedSamples); });
  }
  std::vector<std::int16_t> columnOfSample;
  jobs.push_back([&] {
    std::vector<Column> columns;
    for (std::size_t b = 0; b < barrels.size(); ++b)
    {
      Column column;
      column.outline = std::move(outlines[b]);
      const ModelFigures& barrel = figures.barrels[b];
      column.centre =
        solid(barrel) ? Point2{ barrel.centroid[0], barrel.centroid[1] } : outlineCentre(column.outline);
      columns.push_back(std::move(column));
    }
    columnOfSample = ColumnMap(std::move(columns)).columnsOf(grid);
  });
  distances.addSpreadJobs(jobs);
  for (std::size_t b = 0; b < barrels.size(); ++b)
  {
    if (solid(figures.barrels[b]))
    {
      jobs.push_back([&, b] { sample(barrels[b].mesh, barrelSamples[b]); });
    }
  }
  runJobs(jobs, threads);
  jobs.clear();

  // The largest distance, the volumes' overlap, their shares in the columns
  // and how much of each barrel lies inside them.
  distances.addLargestJobs(jobs);
  const double cell = grid.spacing * grid.spacing;
  double overlap = 0;
  if (controlSolid && deprivedSolid)
  {
    jobs.push_back([&] {
      const SampledSolid& c = controlSamples.samples;
      const SampledSolid& d = deprivedSamples.samples;
      for (std::int64_t j = std::max(c.j0, d.j0); j < std::min(c.j1, d.j1); ++j)
      {
        for (std::int64_t i = std::max(c.i0, d.i0); i < std::min(c.i1, d.i1); ++i)
        {
          overlap += overlapLength(c.line(i, j), d.line(i, j));
        }
      }
      overlap *= cell;
    });
  }
  // Share of each volume's sampled solid in each column; the last bucket is
  // outside all columns.
  auto shares = [&](const SampledSolid& samples, std::vector<double>& inColumn) {
    inColumn.assign(barrels.size() + 1, 0);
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
  };
  std::vector<double> controlShares(barrels.size() + 1, notDefined);
  std::vector<double> deprivedShares(barrels.size() + 1, notDefined);
  if (controlSolid)
  {
    jobs.push_back([&] { shares(controlSamples.samples, controlShares); });
  }
  if (deprivedSolid)
  {
    jobs.push_back([&] { shares(deprivedSamples.samples, deprivedShares); });
  }
  std::vector<double> insideControl(barrels.size(), notDefined), insideDeprived(barrels.size(), notDefined);
  for (std::size_t b = 0; b < barrels.size(); ++b)
  {
    if (!solid(figures.barrels[b]))
    {
      continue;
    }
    jobs.push_back([&, b] {
      const SampledSolid& barrel = barrelSamples[b].samples;
      const double barrelSampled = barrelSamples[b].volume / cell;
      auto inside = [&](const SampledSolid& volume) {
        double overlap = 0;
        for (std::int64_t j = barrel.j0; j < barrel.j1; ++j)
        {
          for (std::int64_t i = barrel.i0; i < barrel.i1; ++i)
          {
            overlap += overlapLength(barrel.line(i, j), volume.line(i, j));
          }
        }
        // Sums in another order can pass the whole by a last digit.
        return barrelSampled > 0 ? std::min(overlap / barrelSampled, 1.0) * 100 : notDefined;
      };
      insideControl[b] = controlSolid ? inside(controlSamples.samples) : notDefined;
      insideDeprived[b] = deprivedSolid ? inside(deprivedSamples.samples) : notDefined;
    });
  }
  runJobs(jobs, threads);

  const SurfaceDistances surface = distances.result();
  comparison.hausdorff = surface.hausdorff;
  comparison.distanceP95 = surface.p95;
  comparison.distanceMean = surface.mean;

  // The sampling's own error: its volume of each closed model against the
  // exact one.
  double worstError = 0;
  auto sampledError = [&](const Sampled& sampled, const ModelFigures& model) {
    if (model.volume != 0)
    {
      worstError = std::max(worstError, std::abs(sampled.volume - model.volume) / std::abs(model.volume) * 100);
    }
  };
  if (controlSolid)
  {
    sampledError(controlSamples, figures.control);
  }
  if (deprivedSolid)
  {
    sampledError(deprivedSamples, figures.deprived);
  }
  comparison.dice = comparison.controlOutsideDeprived = comparison.deprivedOutsideControl = notDefined;
  if (controlSolid && deprivedSolid)
  {
    const double controlSampled = controlSamples.volume;
    const double deprivedSampled = deprivedSamples.volume;
    comparison.dice = 2 * overlap / (controlSampled + deprivedSampled);
    // The sampled fraction outside, of the exact volume.
    comparison.controlOutsideDeprived = figures.control.volume * (1 - overlap / controlSampled);
    comparison.deprivedOutsideControl = figures.deprived.volume * (1 - overlap / deprivedSampled);
  }
  figures.controlOutsideColumns = controlShares.back();
  figures.deprivedOutsideColumns = deprivedShares.back();

  for (std::size_t b = 0; b < barrels.size(); ++b)
  {
    ColumnFigures column;
    column.name = barrels[b].name;
    const bool hasColumn = figures.barrels[b].hasGeometry;
    column.controlShare = hasColumn ? controlShares[b] : notDefined;
    column.deprivedShare = hasColumn ? deprivedShares[b] : notDefined;
    column.insideControl = insideControl[b];
    column.insideDeprived = insideDeprived[b];
    if (solid(figures.barrels[b]))
    {
      sampledError(barrelSamples[b], figures.barrels[b]);
    }
    figures.columns.push_back(column);
  }
  figures.sampling.volumeError = worstError;
  return figures;
}
}
