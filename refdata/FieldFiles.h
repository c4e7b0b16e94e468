#ifndef PEXORA_FIELD_FILES_H
#define PEXORA_FIELD_FILES_H

// The reference field's models as VRML files in a folder, each checked
// closed first; false, with the reason on standard error, when one is not or
// cannot be written.

#include "BarrelField.h"
#include "DensityVolumes.h"

#include <filesystem>
#include <vector>

namespace pexora
{
bool writeBarrels(const std::vector<Barrel>& field, const std::filesystem::path& folder);
// Says each volume's triangles on standard output.
bool writeVolumes(const std::vector<DensityVolume>& volumes, const std::filesystem::path& folder);
bool createFolder(const std::filesystem::path& folder);
}

#endif
