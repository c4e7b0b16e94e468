/*
 * Keeps one atomic count in a mapped page and manages who owns it: a move hands the pointer on and
 * leaves null behind, so the destructor unmaps a page only for its last holder in this process.
 */
#include "SharedCounter.h"

#include <new>
#include <sys/mman.h>
#include <utility>

namespace pexora
{
// Shared between processes, the atomic must not hide a lock in either one.
static_assert(std::atomic<std::uint64_t>::is_always_lock_free,
  "a shared counter needs lock-free atomics");

SharedCounter SharedCounter::make()
{
  SharedCounter counter;
  void* page = mmap(nullptr, sizeof(std::atomic<std::uint64_t>), PROT_READ | PROT_WRITE,
    MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (page != MAP_FAILED)
  {
    counter.Value = new (page) std::atomic<std::uint64_t>(0);
  }
  return counter;
}

SharedCounter::~SharedCounter()
{
  if (this->Value)
  {
    munmap(this->Value, sizeof(std::atomic<std::uint64_t>));
  }
}

SharedCounter::SharedCounter(SharedCounter&& other) noexcept
  : Value(std::exchange(other.Value, nullptr))
{
}

SharedCounter& SharedCounter::operator=(SharedCounter&& other) noexcept
{
  if (this != &other)
  {
    // The old page moves to a local, whose destructor unmaps it at the end of this block.
    SharedCounter gone(std::move(*this));
    this->Value = std::exchange(other.Value, nullptr);
  }
  return *this;
}

std::uint64_t SharedCounter::value() const
{
  // Relaxed order is enough for a count read by itself: it orders no other memory.
  return this->Value ? this->Value->load(std::memory_order_relaxed) : 0;
}

void SharedCounter::reset()
{
  if (this->Value)
  {
    this->Value->store(0, std::memory_order_relaxed);
  }
}
}
