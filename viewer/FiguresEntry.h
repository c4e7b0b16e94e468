#ifndef PEXORA_FIGURES_ENTRY_H
#define PEXORA_FIGURES_ENTRY_H

#include "Figures.h"
#include "GeometryCache.h"

#include <string>
#include <vector>

namespace pexora
{
// The figures of a dataset, kept in the geometry cache folder beside their
// geometry: one entry per dataset, named after where its files are
// (figures-<hash>.csv), that holds the figures table under a name made of
// the cache keys of all the files, so that a change of any file misses and
// the figures measured anew replace the old ones. It is written to a
// temporary name and renamed into place, so that a reader never sees half
// an entry.
class FiguresEntry
{
public:
  // The models' files and the dataset file they are named in (none for the
  // reference layout). No entry (an empty path) when the cache is off.
  explicit FiguresEntry(const std::vector<std::string>& modelFiles,
    const std::string& folder = GeometryCache::defaultFolder(), const std::string& datasetFile = {});

  // The figures, when the entry is there, whole and made for these files
  // with these barrels; a damaged or foreign entry is not taken.
  bool read(measure::DatasetFigures& figures, const std::vector<std::string>& barrelNames) const;
  // Makes the cache folder when it is missing. False, leaving nothing behind,
  // when the entry cannot be written whole.
  bool write(const measure::DatasetFigures& figures) const;

  const std::string& path() const { return this->Path; }

private:
  std::string Name;
  std::string Path;
};
}

#endif
