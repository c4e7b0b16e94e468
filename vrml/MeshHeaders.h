#ifndef PEXORA_MESH_HEADERS_H
#define PEXORA_MESH_HEADERS_H

#include "MeshFormat.h"

#include <string>
#include <string_view>

namespace pexora
{
// Why a file's header promises more than the file holds, checked before a
// VTK reader sees the file: VTK's readers trust their headers and read past
// the end, or allocate what a damaged count asks for. Binary STL (its
// triangle count against its size), PLY (see PlyLayout.h) and binary glTF
// (its length and chunks). In OBJ and ASCII STL, a point that is not three
// numbers, which their readers would take for 0. One reason in the words of
// FileKind.h, or empty.
std::string headerProblem(MeshFormat format, std::string_view bytes);
}

#endif
