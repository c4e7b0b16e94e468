#ifndef PEXORA_BENCH_REPORT_H
#define PEXORA_BENCH_REPORT_H

#include "Campaign.h"
#include "Machine.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace bench
{
struct ReportContext
{
  Machine machine;
  int runs = 0;
  int frameRuns = 0;
  FrameSettings frames;
  std::string loadAverageAtEnd;
  std::string dataDir;
  double dataMib = 0;
};

// The main table: each figure for Pexora, the sequential floor and the
// Python reference as median (min..max), with Pexora's ratio to each.
void printMainTable(std::ostream& out, const ReportContext& context, const Series& series);

// One point of the size sweep: the data regenerated at so many triangles
// per volume, and what the programs did with it.
struct SizePoint
{
  long volumeTriangles = 0;
  std::string problem; // why the data could not be made
  Series series;
};

// Load time, first frame and moving frame rates against the data size.
void printSizeTable(
  std::ostream& out, const std::vector<SizePoint>& points, int runs, int turnFrames);
}

#endif
