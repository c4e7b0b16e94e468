/*
 * Reduces the importer's captured standard error to a one-line reason. The text is freed of
 * escapes and split into lines, from which the first parser line and the first VTK message are
 * kept. A parser line takes precedence and carries the VTK message in brackets; the VTK message
 * stands alone otherwise, and the result is empty when neither was printed.
 */
#include "ImporterMessages.h"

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
        // Stops on the final byte, which the outer loop's increment then skips: in ESC[31m the 3
        // and 1 are passed and m ends it. An unfinished sequence swallows the rest of the text.
        while (i < text.size() && !(text[i] >= '@' && text[i] <= '~'))
        {
          ++i;
        }
      }
      // An ESC without a bracket is dropped alone; the character after it is kept.
      continue;
    }
    if (text[i] != '\r')
    {
      plain += text[i];
    }
  }
  return plain;
}

// The result points into the caller's characters, so it must not outlive them. The casts are
// needed because isspace is undefined for negative char values.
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
  // substr stops at the end of the text, so a text shorter than the prefix simply compares
  // unequal.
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
    // Searched only in lines that begin with an object's name, so that a "): " inside other
    // messages does not cut them.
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

std::string lowerFirst(std::string_view text)
{
  std::string lowered(text.substr(0, longestMessage));
  if (text.size() > longestMessage)
  {
    lowered += "...";
  }
  // Lowers an ordinary word but spares abbreviations: "Unable" becomes "unable", while "VRML"
  // stays because its second letter is a capital too.
  if (lowered.size() > 1 && std::isupper(static_cast<unsigned char>(lowered[0])) &&
    !std::isupper(static_cast<unsigned char>(lowered[1])))
  {
    lowered[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lowered[0])));
  }
  while (!lowered.empty() && lowered.back() == '.')
  {
    lowered.pop_back();
  }
  return lowered;
}
}

std::string importerProblem(std::string_view capturedStandardError)
{
  const std::string text = withoutEscapes(capturedStandardError);
  std::string parserLine, parserMessage, firstVtkMessage;
  size_t start = 0;
  while (start < text.size())
  {
    size_t end = text.find('\n', start);
    // A last line without a newline ends with the text; start then passes the size and the loop
    // ends.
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
    if (!message.empty() && firstVtkMessage.empty())
    {
      firstVtkMessage = lowerFirst(message);
    }
  }

  // Tested before the general case, which would also match, since an overflow is reported on a
  // parser line too.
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
