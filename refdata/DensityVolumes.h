#ifndef PEXORA_DENSITY_VOLUMES_H
#define PEXORA_DENSITY_VOLUMES_H

#include "BarrelField.h"

#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pexora
{
// A closed isosurface of a smooth density, drawn at the 60th percentile of
// the density's own samples.
struct DensityVolume
{
  std::string fileName;
  double colour[3];
  vtkSmartPointer<vtkPolyData> surface;
};

constexpr long defaultVolumeTriangles = 300000;

// Each density gathers synthetic cell positions around a few barrel
// columns: spread evenly over a disc around each column and through a depth
// of the layer that varies a little from column to column, the whole shifted
// by an offset. A Gaussian splat of them gives a smooth field, nearly flat
// inside and falling off within a few kernel deviations outside. In
// micrometres.
struct VolumeRecipe
{
  const char* fileName;
  const char* columns; // the barrels' names, separated by spaces
  double shift[3];
  double discRadius;
  double depth;
  double halfThickness;
  int cells;
  double colour[3];
  std::uint64_t seed;
};

// How smooth a field's densities are and how finely they are splatted, in
// micrometres; the reference data's are the defaults.
struct DensityStyle
{
  // The kernel's deviation sets how smooth the density is.
  double kernelDeviation = 50.0;
  // Deviation of a bell-shaped jitter of every cell, softening the edges.
  double edgeSoftness = 40.0;
  // How far each column's depth range moves, as a deviation.
  double columnDepthJitter = 20.0;
  // The density is splatted on a grid this coarse and interpolated onto the
  // fine one, so that its cost does not grow with the triangle count.
  double splatSpacing = 25.0;
};

// The recipes' volumes over the columns of the field, each with about
// `triangles` triangles, as makeDensityVolumes below.
bool makeVolumes(const std::vector<Barrel>& field, const std::vector<VolumeRecipe>& recipes,
  const DensityStyle& style, long triangles, std::vector<DensityVolume>& volumes, std::uint64_t variant);

// The control and the deprived volume over the columns of the field, each
// with about `triangles` triangles. Returns false, and reports on std::cerr,
// when a density does not fall below its level on the grid's faces, so that
// the isosurface would be open. Another `variant` draws other cells for
// both densities, as of another animal; 0 gives the reference data.
bool makeDensityVolumes(const std::vector<Barrel>& field, long triangles, std::vector<DensityVolume>& volumes,
  std::uint64_t variant = 0);
}

#endif
