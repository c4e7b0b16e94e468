#ifndef PEXORA_MESH_READERS_H
#define PEXORA_MESH_READERS_H

#include "CanonicalMesh.h"
#include "MeshFormat.h"

#include <functional>
#include <string>

namespace pexora
{
// A file of one of the mesh formats (OBJ, STL, PLY, VTP, glTF) as a
// canonical mesh, or why it cannot be shown.
struct MeshFileGeometry
{
  CanonicalMesh mesh;
  CanonicalLosses losses;
  std::string reason; // the text after "Cannot show <file>: "; empty when shown
};

// Reads the file with VTK's reader for `format` (not Vrml), in the file's
// own coordinates (a plain OBJ file with the project's own reader, see
// PlainObj.h): a binary header is checked first (MeshHeaders.h); STL's
// shared corners become one point; glTF gives every mesh of its default
// scene, each moved by the transforms of its node and the nodes above it,
// as one mesh. Refused whole, with a reason: a file
// the reader reports an error for, points that are not finite numbers or
// lie beyond 1e9, and a file without triangles (points and lines alone are
// no model here). `printed` gives what VTK printed meanwhile: asked when the
// reader gave nothing without saying why itself.
MeshFileGeometry readMeshFile(
  const std::string& fileName, MeshFormat format, const std::function<std::string()>& printed);
}

#endif
