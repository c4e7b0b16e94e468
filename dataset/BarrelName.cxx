#include "BarrelName.h"

#include <cctype>
#include <string>

namespace pexora
{
namespace
{
// Written before the place, matched in any case; the longer spellings
// first, so that "barrel_" is not taken for "barrel".
constexpr std::string_view prefixes[] = { "ssp-bfd-", "ssp-bfd_", "barrel_", "barrel-", "barrel ", "barrel" };

// Allen's layers of a barrel, written after its place.
constexpr std::string_view layerSuffixes[] = { "-1", "-2/3", "-4", "-5", "-6a", "-6b" };

struct StraddlerSpelling
{
  std::string_view name; // matched in any case
  int straddler;
};

constexpr StraddlerSpelling straddlerSpellings[] = {
  { "alpha", 1 },
  { "beta", 2 },
  { "gamma", 3 },
  { "delta", 4 },
  { "\xce\xb1", 1 }, // α
  { "\xce\xb2", 2 }, // β
  { "\xce\xb3", 3 }, // γ
  { "\xce\xb4", 4 }, // δ
  { "\xce\x91", 1 }, // Α
  { "\xce\x92", 2 }, // Β
  { "\xce\x93", 3 }, // Γ
  { "\xce\x94", 4 }, // Δ
  // The reference data's two-letter names.
  { "be", 2 },
  { "ga", 3 },
  { "de", 4 },
};

std::string lowered(std::string_view text)
{
  std::string lower(text);
  for (char& c : lower)
  {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return lower;
}

bool startsWith(std::string_view text, std::string_view start)
{
  return text.substr(0, start.size()) == start;
}

bool endsWith(std::string_view text, std::string_view end)
{
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}
}

std::optional<BarrelPlace> barrelPlace(std::string_view name)
{
  const std::string lower = lowered(name);
  std::string_view rest = lower;
  for (const std::string_view prefix : prefixes)
  {
    if (startsWith(rest, prefix))
    {
      rest.remove_prefix(prefix.size());
      break;
    }
  }
  for (const std::string_view suffix : layerSuffixes)
  {
    if (rest.size() > suffix.size() && endsWith(rest, suffix))
    {
      rest.remove_suffix(suffix.size());
      break;
    }
  }
  for (const StraddlerSpelling& spelling : straddlerSpellings)
  {
    if (rest == spelling.name)
    {
      BarrelPlace place;
      place.straddler = spelling.straddler;
      return place;
    }
  }
  // One row letter and one arc digit: arcs run from 1 to 9.
  if (rest.size() == 2 && rest[0] >= 'a' && rest[0] <= 'e' && rest[1] >= '1' && rest[1] <= '9')
  {
    BarrelPlace place;
    place.row = static_cast<char>(std::toupper(static_cast<unsigned char>(rest[0])));
    place.arc = rest[1] - '0';
    return place;
  }
  return std::nullopt;
}
}
