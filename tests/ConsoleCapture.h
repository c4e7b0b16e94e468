/*
 * Swaps a stream's buffer for its own on construction and puts the old one back on destruction, so
 * the stream must outlive the capture.
 */
#ifndef PEXORA_CONSOLE_CAPTURE_H
#define PEXORA_CONSOLE_CAPTURE_H

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace pexora::test
{
// Collects what is written to a standard stream while it lives.
class ConsoleCapture
{
public:
  explicit ConsoleCapture(std::ostream& stream = std::cout)
    : Stream(stream)
    , Saved(stream.rdbuf(this->Buffer.rdbuf()))
  {
  }
  ~ConsoleCapture() { this->Stream.rdbuf(this->Saved); }
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

  std::vector<std::string> lines() const
  {
    std::vector<std::string> result;
    std::istringstream in(this->Buffer.str());
    // A final newline adds no empty line; text without one still counts as a line.
    for (std::string line; std::getline(in, line);)
    {
      result.push_back(line);
    }
    return result;
  }

private:
  // Declared before Saved, whose initialiser already uses it.
  std::ostringstream Buffer;
  std::ostream& Stream;
  std::streambuf* Saved;
};
}

#endif
