/*
 * Sends figures as text lines to the inherited descriptor; the number overloads format their value
 * and end in the string overload.
 */
#include "FigureSink.h"

#include "Clock.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace bench
{

void FigureSink::put(const std::string& key, const std::string& value)
{
  // One write per line: the parent reads lines, never half of one.
  const std::string line = key + " " + value + "\n";
  const char* data = line.data();
  size_t left = line.size();
  while (left > 0)
  {
    const ssize_t written = write(figureDescriptor, data, left);
    if (written < 0 && errno == EINTR)
    {
      continue;
    }
    // Gives up without a word, for example when descriptor 3 is not open, so the program itself
    // goes on.
    if (written <= 0)
    {
      return;
    }
    // A short write moves on by what was taken, and the loop sends the rest.
    data += written;
    left -= static_cast<size_t>(written);
  }
}

void FigureSink::put(const std::string& key, std::int64_t value)
{
  this->put(key, std::to_string(value));
}

void FigureSink::put(const std::string& key, double value)
{
  char text[64];
  // Six significant digits: 1234567.0 becomes 1.23457e+06, so timestamps go through the integer
  // overload.
  std::snprintf(text, sizeof text, "%.6g", value);
  this->put(key, std::string(text));
}

void FigureSink::putTimestamp(const std::string& key)
{
  this->put(key, monotonicNanoseconds());
}
}
