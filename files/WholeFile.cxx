/*
 * Writes a file under a temporary name and moves it onto its target in one step. newName() or
 * ownName() creates the temporary, the caller writes to it, and commit() closes and renames it. A
 * non-empty Temporary means there is a file on disk that this object must remove, which release()
 * does for the destructor and for move assignment. Failures are kept as text in Problem, not
 * thrown.
 */
#include "WholeFile.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace pexora
{
namespace
{
namespace fs = std::filesystem;

constexpr char nameLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t letterCount = sizeof nameLetters - 1;
constexpr char placeholders[] = "XXXXXX";
constexpr std::size_t randomLetters = sizeof placeholders - 1;
// Names already taken are tried again with other letters; this many
// collisions in a row mean the folder is flooded, not unlucky.
constexpr int newNameTries = 100;

// O_EXCL makes a taken name fail with EEXIST, so no existing file is opened. open() takes the
// umask off the mode: 0666 under umask 022 gives 0644, and fchmod() puts back 0666 for an exact
// mode.
int createExclusive(const std::string& path, FileMode mode)
{
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode.bits);
  if (fd >= 0 && !mode.lessUmask)
  {
    // Not checked: some file systems keep no mode, and the file is still
    // written.
    fchmod(fd, mode.bits);
  }
  return fd;
}
}

WholeFile::WholeFile(const std::string& target)
  : Target(target)
{
}

WholeFile WholeFile::newName(const std::string& target, FileMode mode, const std::string& ending)
{
  WholeFile file(target);
  const std::string pattern = newNamePattern(target, ending);
  // Counted from the end, so an X in the target's name stays: in "out/.a.png.XXXXXX.mp4" it is 21
  // - 4 - 6 = 11.
  const std::size_t first = pattern.size() - ending.size() - randomLetters;
  std::random_device random;
  // Starts as a collision so that the loop is entered; any other error ends it at once.
  int error = EEXIST;
  for (int attempt = 0; attempt < newNameTries && error == EEXIST; ++attempt)
  {
    std::string name = pattern;
    // Six letters out of 62 give about 5.7e10 names, more than one 32-bit draw can reach, hence
    // two.
    std::uint64_t bits = (static_cast<std::uint64_t>(random()) << 32) ^ random();
    for (std::size_t k = 0; k < randomLetters; ++k, bits /= letterCount)
    {
      name[first + k] = nameLetters[bits % letterCount];
    }
    file.Descriptor = createExclusive(name, mode);
    if (file.Descriptor >= 0)
    {
      file.Temporary = name;
      return file;
    }
    error = errno;
  }
  file.Problem = std::strerror(error);
  return file;
}

std::string WholeFile::newNamePattern(const std::string& target, const std::string& ending)
{
  const fs::path path(target);
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  return (folder / ("." + path.filename().string() + "." + placeholders + ending)).string();
}

WholeFile WholeFile::ownName(const std::string& target, FileMode mode, const std::string& ending)
{
  WholeFile file(target);
  const std::string name = target + ending;
  file.Descriptor = createExclusive(name, mode);
  if (file.Descriptor < 0 && errno == EEXIST)
  {
    unlink(name.c_str());
    file.Descriptor = createExclusive(name, mode);
  }
  if (file.Descriptor < 0)
  {
    file.Problem = std::strerror(errno);
    return file;
  }
  // Set only once the file is ours, or release() would delete somebody else's.
  file.Temporary = name;
  return file;
}

WholeFile::~WholeFile()
{
  this->release();
}

// The source must end up with no descriptor and an empty Temporary, or its destructor would remove
// the file; a plain string move does not promise emptiness.
WholeFile::WholeFile(WholeFile&& other) noexcept
  : Target(std::move(other.Target))
  , Temporary(std::exchange(other.Temporary, std::string()))
  , Problem(std::move(other.Problem))
  , Descriptor(std::exchange(other.Descriptor, -1))
{
}

WholeFile& WholeFile::operator=(WholeFile&& other) noexcept
{
  if (this != &other)
  {
    this->release();
    this->Target = std::move(other.Target);
    this->Temporary = std::exchange(other.Temporary, std::string());
    this->Problem = std::move(other.Problem);
    this->Descriptor = std::exchange(other.Descriptor, -1);
  }
  return *this;
}

void WholeFile::release()
{
  if (this->Descriptor >= 0)
  {
    ::close(this->Descriptor);
    this->Descriptor = -1;
  }
  if (!this->Temporary.empty())
  {
    unlink(this->Temporary.c_str());
    this->Temporary.clear();
  }
}

bool WholeFile::close()
{
  if (this->Descriptor < 0)
  {
    return true;
  }
  const int closed = ::close(std::exchange(this->Descriptor, -1));
  if (closed != 0)
  {
    this->Problem = std::strerror(errno);
    return false;
  }
  return true;
}

bool WholeFile::commit()
{
  if (this->Temporary.empty())
  {
    // Keeps the reason creation failed, if there is one.
    if (this->Problem.empty())
    {
      this->Problem = "there is no temporary file to commit";
    }
    return false;
  }
  if (!this->close())
  {
    return false;
  }
  if (rename(this->Temporary.c_str(), this->Target.c_str()) != 0)
  {
    this->Problem = std::strerror(errno);
    return false;
  }
  // The name is free again and another writer may take it, so release() must not unlink it.
  this->Temporary.clear();
  return true;
}
}
