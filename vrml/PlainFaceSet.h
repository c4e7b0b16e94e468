#ifndef PEXORA_PLAIN_FACE_SET_H
#define PEXORA_PLAIN_FACE_SET_H

#include "CanonicalMesh.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pexora
{
// A model file read without VTK's importer: exactly the canonical mesh and
// losses that importLastShape() and canonicalMesh() give for it.
struct PlainFaceSet
{
  CanonicalMesh mesh;
  CanonicalLosses losses;
};

// Reads the plain VRML 2.0 most model files are (the reference data, what
// common exporters write): shapes whose last one is an IndexedFaceSet with
// its points, maybe normals, colours, texture coordinates and a material,
// beside transforms, lights, viewpoints and backgrounds, all of which the
// importer path leaves out of the mesh. One pass over the text, no copy.
//
// Empty for every file it does not understand in full, or that the importer
// path would not show (nothing drawable, a crash, a parse error, one of its
// quirks): the caller then imports that file as before. The text needs no
// terminating NUL; counts in the file size no allocation.
//
// With `bytesRead`, how far into the text the reader has come is stored
// there every few megabytes, and the whole text's size once it is read: the
// viewer shows it while the file is read in another process.
std::optional<PlainFaceSet> readPlainFaceSet(
  std::string_view text, std::atomic<std::uint64_t>* bytesRead = nullptr);

// The same for a file, mapped rather than read.
std::optional<PlainFaceSet> readPlainFaceSetFile(
  const std::string& path, std::atomic<std::uint64_t>* bytesRead = nullptr);
}

#endif
