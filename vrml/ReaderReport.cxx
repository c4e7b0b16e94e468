/*
 * Picks the first message out of what a VTK reader printed and trims it into a short reason.
 * Colour codes are removed first, then the text is taken line by line until one yields a message.
 * A flag carried between lines marks that the previous one only named a source place, so that the
 * next is taken as the message.
 */
#include "ReaderReport.h"

#include <cctype>

namespace pexora
{
namespace
{
constexpr std::size_t longestMessage = 160;

std::string_view trimmed(std::string_view text)
{
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
  {
    text.remove_prefix(1);
  }
  while (!text.empty() && (std::isspace(static_cast<unsigned char>(text.back())) || text.back() == '.'))
  {
    text.remove_suffix(1);
  }
  return text;
}

// VTK colours its log lines: ESC [ parameters final-byte.
std::string withoutEscapes(std::string_view text)
{
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i)
  {
    if (text[i] != '\x1b')
    {
      plain += text[i];
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == '[')
    {
      // Starts after the '[' because that character itself lies in the final-byte range. The loop
      // stops on the final byte and the outer ++i steps over it, so "ESC[31m" vanishes whole.
      for (i += 2; i < text.size() && !(text[i] >= '@' && text[i] <= '~'); ++i)
      {
      }
    }
  }
  return plain;
}

bool startsWith(std::string_view text, std::string_view start)
{
  return text.substr(0, start.size()) == start;
}

// The message of one line, or empty: VTK's logger writes
// "... vtkPLYReader.cxx:98 ERR| vtkPLYReader (0x55d0): message", an error
// event's text "ERROR: In <file>, line <n>" and on the next line
// "vtkPLYReader (0x55d0): message" (`afterPlace`), or the message alone.
std::string_view message(std::string_view line, bool& afterPlace)
{
  // The flag holds for one line only, even when that line is blank.
  const bool placed = afterPlace;
  afterPlace = false;
  bool logged = false;
  for (const std::string_view level : { "ERR| ", "WARN| " })
  {
    const std::size_t at = line.find(level);
    if (at != std::string_view::npos)
    {
      line.remove_prefix(at + level.size());
      logged = true;
      break;
    }
  }
  line = trimmed(line);
  const std::size_t in = line.find("In ");
  if (in != std::string_view::npos && line.find(", line ") != std::string_view::npos &&
    (startsWith(line, "ERROR: ") || line.find("Warning: ") < in))
  {
    afterPlace = true;
    return {};
  }
  const std::size_t object = line.find("): ");
  const bool named = startsWith(line, "vtk") && object != std::string_view::npos;
  if (named)
  {
    line.remove_prefix(object + 3);
  }
  // A line with no level mark, no place line before it and no object name is ordinary output and
  // yields nothing.
  return logged || placed || named ? trimmed(line) : std::string_view();
}
}

std::string readerReport(std::string_view printed)
{
  const std::string plain = withoutEscapes(printed);
  const std::string_view text = plain;
  std::size_t start = 0;
  bool afterPlace = false;
  while (start < text.size())
  {
    std::size_t end = text.find('\n', start);
    end = end == std::string_view::npos ? text.size() : end;
    const std::string_view said = message(text.substr(start, end - start), afterPlace);
    start = end + 1;
    if (said.empty())
    {
      continue;
    }
    std::string reason(said.substr(0, longestMessage));
    if (said.size() > longestMessage)
    {
      reason += "...";
    }
    // "Cannot open" becomes "cannot open", while a second capital, as in "PLY", marks an
    // abbreviation that keeps its case.
    if (reason.size() > 1 && std::isupper(static_cast<unsigned char>(reason[0])) &&
      !std::isupper(static_cast<unsigned char>(reason[1])))
    {
      reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    }
    return reason;
  }
  return {};
}
}
