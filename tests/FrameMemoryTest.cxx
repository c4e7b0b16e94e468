#include "FrameMemory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace
{
#if defined(__SANITIZE_ADDRESS__)
constexpr bool glibcHeap = false;
#elif defined(__GLIBC__)
constexpr bool glibcHeap = true;
#else
constexpr bool glibcHeap = false;
#endif

// Bytes of the main heap that the process holds from the kernel.
std::size_t heapHeld()
{
#if defined(__GLIBC__)
  return mallinfo2().arena;
#else
  return 0;
#endif
}

// What a frame of the software renderer does: many blocks below the mmap
// threshold, together far above glibc's default trim threshold, all freed.
std::size_t heapHeldAfterAFrame(std::size_t frameBytes)
{
  constexpr std::size_t block = 64 * 1024;
  std::vector<void*> blocks;
  for (std::size_t made = 0; made < frameBytes; made += block)
  {
    blocks.push_back(std::malloc(block));
  }
  for (auto it = blocks.rbegin(); it != blocks.rend(); ++it)
  {
    std::free(*it);
  }
  return heapHeld();
}

TEST(FrameMemory, FreedFrameBuffersStayInTheProcess)
{
  if (!glibcHeap)
  {
    GTEST_SKIP() << "only glibc's own heap gives its memory back";
  }
  constexpr std::size_t frameBytes = 96u << 20;
  const std::size_t before = heapHeld();
  pexora::keepFrameMemory();
  EXPECT_GE(heapHeldAfterAFrame(frameBytes), before + frameBytes)
    << "the freed top of the heap went back to the kernel";
  // The next frame reuses it rather than growing the heap again.
  const std::size_t held = heapHeld();
  EXPECT_EQ(heapHeldAfterAFrame(frameBytes), held);
}
}
