// measureDataset: three steps of jobs on all threads, then the figures that
// need all three. Each job fills what is its own, and every sum runs within
// one job, in the order it always had: the figures are the same on any
// number of threads.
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

// The models of one dataset.
struct Models
{
  const NamedMesh& control;
  const NamedMesh& deprived;
  const std::vector<NamedMesh>& barrels;
};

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

// Step one: the models' own figures, the distances' trees and the barrels'
// outlines.
std::vector<std::vector<Point2>> measureModels(
  const Models& models, SurfaceDistanceWork& distances, DatasetFigures& figures, unsigned threads)
{
  // The surface figures first, the trees after: a volume's edge uses are
  // gone before the trees, which stay for the steps after, are built, so
  // that at millions of triangles the two are not held at once.
  std::vector<Job> jobs;
  jobs.push_back([&] { figures.control = surfaceFigures(models.control); });
  jobs.push_back([&] { figures.deprived = surfaceFigures(models.deprived); });
  std::vector<std::vector<Point2>> outlines(models.barrels.size());
  for (std::size_t b = 0; b < models.barrels.size(); ++b)
  {
    jobs.push_back([&, b] {
      figures.barrels[b] = surfaceFigures(models.barrels[b]);
      outlines[b] = convexOutline(models.barrels[b].mesh);
    });
  }
  distances.addTreeJobs(jobs);
  runJobs(jobs, threads);
  return outlines;
}

// One x-y grid over every model, so that all overlap figures share it.
SampleGrid overlapGrid(const DatasetFigures& figures, std::int64_t targetSamples)
{
  std::vector<const ModelFigures*> models = { &figures.control, &figures.deprived };
  for (const ModelFigures& barrel : figures.barrels)
  {
    models.push_back(&barrel);
  }
  return chooseGrid(xyExtent(models), targetSamples);
}

// A model's solid sampled on the grid, and its volume as the samples see it.
struct Sampled
{
  SampledSolid samples;
  double volume = notDefined;
};

// What step two gives: the solids sampled (those of the models that have
// one), and which column takes each sample.
struct Samples
{
  Sampled control, deprived;
  std::vector<Sampled> barrels;
  std::vector<std::int16_t> columnOfSample;
};

// The column of each sample, from the barrels' outlines and centres; the
// barrels without geometry have columns that hold no point.
std::vector<std::int16_t> columnsOfSamples(const DatasetFigures& figures,
  std::vector<std::vector<Point2>>& outlines, const SampleGrid& grid)
{
  std::vector<Column> columns;
  for (std::size_t b = 0; b < figures.barrels.size(); ++b)
  {
    Column column;
    column.outline = std::move(outlines[b]);
    const ModelFigures& barrel = figures.barrels[b];
    column.centre =
      solid(barrel) ? Point2{ barrel.centroid[0], barrel.centroid[1] } : outlineCentre(column.outline);
    columns.push_back(std::move(column));
  }
  return ColumnMap(std::move(columns)).columnsOf(grid);
}

// Step two: the solids sampled, the selected points' distances, and which
// column takes each sample.
Samples sampleSolids(const Models& models, const DatasetFigures& figures,
  std::vector<std::vector<Point2>>& outlines, const SampleGrid& grid,
  SurfaceDistanceWork& distances, unsigned threads)
{
  Samples samples;
  samples.barrels.resize(models.barrels.size());
  auto sample = [&grid](const Mesh& mesh, Sampled& sampled) {
    sampled.samples = SampledSolid(mesh, grid);
    sampled.volume = sampled.samples.volume();
  };
  std::vector<Job> jobs;
  if (solid(figures.control))
  {
    jobs.push_back([&] { sample(models.control.mesh, samples.control); });
  }
  if (solid(figures.deprived))
  {
    jobs.push_back([&] { sample(models.deprived.mesh, samples.deprived); });
  }
  jobs.push_back([&] { samples.columnOfSample = columnsOfSamples(figures, outlines, grid); });
  distances.addSpreadJobs(jobs);
  for (std::size_t b = 0; b < models.barrels.size(); ++b)
  {
    if (solid(figures.barrels[b]))
    {
      jobs.push_back([&, b] { sample(models.barrels[b].mesh, samples.barrels[b]); });
    }
  }
  runJobs(jobs, threads);
  return samples;
}

