#ifndef PEXORA_BENCH_DATA_AT_SIZE_H
#define PEXORA_BENCH_DATA_AT_SIZE_H

#include <string>

namespace bench
{
// Writes the reference data with `triangles` per volume into folder/vrmlData
// with the data generator (PexoraRefData), run in `folder`. Empty when it
// worked, else why not.
std::string writeDataAtSize(
  const std::string& generator, const std::string& folder, long triangles, int timeoutSeconds);
}

#endif
