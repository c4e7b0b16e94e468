#include "ImporterMessages.h"

#include "QuotedText.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace pexora
{
namespace
{
// A VTK message is cut past this many characters: a reason is one line.
constexpr size_t longestMessage = 160;

// Drops ANSI escape sequences (ESC [ parameters final-byte) and carriage returns.
std::string withoutEscapes(std::string_view text)
{
  std::string plain;
  plain.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i)
  {
    if (text[i] == '\x1b')
    {
      if (i + 1 < text.size() && text[i + 1] == '[')
      {
        i += 2;
        while (i < text.size() && !(text[i] >= '@' && text[i] <= '~'))
        {
          ++i;
        }
      }
      continue;
    }
    if (text[i] != '\r')
    {
      plain += text[i];
    }
  }
  return plain;
}

std::string_view trimmed(std::string_view text)
{
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
  {
    text.remove_prefix(1);
  }
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
  {
    text.remove_suffix(1);
  }
  return text;
}

bool startsWith(std::string_view text, std::string_view start)
{
  return text.substr(0, start.size()) == start;
}

// The message of a VTK error or warning line, without the log decorations
// ("2026-12-16 08:05:19.189 (0.037s) [875E740] vtkVRMLImporter.cxx:845 ERR|")
// and the object ("vtkVRMLImporter (0x55ec0310f8b0): "); empty for others.
std::string_view vtkMessage(std::string_view line)
{
  const size_t level = line.find("ERR| ");
  const size_t warning = line.find("WARN| ");
  if (level != std::string_view::npos)
  {
    line.remove_prefix(level + 5);
  }
  else if (warning != std::string_view::npos)
  {
    line.remove_prefix(warning + 6);
  }
  else
  {
    return {};
  }
  line = trimmed(line);
  if (startsWith(line, "vtk"))
  {
    const size_t object = line.find("): ");
    if (object != std::string_view::npos)
    {
      line.remove_prefix(object + 3);
    }
  }
  if (startsWith(line, "Error: "))
  {
    line.remove_prefix(7);
  }
  return trimmed(line);
}

std::string lowerCase(std::string_view text)
{
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
    [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// The importer's summary of a parse error, "Unable to read VRML file! Error
// at line 8:Unknown node type X", repeats the parser's own line: its line
// number and what follows it; false when it is no such summary or says no
// more than the line (then it is an ordinary message).
const std::string_view summaryStart = "unable to read vrml file! error at line ";

bool splitSummary(std::string_view message, std::string& line, std::string& rest)
{
  const std::string lower = lowerCase(message.substr(0, summaryStart.size()));
  if (lower != summaryStart)
  {
    return false;
  }
  message.remove_prefix(summaryStart.size());
  const size_t colon = message.find(':');
  if (colon == std::string_view::npos || trimmed(message.substr(colon + 1)).empty())
  {
    return false;
  }
  line = std::string(trimmed(message.substr(0, colon)));
  rest = std::string(trimmed(message.substr(colon + 1)));
  return true;
}

// A message as a reason gives it: no final period, the file text it quotes
// cut short (then "..."), the first letter lower-case.
std::string lowerFirst(std::string_view text)
{
  while (!text.empty() && text.back() == '.')
  {
    text.remove_suffix(1);
  }
  const std::string quoted = quotedWords(text);
  std::string lowered = quoted.substr(0, longestMessage);
  if (quoted.size() > longestMessage)
  {
    lowered += "...";
  }
  if (lowered.size() > 1 && std::isupper(static_cast<unsigned char>(lowered[0])) &&
    !std::isupper(static_cast<unsigned char>(lowered[1])))
  {
    lowered[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lowered[0])));
  }
  return lowered;
}
}

std::string importerProblem(std::string_view capturedStandardError)
{
  const std::string text = withoutEscapes(capturedStandardError);
  std::string parserLine, parserMessage, firstVtkMessage, summaryLine, summaryMessage;
  size_t start = 0;
  while (start < text.size())
  {
    size_t end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end;
    const std::string_view line = trimmed(std::string_view(text).substr(start, end - start));
    start = end + 1;

    // The parser's own lines: "Error near line 12: parse error".
    const std::string_view parserStart = "Error near line ";
    if (startsWith(line, parserStart) && parserLine.empty())
    {
      const std::string_view rest = line.substr(parserStart.size());
      const size_t colon = rest.find(':');
      parserLine = std::string(trimmed(rest.substr(0, colon)));
      parserMessage =
        colon == std::string_view::npos ? std::string() : std::string(trimmed(rest.substr(colon + 1)));
      continue;
    }
    const std::string_view message = vtkMessage(line);
    std::string atLine, said;
    if (!message.empty() && splitSummary(message, atLine, said))
    {
      summaryMessage = summaryLine.empty() ? said : summaryMessage;
      summaryLine = summaryLine.empty() ? atLine : summaryLine;
      continue;
    }
    if (!message.empty() && firstVtkMessage.empty())
    {
      firstVtkMessage = lowerFirst(message);
    }
  }
  // The summary alone still tells where the parser stopped.
  if (parserLine.empty())
  {
    parserLine = summaryLine;
    parserMessage = summaryMessage;
  }

  if (parserMessage.find("stack overflow") != std::string::npos)
  {
    return "its nodes nest too deeply for the VRML parser (parser stack overflow near line " +
      parserLine + ")";
  }
  if (!parserLine.empty())
  {
    std::string reason = "the VRML parser stopped at line " + parserLine;
    if (!parserMessage.empty())
    {
      reason += ": " + lowerFirst(parserMessage);
    }
    if (!firstVtkMessage.empty())
    {
      reason += " (" + firstVtkMessage + ")";
    }
    return reason;
  }
  if (!firstVtkMessage.empty())
  {
    return "the VRML importer reported: " + firstVtkMessage;
  }
  return {};
}
}
