/*
 * Starts the viewer in a process group of its own, samples its process tree through /proc until
 * processor use has stood still, then kills the group and keeps the largest sizes seen. The cold
 * start has to come first, because the warm one reuses the cache folder it filled. A separate
 * benchmark child then supplies the triangle count, from which the table works out bytes per
 * triangle.
 */
#include "ViewerMemory.h"

#include "Clock.h"
#include "ScratchFolders.h"
#include "Spawn.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace bench
{
namespace
{
constexpr auto samplePeriod = std::chrono::milliseconds(100);
// Settled: this long without a tick of processor time beyond the noise,
// and not before the first seconds.
constexpr double quietSeconds = 4;
constexpr double earliestSettle = 5;
// In clock ticks, summed over the whole tree and counted from the start of the quiet stretch, not
// per sample.
constexpr long noiseTicks = 2;

// The process and every process below it.
void addTree(pid_t pid, std::vector<pid_t>& tree)
{
  tree.push_back(pid);
  std::error_code error;
  // The kernel lists children under the thread that started them, so every thread's list is read.
  // If the process has already gone, the error code leaves the loop with nothing to visit.
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error))
  {
    std::ifstream children(task.path() / "children");
    pid_t child = 0;
    while (children >> child)
    {
      addTree(child, tree);
    }
  }
}

// Resident size in KiB and processor ticks of one process; false once gone.
bool sample(pid_t pid, long& residentKib, long& ticks)
{
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  residentKib = 0;
  while (std::getline(status, line))
  {
    // A process that has ended but is not yet reaped has no such line, so its size stays 0 while
    // its ticks can still be read.
    if (line.rfind("VmRSS:", 0) == 0)
    {
      residentKib = std::stol(line.substr(6));
    }
  }
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The name stands in parentheses and may itself hold spaces or parentheses, so fields are
  // counted from the last closing one.
  const std::size_t close = text.rfind(')');
  if (close == std::string::npos)
  {
    return false;
  }
  // After the name: state is field 3, utime and stime fields 14 and 15.
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  long user = 0, system = 0;
  for (int index = 3; index <= 15 && fields >> field; ++index)
  {
    user = index == 14 ? std::stol(field) : user;
    system = index == 15 ? std::stol(field) : system;
  }
  ticks = user + system;
  return true;
}

pid_t startViewer(const std::string& viewer, const std::string& dataDir, const std::vector<std::string>& environment)
{
  // Built before the fork and kept alive here, as envp holds only pointers into these strings.
  std::vector<std::string> entries = mergedEnvironment(environment);
  const pid_t pid = fork();
  if (pid != 0)
  {
    return pid;
  }
  // The group lets the viewer and its workers be killed together. Parent and child both set it, so
  // it is in place whichever of them runs first.
  setpgid(0, 0);
  const int quiet = open("/dev/null", O_WRONLY);
  dup2(quiet, STDOUT_FILENO);
  if (chdir(dataDir.c_str()) != 0)
  {
    _exit(127);
  }
  std::vector<char*> envp;
  for (std::string& entry : entries)
  {
    envp.push_back(entry.data());
  }
  envp.push_back(nullptr);
  char* argv[] = { const_cast<char*>(viewer.c_str()), nullptr };
  execve(viewer.c_str(), argv, envp.data());
  // Reached only if execve failed. Leaving this way skips the exit handlers and stream buffers
  // copied from the parent.
  _exit(127);
}

