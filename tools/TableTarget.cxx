#include "TableTarget.h"

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

namespace pexora
{
namespace
{
namespace fs = std::filesystem;

// What the signal handler may touch: plain memory, filled before it can run.
constexpr std::size_t watchedChildren = 4096;
volatile pid_t children[watchedChildren];
char temporaryPath[PATH_MAX + 1];
volatile sig_atomic_t haveTemporary = 0;

extern "C" void stopEverything(int signal)
{
  if (haveTemporary)
  {
    unlink(temporaryPath);
  }
  for (std::size_t k = 0; k < watchedChildren; ++k)
  {
    if (children[k] > 0)
    {
      kill(children[k], SIGTERM);
    }
  }
  // Ends as that signal would have, so the caller sees why.
  std::signal(signal, SIG_DFL);
  raise(signal);
}

mode_t currentUmask()
{
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}
}

TableTarget::TableTarget(const std::string& path)
  : Path(path)
{
  if (path.empty())
  {
    return;
  }
  const fs::path target(path);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX.part")).string();
  if (pattern.size() > PATH_MAX)
  {
    this->Problem = "Cannot write " + path + ": the name is too long";
    return;
  }
  const int fd = mkstemps(pattern.data(), 5);
  if (fd < 0)
  {
    this->Problem = "Cannot write " + path + ": " + std::strerror(errno);
    return;
  }
  // mkstemp makes it private; a table is as readable as any new file.
  fchmod(fd, 0666 & ~currentUmask());
  close(fd);
  this->Temporary = pattern;
  std::memcpy(temporaryPath, pattern.c_str(), pattern.size() + 1);
  haveTemporary = 1;
  this->File = std::make_unique<std::ofstream>(pattern, std::ios::binary | std::ios::trunc);
  if (!*this->File)
  {
    this->Problem = "Cannot write " + path + ": " + std::strerror(errno);
  }
}

TableTarget::~TableTarget()
{
  if (!this->Temporary.empty())
  {
    haveTemporary = 0;
    this->File.reset();
    unlink(this->Temporary.c_str());
  }
}

std::ostream& TableTarget::out()
{
  return this->File ? *this->File : std::cout;
}

bool TableTarget::finish()
{
  if (!this->File)
  {
    std::cout.flush();
    return static_cast<bool>(std::cout);
  }
  this->File->flush();
  bool written = static_cast<bool>(*this->File);
  this->File->close();
  written = written && !this->File->fail();
  // On disk before it carries the name: another node of a cluster may read
  // it as soon as the rename is seen.
  const int fd = open(this->Temporary.c_str(), O_RDONLY);
  if (fd >= 0)
  {
    written = fsync(fd) == 0 && written;
    close(fd);
  }
  if (!written || rename(this->Temporary.c_str(), this->Path.c_str()) != 0)
  {
    std::cerr << "Cannot write " << this->Path << ": " << std::strerror(errno) << std::endl;
    return false;
  }
  haveTemporary = 0;
  this->Temporary.clear();
  return true;
}

bool watchChild(pid_t pid)
{
  for (std::size_t k = 0; k < watchedChildren; ++k)
  {
    if (children[k] == 0)
    {
      children[k] = pid;
      return true;
    }
  }
  return false;
}

void forgetChild(pid_t pid)
{
  for (std::size_t k = 0; k < watchedChildren; ++k)
  {
    if (children[k] == pid)
    {
      children[k] = 0;
    }
  }
}

void cleanUpOnStopSignals()
{
  struct sigaction action = {};
  action.sa_handler = stopEverything;
  sigemptyset(&action.sa_mask);
  for (int signal : { SIGTERM, SIGINT, SIGHUP })
  {
    sigaction(signal, &action, nullptr);
  }
}
}
