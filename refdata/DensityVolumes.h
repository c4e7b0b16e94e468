#ifndef PEXORA_REFDATA_DENSITYVOLUMES_H
#define PEXORA_REFDATA_DENSITYVOLUMES_H

#include "BarrelField.h"

#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <string>
#include <vector>

// A closed isosurface of a smooth density, drawn at the 60th percentile of
// the density's own samples.
struct DensityVolume
{
  std::string FileName;
  double Colour[3];
  vtkSmartPointer<vtkPolyData> Surface;
};

constexpr long DefaultVolumeTriangles = 300000;

// The control and the deprived volume over the columns of the field, each
// with about `triangles` triangles. Returns false, and reports on std::cerr,
// when a density does not fall below its level on the grid's faces, so that
// the isosurface would be open.
bool MakeDensityVolumes(
  const std::vector<Barrel>& field, long triangles, std::vector<DensityVolume>& volumes);

#endif
