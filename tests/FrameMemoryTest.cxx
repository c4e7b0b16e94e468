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

// Bytes of the heap held at a frame's peak, with all its buffers in use, and
// after they are freed.
struct HeapHeld
{
  std::size_t atPeak;
  std::size_t after;
};

// What a frame of the software renderer does: many blocks below the mmap
// threshold, together far above glibc's default trim threshold, all freed.
// Where the frame's blocks lie in the heap depends on what the process freed
// before, so what is compared is the heap at the frame's peak and after it,
// never the heap before the frame.
HeapHeld heapHeldOverAFrame(std::size_t frameBytes)
{
  constexpr std::size_t block = 64 * 1024;
  std::vector<void*> blocks;
  for (std::size_t made = 0; made < frameBytes; made += block)
  {
    blocks.push_back(std::malloc(block));
  }
  const std::size_t atPeak = heapHeld();
  for (auto it = blocks.rbegin(); it != blocks.rend(); ++it)
  {
    std::free(*it);
  }
  return { atPeak, heapHeld() };
}

TEST(FrameMemory, FreedFrameBuffersStayInTheProcess)
{
  if (!glibcHeap)
  {
    GTEST_SKIP() << "only glibc's own heap gives its memory back";
  }
  constexpr std::size_t frameBytes = 96u << 20;
  pexora::keepFrameMemory();
  const HeapHeld first = heapHeldOverAFrame(frameBytes);
  ASSERT_GE(first.atPeak, frameBytes) << "the frame's blocks did not come from the heap";
  EXPECT_GE(first.after, first.atPeak) << "the freed top of the heap went back to the kernel";
  // The next frame reuses it rather than growing the heap again.
  const HeapHeld second = heapHeldOverAFrame(frameBytes);
  EXPECT_LE(second.atPeak, first.after);
  EXPECT_GE(second.after, second.atPeak);
}
}