// The sampled volume of both solids together.
double volumesOverlap(const SampledSolid& c, const SampledSolid& d, double cell)
{
  double overlap = 0;
  for (std::int64_t j = std::max(c.j0, d.j0); j < std::min(c.j1, d.j1); ++j)
  {
    for (std::int64_t i = std::max(c.i0, d.i0); i < std::min(c.i1, d.i1); ++i)
    {
      overlap += overlapLength(c.line(i, j), d.line(i, j));
    }
  }
  return overlap * cell;
}

// Share of a volume's sampled solid in each column, in %; the last bucket is
// outside all columns.
std::vector<double> columnShares(const SampledSolid& samples,
  const std::vector<std::int16_t>& columnOfSample, const SampleGrid& grid, std::size_t columns)
{
  std::vector<double> inColumn(columns + 1, 0);
  double total = 0;
  for (std::int64_t j = samples.j0; j < samples.j1; ++j)
  {
    for (std::int64_t i = samples.i0; i < samples.i1; ++i)
    {
      const double length = insideLength(samples.line(i, j));
      if (length > 0)
      {
        const int column = columnOfSample[static_cast<std::size_t>(j * grid.nx + i)];
        inColumn[column < 0 ? columns : static_cast<std::size_t>(column)] += length;
        total += length;
      }
    }
  }
  for (double& share : inColumn)
  {
    share = total > 0 ? share / total * 100 : notDefined;
  }
  return inColumn;
}

// How much of a barrel's sampled solid lies inside a volume's, in %.
double insideShare(const Sampled& barrel, const SampledSolid& volume, double cell)
{
  const SampledSolid& solid = barrel.samples;
  const double barrelSampled = barrel.volume / cell;
  double overlap = 0;
  for (std::int64_t j = solid.j0; j < solid.j1; ++j)
  {
    for (std::int64_t i = solid.i0; i < solid.i1; ++i)
    {
      overlap += overlapLength(solid.line(i, j), volume.line(i, j));
    }
  }
  // Sums in another order can pass the whole by a last digit.
  return barrelSampled > 0 ? std::min(overlap / barrelSampled, 1.0) * 100 : notDefined;
}

// What step three gives.
struct Overlaps
{
  double volumes = 0; // of the control and the deprived solid
  std::vector<double> controlShares, deprivedShares; // per column, then outside all
  std::vector<double> insideControl, insideDeprived; // per barrel
};

// Step three: the largest distance, the volumes' overlap, their shares in
// the columns and how much of each barrel lies inside them.
Overlaps measureOverlaps(const DatasetFigures& figures, const Samples& samples,
  const SampleGrid& grid, SurfaceDistanceWork& distances, unsigned threads)
{
  const std::size_t barrels = figures.barrels.size();
  const bool controlSolid = solid(figures.control);
  const bool deprivedSolid = solid(figures.deprived);
  const double cell = grid.spacing * grid.spacing;
  Overlaps overlaps;
  overlaps.controlShares.assign(barrels + 1, notDefined);
  overlaps.deprivedShares.assign(barrels + 1, notDefined);
  overlaps.insideControl.assign(barrels, notDefined);
  overlaps.insideDeprived.assign(barrels, notDefined);
  std::vector<Job> jobs;
  distances.addLargestJobs(jobs);
  if (controlSolid && deprivedSolid)
  {
    jobs.push_back([&] {
      overlaps.volumes = volumesOverlap(samples.control.samples, samples.deprived.samples, cell);
    });
  }
  if (controlSolid)
  {
    jobs.push_back([&] {
      overlaps.controlShares =
        columnShares(samples.control.samples, samples.columnOfSample, grid, barrels);
    });
  }
  if (deprivedSolid)
  {
    jobs.push_back([&] {
      overlaps.deprivedShares =
        columnShares(samples.deprived.samples, samples.columnOfSample, grid, barrels);
    });
  }
  for (std::size_t b = 0; b < barrels; ++b)
  {
    if (!solid(figures.barrels[b]))
    {
      continue;
    }
    jobs.push_back([&, b] {
      const Sampled& barrel = samples.barrels[b];
      overlaps.insideControl[b] =
        controlSolid ? insideShare(barrel, samples.control.samples, cell) : notDefined;
      overlaps.insideDeprived[b] =
        deprivedSolid ? insideShare(barrel, samples.deprived.samples, cell) : notDefined;
    });
  }
  runJobs(jobs, threads);
  return overlaps;
}

