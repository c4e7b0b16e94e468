/*
 * Spawns a program in its own process group, turns its standard output into timestamped lines, and
 * ends the whole group. The constructor makes the pipe and starts the child; after that
 * readLines() and exitProblem() can be called in any order without blocking, and stop() or the
 * destructor finishes. Pid above zero means a child is still to be reaped, and Output at zero or
 * above means the pipe is open. Both return to -1 when done with, which turns later calls into
 * no-ops.
 */
#include "ViewerProcess.h"

#include "Clock.h"
#include "Spawn.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench
{
namespace
{
std::string describeStatus(int status)
{
  if (WIFSIGNALED(status))
  {
    return std::string("killed by signal ") + strsignal(WTERMSIG(status));
  }
  return "ended with status " + std::to_string(WEXITSTATUS(status));
}
}

ViewerProcess::ViewerProcess(const std::string& program, const std::string& workDir,
  const std::vector<std::string>& environment)
{
  int fds[2];
  // Both ends close on exec, so the child keeps only the copy that dup2 puts on its standard
  // output.
  if (pipe2(fds, O_CLOEXEC) != 0)
  {
    this->Problem = std::string("no pipe: ") + std::strerror(errno);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // The folder changes before the exec, so a relative program path would be looked up from
  // workDir; main() passes an absolute one.
  posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // A group of its own: stopping it ends the loader's workers too.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);

  std::string word = program;
  char* argv[] = { word.data(), nullptr };
  std::vector<std::string> variables = mergedEnvironment(environment);
  std::vector<char*> envp;
  for (std::string& variable : variables)
  {
    envp.push_back(variable.data());
  }
  envp.push_back(nullptr);

  // Taken before the spawn, so that waits counted from it include the spawn itself.
  this->SpawnedNs = monotonicNanoseconds();
  const int error = posix_spawn(&this->Pid, program.c_str(), &actions, &attributes, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // With a write end still open here, read() would never report the end of the output.
  close(fds[1]);
  if (error != 0)
  {
    close(fds[0]);
    this->Pid = -1;
    this->Problem = "cannot start " + program + ": " + std::strerror(error);
    return;
  }
  this->Output = fds[0];
  fcntl(this->Output, F_SETFL, fcntl(this->Output, F_GETFL) | O_NONBLOCK);
}

ViewerProcess::~ViewerProcess()
{
  this->stop();
  if (this->Output >= 0)
  {
    close(this->Output);
  }
}

std::vector<TimedLine> ViewerProcess::readLines()
{
  std::vector<TimedLine> lines;
  if (this->Output < 0)
  {
    return lines;
  }
  char buffer[4096];
  for (;;)
  {
    const ssize_t got = read(this->Output, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR)
    {
      continue;
    }
    // Zero means that every writer has closed the pipe; after a negative result, such as an empty
    // pipe, Output stays open for the next call.
    if (got <= 0)
    {
      if (got == 0)
      {
        close(this->Output);
        this->Output = -1;
      }
      break;
    }
    const std::int64_t now = monotonicNanoseconds();
    this->Partial.append(buffer, static_cast<size_t>(got));
    size_t end = 0;
    // Text after the last newline stays in Partial: reads of "Sta" and "ts:5\n" give one line,
    // "Stats:5", with the time of the second read.
    while ((end = this->Partial.find('\n')) != std::string::npos)
    {
      lines.push_back({ now, this->Partial.substr(0, end) });
      this->Partial.erase(0, end + 1);
    }
  }
  return lines;
}

std::string ViewerProcess::exitProblem()
{
  if (this->Pid > 0 && this->Ended.empty())
  {
    int status = 0;
    if (waitpid(this->Pid, &status, WNOHANG) == this->Pid)
    {
      this->Ended = describeStatus(status);
      // Its workers may outlive it; they are of no use now.
      kill(-this->Pid, SIGKILL);
      this->Pid = -1;
    }
  }
  return this->Ended;
}

void ViewerProcess::stop()
{
  if (this->Pid <= 0)
  {
    return;
  }
  kill(-this->Pid, SIGTERM);
  const std::int64_t deadline = monotonicNanoseconds() + 3000000000LL;
  int status = 0;
  // waitpid() has no time limit of its own, so this asks every 20 ms for up to 3 s.
  while (waitpid(this->Pid, &status, WNOHANG) == 0)
  {
    if (monotonicNanoseconds() > deadline)
    {
      kill(-this->Pid, SIGKILL);
      waitpid(this->Pid, &status, 0);
      break;
    }
    usleep(20000);
  }
  // Workers that ignored the signal.
  kill(-this->Pid, SIGKILL);
  this->Pid = -1;
}
}
