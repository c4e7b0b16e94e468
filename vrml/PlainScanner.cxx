#include "PlainScanner.h"

#include <charconv>
#include <cstdlib>
#include <string>

namespace pexora::vrml
{
namespace
{
// Longer tokens are left to the importer, whose scanner's buffers were not
// tried with them.
constexpr std::ptrdiff_t longestToken = 64;
constexpr std::ptrdiff_t longestString = 4096;
// How often the scanner says how far it has come: often enough for a line
// redrawn four times a second, rarely enough to cost nothing.
constexpr std::ptrdiff_t bytesReadStep = 4 << 20;

bool isDigit(char c)
{
  return c >= '0' && c <= '9';
}

bool isNameStart(char c)
{
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// What may follow a number: the importer's parser takes "5." or "1x" for
// something else, and tabs crash it.
bool endsNumber(const char* at, const char* end)
{
  return at == end || *at == ' ' || *at == '\n' || *at == ',' || *at == ']' || *at == '}' ||
    *at == '#';
}
}

PlainScanner::PlainScanner(std::string_view text, std::atomic<std::uint64_t>* bytesRead)
  : At(text.data())
  , Start(text.data())
  , End(text.data() + text.size())
  , BytesRead(bytesRead)
  , NextMark(bytesRead ? text.data() : this->End)
{
}

bool PlainScanner::startsWithLine(std::string_view header) const
{
  const std::string_view text(this->At, static_cast<size_t>(this->End - this->At));
  return text.substr(0, header.size()) == header &&
    (text.size() == header.size() || text[header.size()] == '\n' || text[header.size()] == ' ');
}

bool PlainScanner::skip()
{
  return this->skipBlanks();
}

// The importer crashes on a tuple split over lines and on tabs; it takes
// commas only between the elements of a list.
inline bool PlainScanner::skipBlanks()
{
  while (this->At < this->End)
  {
    const char c = *this->At;
    if (c == ' ')
    {
      ++this->At;
    }
    else if (c == '\n' && this->LineBreaks)
    {
      ++this->At;
    }
    else if (c == ',' && this->Commas)
    {
      ++this->At;
    }
    else if (c == '#' && this->LineBreaks)
    {
      while (this->At < this->End && *this->At != '\n')
      {
        const auto byte = static_cast<unsigned char>(*this->At++);
        if (byte < 0x20 || byte == 0x7f)
        {
          return false;
        }
      }
    }
    else
    {
      return c != '\n' && c != ',' && c != '#';
    }
  }
  return true;
}

void PlainScanner::mark()
{
  if (this->BytesRead)
  {
    this->BytesRead->store(
      static_cast<std::uint64_t>(this->At - this->Start), std::memory_order_relaxed);
    this->NextMark = this->End - this->At > bytesReadStep ? this->At + bytesReadStep : this->End;
  }
}

bool PlainScanner::peek(char c)
{
  return this->skipBlanks() && this->At < this->End && *this->At == c;
}

bool PlainScanner::expect(char c)
{
  if (!this->peek(c))
  {
    return false;
  }
  ++this->At;
  return true;
}

bool PlainScanner::name(std::string_view& word)
{
  if (!this->skipBlanks() || this->At == this->End || !isNameStart(*this->At))
  {
    return false;
  }
  const char* start = this->At;
  while (this->At < this->End && (isNameStart(*this->At) || isDigit(*this->At)))
  {
    ++this->At;
  }
  word = std::string_view(start, static_cast<size_t>(this->At - start));
  return this->At - start <= longestToken;
}

bool PlainScanner::word(std::string_view expected)
{
  std::string_view word;
  return this->name(word) && word == expected;
}

// -?(digits(.digits)?|.digits)([eE][+-]?digits)?: the importer's numbers.
inline bool PlainScanner::number(double& value)
{
  if (!this->skipBlanks())
  {
    return false;
  }
  const char* p = this->At;
  const char* const end = this->End;
  p += p < end && *p == '-' ? 1 : 0;
  const char* digits = p;
  while (p < end && isDigit(*p))
  {
    ++p;
  }
  const bool whole = p > digits;
  if (p < end && *p == '.')
  {
    const char* fraction = ++p;
    while (p < end && isDigit(*p))
    {
      ++p;
    }
    if (p == fraction)
    {
      return false;
    }
  }
  else if (!whole)
  {
    return false;
  }
  if (p < end && (*p == 'e' || *p == 'E'))
  {
    ++p;
    p += p < end && (*p == '+' || *p == '-') ? 1 : 0;
    const char* exponent = p;
    while (p < end && isDigit(*p))
    {
      ++p;
    }
    if (p == exponent)
    {
      return false;
    }
  }
  if (!endsNumber(p, end) || p - this->At > longestToken)
  {
    return false;
  }
  const std::from_chars_result read = std::from_chars(this->At, p, value);
  if (read.ec == std::errc::result_out_of_range)
  {
    // As the importer reads it: infinity past the largest double, zero
    // below the smallest.
    value = std::strtod(std::string(this->At, p).c_str(), nullptr);
  }
  else if (read.ec != std::errc() || read.ptr != p)
  {
    return false;
  }
  this->At = p;
  return true;
}

// -?digits within 32 bits: past them the importer's ids wrap, and such a
// file goes to the importer.
inline bool PlainScanner::integer(std::int32_t& value)
{
  if (!this->skipBlanks())
  {
    return false;
  }
  const bool negative = this->At < this->End && *this->At == '-';
  const char* p = this->At + (negative ? 1 : 0);
  const char* digits = p;
  std::uint64_t magnitude = 0;
  while (p < this->End && isDigit(*p) && p - digits < 11)
  {
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(*p - '0');
    ++p;
  }
  const std::uint64_t largest = negative ? 2147483648u : 2147483647u;
  if (p == digits || !endsNumber(p, this->End) || magnitude > largest)
  {
    return false;
  }
  value = static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                             : static_cast<std::int64_t>(magnitude));
  this->At = p;
  return true;
}

bool PlainScanner::string()
{
  if (!this->expect('"'))
  {
    return false;
  }
  const char* start = this->At;
  while (this->At < this->End && *this->At != '"' && this->At - start <= longestString)
  {
    const auto byte = static_cast<unsigned char>(*this->At);
    if (byte < 0x20 || byte == 0x7f || (byte == '\\' && this->End - this->At < 2))
    {
      return false;
    }
    this->At += byte == '\\' ? 2 : 1;
  }
  if (this->At >= this->End || *this->At != '"')
  {
    return false;
  }
  ++this->At;
  return true;
}

bool PlainScanner::tuple(int count, std::vector<float>* out)
{
  return this->numbers(count, out);
}

inline bool PlainScanner::numbers(int count, std::vector<float>* out)
{
  for (int i = 0; i < count; ++i)
  {
    double value = 0.0;
    if (!this->number(value))
    {
      return false;
    }
    if (out)
    {
      out->push_back(static_cast<float>(value));
    }
    this->LineBreaks = false;
  }
  this->LineBreaks = true;
  return true;
}

// Commas and line breaks stand between elements only.
template <typename Element>
bool PlainScanner::list(Element element)
{
  if (!this->expect('['))
  {
    return false;
  }
  this->Commas = true;
  while (this->skipBlanks() && this->At < this->End)
  {
    // Lists hold nearly all of a large file's bytes.
    if (this->At >= this->NextMark)
    {
      this->mark();
    }
    if (*this->At == ']')
    {
      ++this->At;
      this->Commas = false;
      return true;
    }
    this->Commas = false;
    if (!element())
    {
      return false;
    }
    this->Commas = true;
  }
  return false;
}

bool PlainScanner::tuples(int count, std::vector<float>* out)
{
  return this->list([&] { return this->numbers(count, out); });
}

bool PlainScanner::integers(std::vector<std::int32_t>& out)
{
  return this->list([&] {
    std::int32_t value = 0;
    if (!this->integer(value))
    {
      return false;
    }
    out.push_back(value);
    return true;
  });
}

bool PlainScanner::strings()
{
  return this->list([&] { return this->string(); });
}
}
