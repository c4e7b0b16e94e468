#ifndef PEXORA_SPLIT_MIX_H
#define PEXORA_SPLIT_MIX_H

#include <cstdint>

namespace pexora
{
// A tiny generator of our own: the std distributions may give other numbers
// with another standard library, and the reference data must not change.
class SplitMix
{
public:
  explicit SplitMix(std::uint64_t seed)
    : State(seed)
  {
  }

  std::uint64_t next()
  {
    std::uint64_t z = (this->State += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }

  // Uniform in [0, 1).
  double uniform() { return static_cast<double>(this->next() >> 11) * 0x1.0p-53; }

  double uniform(double low, double high) { return low + (high - low) * this->uniform(); }

  // Bell-shaped with mean 0 and deviation 1, bounded by +-3.46: the sum of
  // four uniforms needs no library maths and has no far outliers.
  double bell()
  {
    const double sum = this->uniform() + this->uniform() + this->uniform() + this->uniform();
    return (sum - 2.0) * 1.7320508075688772;
  }

private:
  std::uint64_t State;
};
}

#endif
