#ifndef PEXORA_GROUP_PICTURES_H
#define PEXORA_GROUP_PICTURES_H

#include <filesystem>
#include <string>
#include <vector>

namespace pexora
{
// PexoraSnapshot --groups: from PexoraMeasure's tables, for the first two
// groups A and B (in the order they first appear), a group map of each of
// the barrel map's figures (group-map-NAME.png: B's mean minus A's) and a
// chart of the groups' means of each share (group-chart-NAME.png), `size`
// pixels wide, into `folder`; one "Wrote" line each on standard output.
// Returns 0, or 2 with one line on standard error naming the table when the
// tables cannot be read or give fewer than two groups, 1 when a picture
// cannot be written.
int writeGroupPictures(const std::vector<std::string>& tables, const std::filesystem::path& folder, int size);
}

#endif
