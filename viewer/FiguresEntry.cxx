#include "FiguresEntry.h"

#include "CacheEntries.h"
#include "FiguresTable.h"
#include "FileBytes.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <system_error>
#include <fcntl.h>
#include <sys/stat.h>

namespace pexora
{
namespace
{
// Raised whenever the figures or their table change, so that entries of an
// older viewer miss.
constexpr const char* figuresVersion = "figures 1";

std::string absoluteName(const std::string& file)
{
  std::error_code error;
  const std::filesystem::path absolute = file.empty() ? std::filesystem::path() : std::filesystem::absolute(file, error);
  return error ? file : absolute.lexically_normal().string();
}
}

FiguresEntry::FiguresEntry(
  const std::vector<std::string>& modelFiles, const std::string& folder, const std::string& datasetFile)
{
  if (folder.empty())
  {
    return;
  }
  const GeometryCache cache(folder);
  // Where the files are: the same dataset started from anywhere.
  std::string dataset = "dataset " + absoluteName(datasetFile);
  std::string keys = figuresVersion;
  for (const std::string& file : modelFiles)
  {
    dataset += "\n" + absoluteName(file);
    // A file that cannot be keyed (missing) counts by its name: when it
    // appears, its key differs.
    // The key's name is the file's slot; its tag is what changes with the
    // file.
    const GeometryCache::Key key = cache.keyOf(file);
    keys += "\n" + (key.name.empty() ? "none " + file : key.name + " " + key.tag);
  }
  const std::hash<std::string> hash;
  this->Name = cacheEntryStem(CacheEntryKind::Figures, cacheSlot(hash(dataset + "\n" + keys)));
  this->Path = folder + "/" + cacheEntryFile(CacheEntryKind::Figures, cacheSlot(hash(dataset)));
}

bool FiguresEntry::read(measure::DatasetFigures& figures, const std::vector<std::string>& barrelNames) const
{
  std::ifstream file(this->Path, std::ios::binary);
  if (this->Path.empty() || !file)
  {
    return false;
  }
  std::ostringstream text;
  text << file.rdbuf();
  measure::DatasetFigures read;
  std::string dataset;
  if (!measure::readFiguresTable(text.str(), read, &dataset) || dataset != this->Name ||
    read.barrels.size() != barrelNames.size())
  {
    return false;
  }
  for (std::size_t b = 0; b < barrelNames.size(); ++b)
  {
    if (read.barrels[b].name != barrelNames[b])
    {
      return false;
    }
  }
  // Written again, whole figures give the same text: a cut or altered entry
  // does not.
  if (measure::figuresTable(this->Name, read) != text.str())
  {
    return false;
  }
  // Used: the cache's pruning keeps what starts use.
  utimensat(AT_FDCWD, this->Path.c_str(), nullptr, 0);
  figures = std::move(read);
  return true;
}

bool FiguresEntry::write(const measure::DatasetFigures& figures) const
{
  if (this->Path.empty())
  {
    return false;
  }
  const std::string table = measure::figuresTable(this->Name, figures);
  return writeCacheEntry(this->Path, [&table](int fd) { return writeAll(fd, table); });
}
}
