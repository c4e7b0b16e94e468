#ifndef PEXORA_MESH_EXPORT_H
#define PEXORA_MESH_EXPORT_H

#include <string>

class vtkPolyData;

namespace pexora
{
// The formats labs export their meshes in, as VTK's writers write them.
enum class MeshFormat
{
  Obj,
  BinaryStl,
  TextStl,
  BinaryPly,
  TextPly,
};

// Writes the surface with every coordinate multiplied by `scale` (0.001 for
// millimetres from micrometres). Returns false and reports on std::cerr
// when the file can't be written.
bool writeMeshFile(vtkPolyData* surface, MeshFormat format, double scale, const std::string& path);
}

#endif
