#ifndef PEXORA_MESH_FORMAT_H
#define PEXORA_MESH_FORMAT_H

#include <cstdint>
#include <string>
#include <string_view>

namespace pexora
{
// The kinds of model file a worker reads. Vrml stands for VRML 2.0 and for
// every file that is none of the others: the VRML path reads it or says
// what it is (see FileKind.h).
enum class MeshFormat
{
  Vrml,
  Obj,
  StlAscii,
  StlBinary,
  Ply,
  Vtp,
  Gltf,
  Glb,
};

// The format told by the file's first bytes (`head`, a few kilobytes) and
// its size where it can be, else by the name's extension, else Vrml. A file
// FileKind names as another kind (a Git LFS pointer, a web page) is Vrml
// whatever its name, so that it gets that reason.
MeshFormat meshFormatOf(std::string_view head, std::uintmax_t fileSize, const std::string& fileName);

// The same for a file on disk: reads its first bytes. Vrml when it cannot be
// read (the VRML path then says why).
MeshFormat meshFormatOfFile(const std::string& fileName);

// Which reader reads it, for reasons: "the PLY reader".
std::string readerName(MeshFormat format);
}

#endif
