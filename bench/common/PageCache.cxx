/*
 * Brings files into a known page cache state before a measurement, either by reading them through
 * or by asking the kernel to drop their pages.
 */
#include "PageCache.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace bench
{
void readIntoPageCache(const std::vector<std::string>& files)
{
  char buffer[1 << 16];
  for (const std::string& file : files)
  {
    // A file that cannot be opened fails the first read and is skipped without a report.
    std::ifstream in(file, std::ios::binary);
    // Reading is all: the last, partial block reaches the cache as well.
    while (in.read(buffer, sizeof buffer))
    {
      continue;
    }
  }
}

std::vector<std::string> filesIn(const std::string& folder)
{
  std::vector<std::string> files;
  std::error_code error;
  // The iterator promises no order, so callers that need one must sort.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
  {
    if (entry.is_regular_file(error))
    {
      files.push_back(entry.path().string());
    }
  }
  return files;
}

bool dropFromPageCache(const std::string& file)
{
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
  {
    return false;
  }
  // The advice does not discard dirty pages, so fsync has to come first; when it fails, the advice
  // is not tried.
  const bool dropped = fsync(fd) == 0 && posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0;
  close(fd);
  return dropped;
}
}
