#ifndef PEXORA_SHARED_COUNTER_H
#define PEXORA_SHARED_COUNTER_H

#include <atomic>
#include <cstdint>

namespace pexora
{
// A count that a worker process raises and the viewer reads while the worker
// runs: one atomic in an anonymous shared page, made before the fork so that
// both processes hold it. Move-only; the page goes with the last owner in
// each process. Without a page (none could be mapped) it reads zero.
class SharedCounter
{
public:
  SharedCounter() = default;
  static SharedCounter make();
  ~SharedCounter();
  SharedCounter(SharedCounter&& other) noexcept;
  SharedCounter& operator=(SharedCounter&& other) noexcept;
  SharedCounter(const SharedCounter&) = delete;
  SharedCounter& operator=(const SharedCounter&) = delete;

  // What the other process writes to; null without a page.
  std::atomic<std::uint64_t>* get() const { return this->Value; }
  std::uint64_t value() const;
  void reset();

private:
  std::atomic<std::uint64_t>* Value = nullptr;
};
}

#endif
