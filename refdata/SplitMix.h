#ifndef PEXORA_REFDATA_SPLITMIX_H
#define PEXORA_REFDATA_SPLITMIX_H

#include <cstdint>

// A tiny generator of our own: the std distributions may give other numbers
// with another standard library, and the reference data must not change.
class SplitMix
{
public:
  explicit SplitMix(std::uint64_t seed)
    : State(seed)
  {
  }

  std::uint64_t Next()
  {
    std::uint64_t z = (this->State += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }

  // Uniform in [0, 1).
  double Uniform() { return static_cast<double>(this->Next() >> 11) * 0x1.0p-53; }

  double Uniform(double low, double high) { return low + (high - low) * this->Uniform(); }

  // Bell-shaped with mean 0 and deviation 1, bounded by +-3.46: the sum of
  // four uniforms needs no library maths and has no far outliers.
  double Bell()
  {
    const double sum = this->Uniform() + this->Uniform() + this->Uniform() + this->Uniform();
    return (sum - 2.0) * 1.7320508075688772;
  }

private:
  std::uint64_t State;
};

#endif
