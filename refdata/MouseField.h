#ifndef PEXORA_MOUSE_FIELD_H
#define PEXORA_MOUSE_FIELD_H

#include "Dataset.h"
#include "MeshExport.h"

#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <cstdint>
#include <vector>

namespace pexora
{
// One model's surface in micrometres and the format its file is written in.
struct FieldFile
{
  MeshFormat format;
  vtkSmartPointer<vtkPolyData> surface;
};

// A mouse-like barrel field as a lab would hand it over: 33 barrels (rows A
// to E with 3, 4, 6, 8 and 8 arcs, and the straddlers alpha to delta), a
// control and a deprived volume over them and the field's outline, named
// and filed in the lab's own mix of names and formats, in millimetres.
struct MouseField
{
  // The models as the dataset file names them, files relative to its folder.
  Dataset dataset;
  // One for each of the dataset's models, in its order.
  std::vector<FieldFile> files;
};

// Returns false, and reports on std::cerr, when the barrels or the volumes
// come out wrong (see SurfaceChecks.h and DensityVolumes.h). The volumes
// have about `volumeTriangles` triangles each; another `variant` gives
// another animal's volumes over the same barrels.
bool makeMouseField(long volumeTriangles, std::uint64_t variant, MouseField& field);
}

#endif
