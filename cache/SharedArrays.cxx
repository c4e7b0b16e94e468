/*
 * Hands VTK arrays that point straight into a mapped file and ties the mapping's lifetime to
 * theirs. wrap() records a shared reference under the array's address, and release(), called by
 * VTK with that address, drops it again. The table is shared by all arrays, so a mutex guards it.
 */
#include "SharedArrays.h"

#include <vtkFloatArray.h>

#include <map>
#include <mutex>

namespace pexora
{
namespace
{
// VTK frees a user-defined array through a plain function that gets only the
// array's pointer: this table finds the mapping that the pointer keeps alive.
std::mutex keptMutex;
std::map<const void*, std::shared_ptr<const MappedFile>>& keptMappings()
{
  static std::map<const void*, std::shared_ptr<const MappedFile>> kept;
  return kept;
}

void keep(const void* values, const std::shared_ptr<const MappedFile>& file)
{
  std::lock_guard<std::mutex> lock(keptMutex);
  keptMappings()[values] = file;
}

void release(void* values)
{
  // Declared outside the locked block, so that if this is the last reference, the mapping is
  // released after the mutex is.
  std::shared_ptr<const MappedFile> last;
  {
    std::lock_guard<std::mutex> lock(keptMutex);
    auto found = keptMappings().find(values);
    if (found == keptMappings().end())
    {
      return;
    }
    last = std::move(found->second);
    keptMappings().erase(found);
  }
}

template <typename ArrayType, typename Value>
vtkSmartPointer<ArrayType> wrap(const std::shared_ptr<const MappedFile>& file, const Value* values,
  std::int64_t tuples, int components)
{
  auto array = vtkSmartPointer<ArrayType>::New();
  array->SetNumberOfComponents(components);
  // An empty array has no values to keep mapped, so it gets no table entry.
  if (tuples == 0)
  {
    return array;
  }
  keep(values, file);
  // The size counts values, not tuples: 4 points of 3 components give 12. The 0 leaves freeing to
  // VTK, which would call free() on mapped memory without the function set next.
  array->SetArray(const_cast<Value*>(values), static_cast<vtkIdType>(tuples * components), 0,
    ArrayType::VTK_DATA_ARRAY_USER_DEFINED);
  array->SetArrayFreeFunction(release);
  return array;
}
}

vtkSmartPointer<vtkFloatArray> wrapFloats(const std::shared_ptr<const MappedFile>& file,
  const float* values, std::int64_t tuples, int components)
{
  return wrap<vtkFloatArray>(file, values, tuples, components);
}

vtkSmartPointer<vtkTypeInt32Array> wrapInts(
  const std::shared_ptr<const MappedFile>& file, const std::int32_t* values, std::int64_t count)
{
  return wrap<vtkTypeInt32Array>(file, values, count, 1);
}
}
