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

// The control and the deprived volume over the columns of the field, each
// with about `triangles` triangles. Returns false, and reports on std::cerr,
// when a density does not fall below its level on the grid's faces, so that
// the isosurface would be open. Another `variant` draws other cells for
// both densities, as of another animal; 0 gives the reference data.
bool makeDensityVolumes(const std::vector<Barrel>& field, long triangles, std::vector<DensityVolume>& volumes,
  std::uint64_t variant = 0);
}

#endif
