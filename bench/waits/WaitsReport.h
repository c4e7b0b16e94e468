#ifndef PEXORA_BENCH_WAITS_REPORT_H
#define PEXORA_BENCH_WAITS_REPORT_H

#include "Machine.h"
#include "WaitsData.h"
#include "WaitsSession.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace bench
{
struct MeasuredSession
{
  DataSet data;
  bool warm = false;
  bool afterKill = false; // after a cold start that was ended midway
  int cacheEntries = 0; // geometry cache entries the session started with
  int models = 21;
  int run = 1;  // of `runs` sessions of this kind on this data
  int runs = 1;
  SessionResult result;
};

struct WaitsContext
{
  Machine machine;
  std::string viewer; // as given, or "PexoraCore beside PexoraWaits"
  int cycles = 1;
  bool shadersWarmed = true;
};

// One line a session, for standard error while the benchmark runs.
std::string sessionSummary(const MeasuredSession& session);

// Every input of every session, one tab-separated line each, for a closer
// look: data, start, input, sent (s after the first frame), wait for its
// answer and, for a space press, for its frame (s; empty: none), queued,
// the mode its Stats line named.
void writeInputLog(std::ostream& out, const std::vector<MeasuredSession>& sessions);

// The figures: per session the longest and the median wait after the first
// frame, then the waits of each kind of input, with the load average.
void printWaitsReport(
  std::ostream& out, const WaitsContext& context, const std::vector<MeasuredSession>& sessions);
}

#endif
