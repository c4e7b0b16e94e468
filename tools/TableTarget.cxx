#include "TableTarget.h"

#include "WholeFile.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>
#include <unistd.h>

namespace pexora
{
namespace
{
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
}

TableTarget::TableTarget(const std::string& path)
  : Path(path)
{
  if (path.empty())
  {
    return;
  }
  // The handler removes the temporary by a copy of its name.
  if (WholeFile::newNamePattern(path, ".part").size() > PATH_MAX)
  {
    this->Problem = "Cannot write " + path + ": the name is too long";
    return;
  }
  // A table is as readable as any new file.
  this->Whole = std::make_unique<WholeFile>(WholeFile::newName(path, FileMode::asNewFile(0666), ".part"));
  if (!this->Whole->problem().empty())
  {
    this->Problem = "Cannot write " + path + ": " + this->Whole->problem();
    return;
  }
  const std::string& temporary = this->Whole->temporary();
  std::memcpy(temporaryPath, temporary.c_str(), temporary.size() + 1);
  haveTemporary = 1;
  this->File = std::make_unique<std::ofstream>(temporary, std::ios::binary | std::ios::trunc);
  if (!*this->File)
  {
    this->Problem = "Cannot write " + path + ": " + std::strerror(errno);
  }
}

TableTarget::~TableTarget()
{
  if (this->Whole)
  {
    haveTemporary = 0;
    this->File.reset();
    this->Whole.reset();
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
  written = fsync(this->Whole->fd()) == 0 && written;
  if (!written)
  {
    std::cerr << "Cannot write " << this->Path << ": " << std::strerror(errno) << std::endl;
    return false;
  }
  if (!this->Whole->commit())
  {
    std::cerr << "Cannot write " << this->Path << ": " << this->Whole->problem() << std::endl;
    return false;
  }
  haveTemporary = 0;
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
