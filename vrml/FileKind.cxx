/*
 * Names what a file is by putting its first bytes through a series of tests, of which the first to
 * match gives the reason. The VRML 2.0 header ends the search at once; UTF-16, fixed signatures
 * and binary data come next, and searches through lower-cased text for markup follow. The order
 * matters: UTF-16 text holds zero bytes that looksBinary() would take for binary data, and the
 * general XML answer would swallow HTML and X3D.
 */
#include "FileKind.h"

#include <algorithm>
#include <cctype>

namespace pexora
{
namespace
{
const std::string_view onlyVrml2 = "; only VRML 2.0 can be shown";

// Files recognised by how they start, the case of the letters kept.
struct Signature
{
  std::string_view start;
  std::string_view reason;
};
// Compared from the very first byte, so leading blanks prevent a match. The line end after "ply"
// and the space after "solid" keep longer words such as "plywood" from matching.
const Signature signatures[] = {
  { "#VRML V1.", "it is a VRML 1.0 file; only VRML 2.0 can be shown" },
  { "#X3D", "it is an X3D file in classic encoding; only VRML 2.0 can be shown" },
  { "version https://git-lfs.github.com/spec/",
    "it is a Git LFS pointer, not the model itself; run git lfs pull" },
  { "#Inventor", "it is an Open Inventor file; only VRML 2.0 can be shown" },
  { "ply\n", "it is a PLY file; only VRML 2.0 can be shown" },
  { "ply\r\n", "it is a PLY file; only VRML 2.0 can be shown" },
  { "solid ", "it is an STL file; only VRML 2.0 can be shown" },
  { "glTF", "it is a binary glTF file; only VRML 2.0 can be shown" },
  { "%PDF", "it is a PDF document, not a model" },
  { "PK\x03\x04", "it is a ZIP archive; unpack it first" },
  { "\x89PNG", "it is a PNG image, not a model" },
  { "\xff\xd8\xff", "it is a JPEG image, not a model" },
};

bool startsWith(std::string_view text, std::string_view start)
{
  return text.substr(0, start.size()) == start;
}

std::string lowerCase(std::string_view text)
{
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
    [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

std::string_view skipBlank(std::string_view text)
{
  size_t start = 0;
  while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])))
  {
    ++start;
  }
  return text.substr(start);
}

// UTF-16 with or without a byte-order mark: ASCII text then has a zero byte
// in every other place.
bool looksUtf16(std::string_view head)
{
  if (startsWith(head, "\xff\xfe") || startsWith(head, "\xfe\xff"))
  {
    return true;
  }
  const size_t pairs = std::min<size_t>(head.size() / 2, 64);
  // Fewer than four pairs prove too little. "#VRML" in little-endian UTF-16 gives five pairs with
  // oddZeros 5 and evenZeros 0; a single character beyond U+00FF among the pairs breaks the
  // pattern and gives false.
  if (pairs < 4)
  {
    return false;
  }
  size_t evenZeros = 0, oddZeros = 0;
  for (size_t i = 0; i < pairs; ++i)
  {
    evenZeros += head[2 * i] == '\0';
    oddZeros += head[2 * i + 1] == '\0';
  }
  return (evenZeros == pairs && oddZeros == 0) || (oddZeros == pairs && evenZeros == 0);
}

// Text never holds zero bytes and seldom control characters other than
// blanks; bytes of 0x80 and up are UTF-8 and do not count.
bool looksBinary(std::string_view head)
{
  size_t controls = 0;
  for (const char c : head)
  {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte == 0)
    {
      return true;
    }
    if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f' && byte != '\v')
    {
      ++controls;
    }
  }
  // More than one control byte in twenty: a head of 4096 bytes still passes with 204 of them
  // (4080) but not with 205 (4100).
  return controls * 20 > head.size();
}

// Wavefront OBJ: its first statement (comments and blank lines aside) is one
// of OBJ's own keywords, and a vertex line follows before long.
bool looksObj(std::string_view head)
{
  const std::string_view keywords[] = { "v", "vt", "vn", "f", "o", "g", "s", "mtllib", "usemtl" };
  bool firstIsKeyword = false, sawVertex = false;
  size_t statements = 0;
  size_t lineStart = 0;
  while (lineStart < head.size() && statements < 20)
  {
    size_t lineEnd = head.find('\n', lineStart);
    if (lineEnd == std::string_view::npos)
    {
      lineEnd = head.size();
    }
    const std::string_view line = skipBlank(head.substr(lineStart, lineEnd - lineStart));
    // Moved on before blank and comment lines are skipped, or the loop would stay on them for
    // ever. After a last line without a newline it lies past the end, which stops the loop.
    lineStart = lineEnd + 1;
    if (line.empty() || line[0] == '#')
    {
      continue;
    }
    // The whole first word counts: "vn 0 0 1" is a keyword but no vertex. Splitting at '\r' too
    // lets a bare keyword match in files with CRLF line ends.
    const std::string_view word = line.substr(0, line.find_first_of(" \t\r"));
    const bool keyword = std::find(std::begin(keywords), std::end(keywords), word) != std::end(keywords);
    if (statements == 0)
    {
      firstIsKeyword = keyword;
    }
    sawVertex = sawVertex || word == "v";
    ++statements;
  }
  return firstIsKeyword && sawVertex;
}
}

bool looksLikeObj(std::string_view head)
{
  return looksObj(head);
}

bool hasVrml2Header(std::string_view head)
{
  return startsWith(head, "#VRML V2.0");
}

std::string notVrml2Reason(std::string_view head)
{
  if (head.empty())
  {
    return "it is empty";
  }
  if (hasVrml2Header(head))
  {
    return {};
  }
  if (looksUtf16(head))
  {
    return "it is UTF-16 text; save it as UTF-8";
  }
  for (const Signature& signature : signatures)
  {
    if (startsWith(head, signature.start))
    {
      return std::string(signature.reason);
    }
  }
  if (looksBinary(head))
  {
    return "it is binary data, not VRML text";
  }
  if (startsWith(head, "#VRML"))
  {
    return "its header is not \"#VRML V2.0\"" + std::string(onlyVrml2);
  }
  const std::string text = lowerCase(skipBlank(head));
  // A head of nothing but blanks leaves `text` empty, and text[0] is then '\0', which std::string
  // allows. The last test catches pages that put a comment or an XML declaration before their html
  // element.
  if (startsWith(text, "<!doctype html") || startsWith(text, "<html") ||
    (text[0] == '<' && text.find("<html") != std::string::npos))
  {
    return "it is an HTML page, not a model; save the file itself instead of the page";
  }
  if (text.find("<x3d") != std::string::npos || text.find("doctype x3d") != std::string::npos)
  {
    return "it is an X3D file in XML encoding" + std::string(onlyVrml2);
  }
  if (startsWith(text, "<?xml") || startsWith(text, "<"))
  {
    return "it is an XML file, not VRML 2.0";
  }
  // Takes the head as it came, not the lower-cased text, because the keywords match in lower case
  // only.
  if (looksObj(head))
  {
    return "it is a Wavefront OBJ file" + std::string(onlyVrml2);
  }
  if (text.empty())
  {
    return "it holds only blank space";
  }
  return {};
}
}
