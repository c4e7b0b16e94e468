#ifndef PEXORA_BENCH_WAITS_DATA_H
#define PEXORA_BENCH_WAITS_DATA_H

#include <string>

namespace bench
{
// A folder holding vrmlData/ for the viewer to start in.
struct DataSet
{
  std::string label;   // "reference", or the triangles per volume
  std::string folder;  // absolute
  std::string problem; // why there is no data; empty when there is
  double mib = 0;      // the size of vrmlData/
};

DataSet referenceData(const std::string& folder);

// The data with `triangles` per volume in store/<triangles>/. Written by the
// generator the first time (into a folder of its own, renamed when complete,
// so that an interrupted run leaves nothing to be taken for data) and found
// again afterwards: 3M triangles take a while to write.
DataSet generatedData(
  const std::string& store, long triangles, const std::string& generator, int timeoutSeconds);

// Reads every file of vrmlData/ once, so that each session finds them in the
// page cache, as on a second start.
void readAllFiles(const DataSet& data);
}

#endif
