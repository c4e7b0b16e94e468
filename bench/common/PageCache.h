#ifndef PEXORA_BENCH_PAGE_CACHE_H
#define PEXORA_BENCH_PAGE_CACHE_H

#include <string>
#include <vector>

namespace bench
{
// Reads every file once, so that no measured program pays for the disk and
// each finds the files in the page cache, as on a second start.
void readIntoPageCache(const std::vector<std::string>& files);

// The regular files directly in a folder.
std::vector<std::string> filesIn(const std::string& folder);

// Writes a file's pages back and advises them out of the page cache, so
// that the next reader takes them from the disk; false when they stay.
bool dropFromPageCache(const std::string& file);
}

#endif