// The sampling's own error: the largest difference of its volume of a
// closed model from the exact one, in %.
double samplingError(const DatasetFigures& figures, const Samples& samples)
{
  double worstError = 0;
  auto sampledError = [&](const Sampled& sampled, const ModelFigures& model) {
    if (model.volume != 0)
    {
      worstError =
        std::max(worstError, std::abs(sampled.volume - model.volume) / std::abs(model.volume) * 100);
    }
  };
  if (solid(figures.control))
  {
    sampledError(samples.control, figures.control);
  }
  if (solid(figures.deprived))
  {
    sampledError(samples.deprived, figures.deprived);
  }
  for (std::size_t b = 0; b < figures.barrels.size(); ++b)
  {
    if (solid(figures.barrels[b]))
    {
      sampledError(samples.barrels[b], figures.barrels[b]);
    }
  }
  return worstError;
}

// The volumes' overlap figures: Dice, and each volume outside the other.
void compareOverlap(
  const DatasetFigures& figures, const Samples& samples, double overlap, Comparison& comparison)
{
  comparison.dice = comparison.controlOutsideDeprived = comparison.deprivedOutsideControl = notDefined;
  if (solid(figures.control) && solid(figures.deprived))
  {
    const double controlSampled = samples.control.volume;
    const double deprivedSampled = samples.deprived.volume;
    comparison.dice = 2 * overlap / (controlSampled + deprivedSampled);
    // The sampled fraction outside, of the exact volume.
    comparison.controlOutsideDeprived = figures.control.volume * (1 - overlap / controlSampled);
    comparison.deprivedOutsideControl = figures.deprived.volume * (1 - overlap / deprivedSampled);
  }
}

// Each barrel's column: the volumes' shares in it and the barrel inside them.
std::vector<ColumnFigures> columnFigures(
  const Models& models, const DatasetFigures& figures, const Overlaps& overlaps)
{
  std::vector<ColumnFigures> columns;
  for (std::size_t b = 0; b < models.barrels.size(); ++b)
  {
    ColumnFigures column;
    column.name = models.barrels[b].name;
    const bool hasColumn = figures.barrels[b].hasGeometry;
    column.controlShare = hasColumn ? overlaps.controlShares[b] : notDefined;
    column.deprivedShare = hasColumn ? overlaps.deprivedShares[b] : notDefined;
    column.insideControl = overlaps.insideControl[b];
    column.insideDeprived = overlaps.insideDeprived[b];
    columns.push_back(column);
  }
  return columns;
}
}

DatasetFigures measureDataset(const NamedMesh& control, const NamedMesh& deprived,
  const std::vector<NamedMesh>& barrels, std::int64_t targetSamples, unsigned threads)
{
  threads = threadCount(threads);
  const Models models{ control, deprived, barrels };
  DatasetFigures figures;
  figures.barrels.resize(barrels.size());
  SurfaceDistanceWork distances(control.mesh, deprived.mesh);

  std::vector<std::vector<Point2>> outlines = measureModels(models, distances, figures, threads);
  compare(figures.control, figures.deprived, figures.comparison);
  const SampleGrid grid = overlapGrid(figures, targetSamples);
  figures.sampling.voxelSize = grid.spacing;
  figures.sampling.voxels = grid.samples();

  const Samples samples = sampleSolids(models, figures, outlines, grid, distances, threads);
  const Overlaps overlaps = measureOverlaps(figures, samples, grid, distances, threads);

  const SurfaceDistances surface = distances.result();
  figures.comparison.hausdorff = surface.hausdorff;
  figures.comparison.distanceP95 = surface.p95;
  figures.comparison.distanceMean = surface.mean;
  compareOverlap(figures, samples, overlaps.volumes, figures.comparison);
  figures.controlOutsideColumns = overlaps.controlShares.back();
  figures.deprivedOutsideColumns = overlaps.deprivedShares.back();
  figures.columns = columnFigures(models, figures, overlaps);
  figures.sampling.volumeError = samplingError(figures, samples);
  return figures;
}
}
