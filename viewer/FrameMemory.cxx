#include "FrameMemory.h"

// Any C library header says whether the C library is glibc.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pexora
{
namespace
{
// Above what one frame frees at a time, which grows with the models: 64 MiB
// still trimmed in every frame of the reference scene.
constexpr int trimThreshold = 1 << 30;
}

void keepFrameMemory()
{
#if defined(__GLIBC__)
  mallopt(M_TRIM_THRESHOLD, trimThreshold);
#endif
}
}
