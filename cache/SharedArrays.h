#ifndef PEXORA_SHARED_ARRAYS_H
#define PEXORA_SHARED_ARRAYS_H

#include <vtkSmartPointer.h>
#include <vtkTypeInt32Array.h>

#include <cstddef>
#include <cstdint>
#include <memory>

class vtkFloatArray;

namespace pexora
{
// A file mapped into memory, private to this process: pages come from the
// page cache or the worker's shared memory without a copy, and a write by VTK
// would only touch a private copy of its page.
class MappedFile
{
public:
  static std::shared_ptr<const MappedFile> map(int fd, std::size_t size);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  const char* data() const { return Data; }
  std::size_t size() const { return Size; }

private:
  MappedFile(char* data, std::size_t size)
    : Data(data)
    , Size(size)
  {
  }
  char* Data;
  std::size_t Size;
};

// VTK arrays over part of a mapped file; the mapping lives as long as the
// last array over it.
vtkSmartPointer<vtkFloatArray> wrapFloats(const std::shared_ptr<const MappedFile>& file,
  const float* values, std::int64_t tuples, int components);
vtkSmartPointer<vtkTypeInt32Array> wrapInts(
  const std::shared_ptr<const MappedFile>& file, const std::int32_t* values, std::int64_t count);
}

#endif
