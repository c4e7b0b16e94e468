/*
 * Shortens text quoted from a file, whole or word by word, without cutting a UTF-8 character.
 */
#include "QuotedText.h"

namespace pexora
{
namespace
{
bool continuationByte(char c)
{
  // Bytes of the form 10xxxxxx continue a character begun earlier.
  return (static_cast<unsigned char>(c) & 0xc0) == 0x80;
}

bool blank(char c)
{
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
}

std::string quotedText(std::string_view fileText)
{
  size_t characters = 0;
  for (size_t at = 0; at < fileText.size(); ++at)
  {
    if (continuationByte(fileText[at]))
    {
      continue;
    }
    // Reached only at a character's first byte, so exactly 40 characters pass unchanged and a 41st
    // brings the dots.
    if (characters == longestQuote)
    {
      return std::string(fileText.substr(0, at)) + "...";
    }
    ++characters;
  }
  return std::string(fileText);
}

std::string quotedWords(std::string_view message)
{
  std::string quoted;
  quoted.reserve(message.size());
  size_t at = 0;
  while (at < message.size())
  {
    size_t end = at;
    const bool word = !blank(message[at]);
    while (end < message.size() && blank(message[end]) != word)
    {
      ++end;
    }
    const std::string_view part = message.substr(at, end - at);
    // Blanks are copied unshortened, keeping the message's spacing.
    quoted += word ? quotedText(part) : std::string(part);
    at = end;
  }
  return quoted;
}
}
