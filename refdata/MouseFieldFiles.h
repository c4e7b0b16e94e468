#ifndef PEXORA_MOUSE_FIELD_FILES_H
#define PEXORA_MOUSE_FIELD_FILES_H

#include <cstdint>
#include <string>

namespace pexora
{
// Writes the mouse-like field (MouseField.h) into an existing folder: its
// models' mesh files and the pexora.toml that names them. Returns false and
// reports on std::cerr when the field comes out wrong or a file can't be
// written.
bool writeMouseField(const std::string& folder, long volumeTriangles, std::uint64_t variant);
}

#endif
