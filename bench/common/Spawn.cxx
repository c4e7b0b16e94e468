/*
 * Starts a program with posix_spawn and gathers what it writes on a pipe into a ChildReport.
 * runChild makes the pipe, builds the argument and environment arrays, spawns, drains the pipe up
 * to the deadline, reaps the child and then parses the text. End of file on the pipe, not the
 * child's exit, ends the reading. The figure functions turn the collected texts into numbers, with
 * NaN for a missing one, so that a gap carries through the arithmetic.
 */
#include "Spawn.h"

#include "Clock.h"
#include "FigureSink.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench
{
namespace
{
// Splits at the first space, so a value may contain spaces itself. A line without a space is
// dropped, and a repeated key keeps its last value.
void parseLines(const std::string& text, std::map<std::string, std::string>& figures)
{
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line))
  {
    const size_t space = line.find(' ');
    if (space != std::string::npos)
    {
      figures[line.substr(0, space)] = line.substr(space + 1);
    }
  }
}

// Empty for exit status 0, which becomes the empty problem of a good run.
std::string describeStatus(int status)
{
  if (WIFSIGNALED(status))
  {
    return std::string("killed by signal ") + strsignal(WTERMSIG(status));
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
  {
    return "exit status " + std::to_string(WEXITSTATUS(status));
  }
  return std::string();
}

// Reads the figure pipe until every writer has closed it or the time is up.
bool drain(int fd, std::int64_t deadlineNs, std::string& text)
{
  char buffer[4096];
  for (;;)
  {
    const std::int64_t left = deadlineNs - monotonicNanoseconds();
    if (left <= 0)
    {
      return false;
    }
    pollfd polled{ fd, POLLIN, 0 };
    // Rounded up to whole milliseconds: 1500000 ns left wait 2 ms, and less than 1 ms waits 1
    // instead of spinning with a timeout of 0.
    const int ready = poll(&polled, 1, static_cast<int>(left / 1000000 + 1));
    if (ready < 0 && errno != EINTR)
    {
      return false;
    }
    // After a timeout or an interrupting signal, the top of the loop checks the deadline again.
    if (ready <= 0)
    {
      continue;
    }
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got > 0)
    {
      text.append(buffer, static_cast<size_t>(got));
    }
    else if (got == 0 || errno != EINTR)
    {
      // End of file, or a read error other than an interruption, counts as complete; the exit
      // status then tells how the child fared.
      return true;
    }
  }
}
}

std::vector<std::string> mergedEnvironment(const std::vector<std::string>& overrides)
{
  std::vector<std::string> merged;
  for (char** entry = environ; *entry; ++entry)
  {
    const std::string text = *entry;
    // The name keeps its "=", so an override of HOME= does not also replace HOMEPATH=.
    const std::string name = text.substr(0, text.find('=') + 1);
    bool replaced = false;
    for (const std::string& given : overrides)
    {
      replaced = replaced || given.compare(0, name.size(), name) == 0;
    }
    if (!replaced)
    {
      merged.push_back(text);
    }
  }
  merged.insert(merged.end(), overrides.begin(), overrides.end());
  return merged;
}

ChildReport runChild(const std::string& program, const std::vector<std::string>& arguments,
  const std::string& workDir, int timeoutSeconds, bool tellSpawnTime,
  const std::vector<std::string>& environment)
{
  ChildReport report;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0)
  {
    report.problem = std::string("no pipe: ") + std::strerror(errno);
    return report;
  }
  // Well above the descriptor the child gets it as, so the spawn's dup2 never
  // meets the same number (which would keep close-on-exec).
  const int writeEnd = fcntl(fds[1], F_DUPFD_CLOEXEC, 10);
  close(fds[1]);
  fds[1] = writeEnd;
  if (writeEnd < 0)
  {
    close(fds[0]);
    report.problem = std::string("no pipe: ") + std::strerror(errno);
    return report;
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // dup2 clears close-on-exec on the copy, so the child keeps descriptor 3 while the original pipe
  // ends close at exec.
  posix_spawn_file_actions_adddup2(&actions, fds[1], figureDescriptor);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());

  std::vector<std::string> words{ program };
  words.insert(words.end(), arguments.begin(), arguments.end());
  if (tellSpawnTime)
  {
    words.emplace_back("--spawned-at");
    // Holds the place of the time, so that the arrays are finished before the clock is read.
    words.emplace_back();
  }
  std::vector<char*> argv;
  for (std::string& word : words)
  {
    // argv points into the strings of words, so words must not grow from here on.
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);
  std::vector<std::string> variables = mergedEnvironment(environment);
  std::vector<char*> envp;
  for (std::string& variable : variables)
  {
    envp.push_back(variable.data());
  }
  envp.push_back(nullptr);

  pid_t pid = -1;
  report.spawnedNs = monotonicNanoseconds();
  if (tellSpawnTime)
  {
    words.back() = std::to_string(report.spawnedNs);
    // The assignment may move the string's buffer, so its pointer is taken again. It sits just
    // before the closing null: with six entries, at index 4.
    argv[argv.size() - 2] = words.back().data();
  }
  const int spawnError =
    posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent's own write end must be closed before drain, or end of file would never come.
  close(fds[1]);
  if (spawnError != 0)
  {
    close(fds[0]);
    report.problem = "cannot start " + program + ": " + std::strerror(spawnError);
    return report;
  }

  std::string text;
  const bool complete = drain(
    fds[0], report.spawnedNs + static_cast<std::int64_t>(timeoutSeconds) * 1000000000, text);
  close(fds[0]);
  if (!complete)
  {
    // Killed before waitpid, which would otherwise wait for a child that may never end.
    kill(pid, SIGKILL);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // Figures that arrived before a timeout or a crash are kept, with problem set beside them.
  parseLines(text, report.figures);
  report.problem = complete ? describeStatus(status)
                            : "no result within " + std::to_string(timeoutSeconds) + " s";
  return report;
}

double figure(const ChildReport& report, const std::string& key)
{
  const auto found = report.figures.find(key);
  if (found == report.figures.end())
  {
    return NAN;
  }
  char* end = nullptr;
  const double value = std::strtod(found->second.c_str(), &end);
  // strtod leaves end at the start when the text does not begin with a number.
  return end == found->second.c_str() ? NAN : value;
}

double secondsSinceSpawn(const ChildReport& report, const std::string& to)
{
  // A key at 3500000000 with the spawn at 1000000000 gives 2.5 s.
  return (figure(report, to) - static_cast<double>(report.spawnedNs)) * 1e-9;
}

double secondsBetween(const ChildReport& report, const std::string& from, const std::string& to)
{
  return (figure(report, to) - figure(report, from)) * 1e-9;
}
}
