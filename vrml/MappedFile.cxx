/*
 * Both factories go through mapWith(), which leaves the descriptor to its caller; the object owns
 * the mapping alone and unmaps it with the size it was made with.
 */
#include "MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pexora
{
std::shared_ptr<const MappedFile> MappedFile::open(const std::string& path)
{
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
  {
    return nullptr;
  }
  struct stat status;
  std::shared_ptr<const MappedFile> file;
  // Directories, devices and pipes stop here, and so do empty files, since mmap() rejects a length
  // of zero.
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0)
  {
    file = mapWith(fd, static_cast<std::size_t>(status.st_size), PROT_READ);
  }
  // The mapping stays valid without its descriptor.
  close(fd);
  return file;
}

std::shared_ptr<const MappedFile> MappedFile::map(int fd, std::size_t size)
{
  return mapWith(fd, size, PROT_READ | PROT_WRITE);
}

std::shared_ptr<const MappedFile> MappedFile::mapWith(int fd, std::size_t size, int protection)
{
  void* data = mmap(nullptr, size, protection, MAP_PRIVATE, fd, 0);
  if (data == MAP_FAILED)
  {
    return nullptr;
  }
  // make_shared() could not reach the private constructor.
  return std::shared_ptr<const MappedFile>(new MappedFile(static_cast<char*>(data), size));
}

MappedFile::~MappedFile()
{
  munmap(this->Data, this->Size);
}

void MappedFile::readInOrder() const
{
  madvise(this->Data, this->Size, MADV_SEQUENTIAL);
}
}
