#ifndef PEXORA_MAPPED_FILE_H
#define PEXORA_MAPPED_FILE_H

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace pexora
{
// A file mapped into memory, private to this process: pages come from the
// page cache or a worker's shared memory without a copy, and a write would
// only touch a private copy of its page. Unmapped with its last owner.
class MappedFile
{
public:
  // The whole of a regular, non-empty file, read-only; null when it cannot
  // be opened or mapped. Never blocks on a pipe.
  static std::shared_ptr<const MappedFile> open(const std::string& path);
  // The first `size` bytes of an open file, writable (VTK may write to arrays
  // over them); null when they cannot be mapped.
  static std::shared_ptr<const MappedFile> map(int fd, std::size_t size);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  const char* data() const { return this->Data; }
  std::size_t size() const { return this->Size; }
  std::string_view text() const { return std::string_view(this->Data, this->Size); }
  // Tells the kernel that the file is read once from start to end.
  void readInOrder() const;

private:
  MappedFile(char* data, std::size_t size)
    : Data(data)
    , Size(size)
  {
  }
  static std::shared_ptr<const MappedFile> mapWith(int fd, std::size_t size, int protection);

  char* Data;
  std::size_t Size;
};
}

#endif
