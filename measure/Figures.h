#ifndef PEXORA_FIGURES_H
#define PEXORA_FIGURES_H

// What the viewer's panel and PexoraMeasure report about one dataset: figures
// of each model, of the deprived volume against the control volume, and of
// both volumes against the barrel columns. Lengths in the data's units (um).
// A figure that is not defined is NaN, and the model's `undefinedWhy` says why.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pexora::measure
{
// A triangle mesh as the files give it, in the files' own coordinates.
// Polygons of more than three points are split into triangles when a mesh is
// made from a model's geometry.
struct Mesh
{
  std::vector<std::array<double, 3>> points;
  std::vector<std::array<std::int64_t, 3>> triangles;
};

// A model that is measured: a barrel ("C1", "GA" ...) or a volume ("control",
// "deprived"). A model whose file gave no geometry has an empty mesh.
struct NamedMesh
{
  std::string name;
  Mesh mesh;
};

// Figures of one model.
struct ModelFigures
{
  std::string name;
  bool hasGeometry = false;
  std::int64_t openEdges = 0; // edges not shared by exactly two triangles
  double area = 0;            // um2, defined for every model with geometry
  // Defined only for a closed surface (openEdges == 0); NaN otherwise.
  double volume = 0;                      // um3
  std::array<double, 3> centroid{};       // of the enclosed solid, um
  // Defined for every model with geometry, like the area.
  std::array<double, 6> bounds{};         // xmin xmax ymin ymax zmin zmax, um
  std::string undefinedWhy;               // e.g. "not closed (12 open edges)"
  bool closed() const { return hasGeometry && openEdges == 0; }
};

// The deprived volume against the control volume. NaN where either volume
// lacks what the figure needs (a closed surface, or geometry at all).
struct Comparison
{
  double volumeRatio = 0;                 // deprived / control
  std::array<double, 3> centroidShift{};  // deprived minus control, um
  double centroidShiftLength = 0;         // um
  double dice = 0;                        // 2|C and D| / (|C| + |D|)
  double controlOutsideDeprived = 0;      // um3
  double deprivedOutsideControl = 0;      // um3
  // Symmetric surface distances from each surface's points to the other
  // surface (closest point on its triangles), both directions together:
  // the maximum over every point, the 95th percentile and mean over an even
  // selection of points (see SurfaceDistance.h). Defined for any geometry.
  double hausdorff = 0;                   // um
  double distanceP95 = 0;                 // um
  double distanceMean = 0;                // um
};

// One barrel's column: its outline seen from above (the convex hull of its
// points in x-y) through all z; where columns overlap, the one with the
// nearer barrel centroid (in x-y) takes the point.
struct ColumnFigures
{
  std::string name;         // the barrel's name
  double controlShare = 0;  // % of the control volume's enclosed volume in this column
  double deprivedShare = 0; // % of the deprived volume's
  double insideControl = 0; // % of the barrel's own solid inside the control volume
  double insideDeprived = 0;
};

// How finely the solids were sampled for the overlap figures (Dice, outside
// volumes, shares), so a report can say so. The x-y plane is sampled on a
// regular grid; along each sample's vertical line the solids are exact (the
// z crossings of the surface), so each sample stands for a column of
// voxelSize by voxelSize by the exact inside length.
struct Sampling
{
  double voxelSize = 0;   // um, spacing of the x-y grid
  std::int64_t voxels = 0; // x-y samples in the grid
  // Largest difference between a closed model's volume from the samples and
  // its exact volume, in % of the exact volume: the sampling's own error.
  double volumeError = 0;
};

struct DatasetFigures
{
  ModelFigures control;
  ModelFigures deprived;
  std::vector<ModelFigures> barrels; // in the order given
  Comparison comparison;
  std::vector<ColumnFigures> columns; // one per barrel, same order
  double controlOutsideColumns = 0;   // % of the control volume outside all columns
  double deprivedOutsideColumns = 0;
  Sampling sampling;
};

// How many x-y samples the overlap figures take by default: on the reference
// data their error is far below 0.5 percentage points (see docs/measure.md).
constexpr std::int64_t defaultSamples = 1 << 20;

// Every figure of one dataset. Pure computation on plain meshes: safe to run
// on any thread, touches no VTK object. It runs on the calling thread and
// `threads` - 1 threads of its own (0: one per core, at most 8), and gives
// the same figures, to the last digit, on any number of them.
DatasetFigures measureDataset(const NamedMesh& control, const NamedMesh& deprived,
  const std::vector<NamedMesh>& barrels, std::int64_t targetSamples = defaultSamples, unsigned threads = 0);
}

#endif
