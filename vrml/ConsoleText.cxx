#include "ConsoleText.h"

namespace pexora
{
namespace
{
// Length of the valid UTF-8 sequence starting at `at`, or 0.
std::size_t utf8Length(const std::string& text, std::size_t at)
{
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead < 0xc2 ? 0 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : lead < 0xf5 ? 4 : 0;
  if (length == 0 || at + length > text.size())
  {
    return 0;
  }
  // U+0080 to U+009F are control codes too; some terminals take U+009B for
  // the start of an escape sequence.
  if (lead == 0xc2 && static_cast<unsigned char>(text[at + 1]) < 0xa0)
  {
    return 0;
  }
  for (std::size_t i = 1; i < length; ++i)
  {
    if ((static_cast<unsigned char>(text[at + i]) & 0xc0) != 0x80)
    {
      return 0;
    }
  }
  return length;
}
}

std::string consoleLine(const std::string& text)
{
  std::string line;
  line.reserve(text.size());
  for (std::size_t at = 0; at < text.size();)
  {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte >= 0x20 && byte < 0x7f)
    {
      line += text[at++];
      continue;
    }
    const std::size_t length = byte >= 0x80 ? utf8Length(text, at) : 0;
    if (length > 0)
    {
      line.append(text, at, length);
      at += length;
    }
    else
    {
      line += '?';
      ++at;
    }
  }
  return line;
}
}
