/*
 * Converts colours and numbers between memory and the dataset file's text without losing a bit.
 * Bytes become floats in fromByte() alone, and exactByte() tests its answer against that same
 * function, so a colour is written in hex only if colourFromHex() would give back identical
 * floats. Other colours go through floatText() part by part.
 */
#include "DatasetColour.h"

#include <array>
#include <charconv>
#include <cmath>

namespace pexora
{
namespace
{
std::optional<int> hexDigit(char c)
{
  if (c >= '0' && c <= '9')
  {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f')
  {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F')
  {
    return c - 'A' + 10;
  }
  return std::nullopt;
}

float fromByte(int byte)
{
  return static_cast<float>(byte / 255.0);
}

// The byte that gives the part back exactly, if any.
std::optional<int> exactByte(float part)
{
  const double scaled = std::round(double(part) * 255.0);
  // Written so that NaN fails as well, before the cast to int. For 0.7f the scaled value is about
  // 178.499997 and rounds to 178, but 178 / 255 is about 0.698, so there is no exact byte.
  if (!(scaled >= 0 && scaled <= 255) || fromByte(int(scaled)) != part)
  {
    return std::nullopt;
  }
  return int(scaled);
}

// TOML reads digits without a point or an exponent as an integer.
std::string asFloat(const char* begin, const char* end)
{
  std::string text(begin, end);
  // The "n" catches "inf" and "nan", which are TOML floats already and must not get a ".0".
  if (text.find_first_of(".eEn") == std::string::npos)
  {
    text += ".0";
  }
  return text;
}
}

std::optional<Colour> colourFromHex(std::string_view text)
{
  if (text.size() != 7 || text[0] != '#')
  {
    return std::nullopt;
  }
  std::array<float, 3> parts{};
  for (std::size_t p = 0; p < parts.size(); ++p)
  {
    const std::optional<int> high = hexDigit(text[1 + 2 * p]);
    const std::optional<int> low = hexDigit(text[2 + 2 * p]);
    if (!high || !low)
    {
      return std::nullopt;
    }
    parts[p] = fromByte(*high * 16 + *low);
  }
  return Colour{ parts[0], parts[1], parts[2] };
}

std::string colourText(const Colour& colour)
{
  const std::array<float, 3> parts = { colour.red, colour.green, colour.blue };
  std::string hex = "#";
  for (const float part : parts)
  {
    const std::optional<int> byte = exactByte(part);
    if (!byte)
    {
      // One part without an exact byte drops the hex built so far: 1.0, 0.7, 0.7 gives ff for red,
      // fails at green and is written as [1.0, 0.7, 0.7].
      return "[" + floatText(colour.red) + ", " + floatText(colour.green) + ", " + floatText(colour.blue) + "]";
    }
    constexpr const char digits[] = "0123456789abcdef";
    hex += digits[*byte / 16];
    hex += digits[*byte % 16];
  }
  return "\"" + hex + "\"";
}

std::string floatText(double value)
{
  std::array<char, 64> buffer{};
  // The shortest form of a double takes at most 24 characters, so 64 always suffice and the error
  // code needs no check.
  const std::to_chars_result written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return asFloat(buffer.data(), written.ptr);
}

std::string floatText(float value)
{
  std::array<char, 64> buffer{};
  const std::to_chars_result written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return asFloat(buffer.data(), written.ptr);
}
}
