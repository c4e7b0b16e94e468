#ifndef PEXORA_SHARED_ARRAYS_H
#define PEXORA_SHARED_ARRAYS_H

#include "MappedFile.h"

#include <vtkSmartPointer.h>
#include <vtkTypeInt32Array.h>

#include <cstddef>
#include <cstdint>
#include <memory>

class vtkFloatArray;

namespace pexora
{
// VTK arrays over part of a mapped file; the mapping lives as long as the
// last array over it.
vtkSmartPointer<vtkFloatArray> wrapFloats(const std::shared_ptr<const MappedFile>& file,
  const float* values, std::int64_t tuples, int components);
vtkSmartPointer<vtkTypeInt32Array> wrapInts(
  const std::shared_ptr<const MappedFile>& file, const std::int32_t* values, std::int64_t count);
}

#endif
