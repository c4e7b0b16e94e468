#include "ViewerProcess.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>

extern char** environ;

namespace
{

constexpr char viewerName[] = "PexoraCore";
constexpr int cannotStart = 127; // what shells report for a command they cannot run

// The viewer's absolute path, so the message helps wherever the launcher ran.
std::string viewerPathTried()
{
  std::error_code error;
  std::string folder = std::filesystem::current_path(error).string();
  if (error)
  {
    return std::string("./") + viewerName;
  }
  if (folder.empty() || folder.back() != '/')
  {
    folder += '/';
  }
  return folder + viewerName;
}

int statusFromWait(int waitStatus)
{
  if (WIFSIGNALED(waitStatus))
  {
    return 128 + WTERMSIG(waitStatus);
  }
  return WEXITSTATUS(waitStatus);
}

} // namespace

namespace pexora
{

int runViewer(const std::string& workingDirectory)
{
  if (chdir(workingDirectory.c_str()) != 0)
  {
    std::cerr << "PexoraLauncher: cannot enter " << workingDirectory << ": " << std::strerror(errno)
              << "; starting the viewer from the current folder" << std::endl;
  }

  // No shell in between: the installation path is never parsed as a command.
  std::string command = std::string("./") + viewerName;
  char* arguments[] = { command.data(), nullptr };
  pid_t viewer = 0;
  const int spawnError =
    posix_spawn(&viewer, command.c_str(), nullptr, nullptr, arguments, environ);
  if (spawnError != 0)
  {
    std::cerr << "PexoraLauncher: cannot start the viewer " << viewerPathTried() << ": "
              << std::strerror(spawnError) << std::endl;
    return cannotStart;
  }

  int waitStatus = 0;
  while (waitpid(viewer, &waitStatus, 0) < 0)
  {
    if (errno != EINTR)
    {
      std::cerr << "PexoraLauncher: lost track of the viewer: " << std::strerror(errno)
                << std::endl;
      return EXIT_FAILURE;
    }
  }
  return statusFromWait(waitStatus);
}

} // namespace pexora