ViewerMemory measureStart(const std::string& viewer, const std::string& dataDir,
  const std::vector<std::string>& environment, int timeoutSeconds)
{
  ViewerMemory memory;
  const std::int64_t started = monotonicNanoseconds();
  const pid_t pid = startViewer(viewer, dataDir, environment);
  if (pid < 0)
  {
    memory.problem = "cannot start " + viewer;
    return memory;
  }
  setpgid(pid, pid);
  long viewerKib = 0, workerKib = 0, sumKib = 0, lastTicks = -1;
  double quietSince = -1, seconds = 0;
  // Every process's last ticks, those of workers that have ended too: the
  // total only grows.
  std::map<pid_t, long> ticksOf;
  int status = 0;
  // Zero means the viewer is still running; the loop also ends if it exits by itself.
  while (waitpid(pid, &status, WNOHANG) == 0)
  {
    seconds = static_cast<double>(monotonicNanoseconds() - started) * 1e-9;
    std::vector<pid_t> tree;
    addTree(pid, tree);
    long sum = 0;
    for (const pid_t process : tree)
    {
      long kib = 0, used = 0;
      if (!sample(process, kib, used))
      {
        continue;
      }
      (process == pid ? viewerKib : workerKib) = std::max(process == pid ? viewerKib : workerKib, kib);
      sum += kib;
      // Entries are never removed: if an ended worker's ticks dropped out, the total would fall
      // and hide work done by others.
      ticksOf[process] = used;
    }
    // The largest sum at one sample, which can be less than the separate peaks added up, as those
    // may fall at different times.
    sumKib = std::max(sumKib, sum);
    long ticks = 0;
    for (const auto& entry : ticksOf)
    {
      ticks += entry.second;
    }
    const bool quiet = lastTicks >= 0 && ticks - lastTicks <= noiseTicks;
    quietSince = quiet ? (quietSince < 0 ? seconds : quietSince) : -1;
    // The baseline stands still during a quiet stretch, so a slow trickle adds up. From 500,
    // totals of 501 and 502 are quiet, but 503 ends the stretch and becomes the new baseline.
    lastTicks = quiet ? lastTicks : ticks;
    if (seconds > earliestSettle && quietSince >= 0 && seconds - quietSince >= quietSeconds)
    {
      memory.settled = true;
      break;
    }
    if (seconds > timeoutSeconds)
    {
      break;
    }
    std::this_thread::sleep_for(samplePeriod);
  }
  // The negative number addresses the whole group, so workers end along with the viewer; the wait
  // then reaps the viewer.
  kill(-pid, SIGKILL);
  waitpid(pid, &status, 0);
  memory.viewer = viewerKib / 1024.0;
  memory.largestWorker = workerKib / 1024.0;
  memory.sum = sumKib / 1024.0;
  // The quiet wait is not part of the start: quiet from 6 s on, the loop stops at about 10 s and 6
  // s is reported.
  memory.seconds = memory.settled ? seconds - quietSeconds : seconds;
  if (!memory.settled)
  {
    memory.problem = "did not settle within " + std::to_string(timeoutSeconds) + " s";
  }
  return memory;
}

std::string mib(double value)
{
  // Rounds to a whole number, with a dash for the negative values that stand for "not measured".
  // The table also uses it for triangles and bytes per triangle.
  std::ostringstream text;
  text << std::fixed << std::setprecision(0) << value;
  return value < 0 ? std::string("-") : text.str();
}
}

ViewerMemoryPoint measureViewerMemory(const std::string& viewer, const std::string& self,
  const std::string& dataDir, ScratchFolders& folders, int timeoutSeconds)
{
  ViewerMemoryPoint point;
  point.label = dataDir;
  const std::string cacheHome = folders.makeFolder("memory-cache");
  const std::vector<std::string> environment = folders.environment(cacheHome);
  std::cerr << "  viewer memory, cold..." << std::flush;
  point.cold = measureStart(viewer, dataDir, environment, timeoutSeconds);
  std::cerr << " " << mib(point.cold.viewer) << " MiB; warm..." << std::flush;
  point.warm = measureStart(viewer, dataDir, environment, timeoutSeconds);
  std::cerr << " " << mib(point.warm.viewer) << " MiB" << std::endl;
  // Runs before the cache folder is removed, in the same environment, so this start is warm too.
  const ChildReport count = runChild(self, { "--startup-run", "--no-frames" }, dataDir, timeoutSeconds, true, environment);
  point.triangles = figure(count, "triangles");
  std::error_code ignored;
  std::filesystem::remove_all(cacheHome, ignored);
  return point;
}

void printViewerMemoryTable(std::ostream& out, const std::vector<ViewerMemoryPoint>& points)
{
  out << "\nViewer memory over a whole start (PexoraCore and its workers, resident size sampled\n"
         "every 0.1 s until settled) [MiB]; bytes per triangle = the viewer's peak / triangles drawn\n\n";
  out << std::left << std::setw(28) << "Data, start" << std::right << std::setw(10) << "viewer"
      << std::setw(16) << "largest worker" << std::setw(10) << "sum" << std::setw(14) << "triangles"
      << std::setw(12) << "bytes/tri" << std::setw(10) << "settled" << "\n";
  for (const ViewerMemoryPoint& point : points)
  {
    for (const auto& [name, memory] : { std::pair<const char*, const ViewerMemory*>{ "cold", &point.cold },
           { "warm", &point.warm } })
    {
      // A peak of 512 MiB over 4,000,000 triangles gives about 134 bytes each. A NaN count fails
      // the comparison and so ends up as a dash.
      const double perTriangle = point.triangles > 0 && memory->viewer >= 0
        ? memory->viewer * 1048576.0 / point.triangles
        : -1;
      std::ostringstream seconds;
      seconds << std::fixed << std::setprecision(0) << memory->seconds << " s";
      out << std::left << std::setw(28) << (point.label + ", " + name) << std::right << std::setw(10)
          << mib(memory->viewer) << std::setw(16) << (memory->largestWorker > 0 ? mib(memory->largestWorker) : "-")
          << std::setw(10) << mib(memory->sum) << std::setw(14)
          << (std::isnan(point.triangles) ? std::string("-") : mib(point.triangles)) << std::setw(12)
          << mib(perTriangle) << std::setw(10) << (memory->settled ? seconds.str() : "no") << "\n";
      if (!memory->problem.empty())
      {
        out << "  " << point.label << ", " << name << ": " << memory->problem << "\n";
      }
    }
  }
}
}
