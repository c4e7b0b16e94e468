#ifndef PEXORA_FRAME_MEMORY_H
#define PEXORA_FRAME_MEMORY_H

namespace pexora
{
// Keeps the memory that Mesa's software renderer frees after each pass in the
// process for the next one. Its working buffers for the large models run to
// some hundred megabytes a frame; by default glibc hands the freed top of the
// heap back to the kernel every time, and getting it back as fresh zeroed
// pages took about half of each depth-peeled frame. Process-wide; does
// nothing where the C library is not glibc.
void keepFrameMemory();
}

#endif
