#ifndef PEXORA_MUTATIONS_H
#define PEXORA_MUTATIONS_H

#include <algorithm>
#include <array>
#include <random>
#include <string>

namespace pexora::test
{
// The mutants of tests/data/mutation_base.wrl that the loading tests read.
constexpr unsigned mutationSeed = 20261216;
constexpr int mutantCount = 300;

// One to three random edits of the kinds that real damage and odd exporters
// make: cut, doubled or overwritten stretches, stray tokens, an early end.
inline std::string mutate(std::string text, std::mt19937& random)
{
  static const std::array<const char*, 14> tokens = { "-1", "[", "]", "{", "}", ",", "\t", "\n",
    "1e39", "nan", "-2147483649", "DEF A", "USE A", "PROTO P [ field SFFloat f 1 ] { }" };
  std::uniform_int_distribution<int> edits(1, 3);
  const int editCount = edits(random);
  for (int edit = 0; edit < editCount && !text.empty(); ++edit)
  {
    std::uniform_int_distribution<size_t> at(0, text.size() - 1);
    const size_t from = at(random);
    const size_t length = std::min<size_t>(text.size() - from, 1 + random() % 24);
    switch (random() % 5)
    {
      case 0:
        text.erase(from, length);
        break;
      case 1:
        text.insert(from, text.substr(from, length));
        break;
      case 2:
        for (size_t i = from; i < from + length; ++i)
        {
          text[i] = static_cast<char>(random() % 256);
        }
        break;
      case 3:
        text.insert(from, std::string(" ") + tokens[random() % tokens.size()] + " ");
        break;
      default:
        text.resize(from);
        break;
    }
  }
  return text;
}

}

#endif
