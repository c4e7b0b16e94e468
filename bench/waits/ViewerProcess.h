#ifndef PEXORA_BENCH_VIEWER_PROCESS_H
#define PEXORA_BENCH_VIEWER_PROCESS_H

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

namespace bench
{
// A line of the viewer's standard output and when the benchmark read it.
struct TimedLine
{
  std::int64_t readNs = 0;
  std::string text;
};

// The viewer program running in a process group of its own (its loader's
// workers with it), its standard output read line by line as it comes.
class ViewerProcess
{
public:
  // Starts program in workDir; `environment` holds "NAME=value" entries that
  // replace or add to the benchmark's own. Standard error is passed through.
  ViewerProcess(const std::string& program, const std::string& workDir,
    const std::vector<std::string>& environment);
  ~ViewerProcess();
  ViewerProcess(const ViewerProcess&) = delete;
  ViewerProcess& operator=(const ViewerProcess&) = delete;

  // Empty when it started.
  const std::string& problem() const { return Problem; }
  std::int64_t spawnedNs() const { return SpawnedNs; }

  // The standard output pipe, to poll on; -1 once it is closed.
  int outputDescriptor() const { return Output; }

  // Reads what the pipe holds without waiting; whole lines only.
  std::vector<TimedLine> readLines();

  // Why it ended, when it has ended on its own; empty while it runs.
  std::string exitProblem();

  // Ends the process group: SIGTERM, and SIGKILL after a few seconds.
  void stop();

private:
  pid_t Pid = -1;
  int Output = -1;
  std::int64_t SpawnedNs = 0;
  std::string Problem;
  std::string Partial;
  std::string Ended;
};
}

#endif
