/*
 * Compares the bytes of a mesh file with what its format promises and gives one reason, or an
 * empty string when no check objects. headerProblem picks the check by format: OBJ and ASCII STL
 * are walked line by line, binary STL and binary glTF have their counts and lengths held against
 * the bytes present, and PLY goes to plyLayoutProblem. The bytes must be the whole file, since a
 * mere head would look cut short. No state is kept between calls.
 */
#include "MeshHeaders.h"

#include "PlyLayout.h"

#include <cctype>
#include <cstdint>

namespace pexora
{
namespace
{
// Puts the number together byte by byte, so neither the machine's byte order nor alignment
// matters: 01 02 00 00 gives 1 + 512 = 513. The caller must have checked that four bytes follow
// `at`.
std::uint32_t littleEndian32(std::string_view bytes, std::size_t at)
{
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
  return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
    static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

// A decimal number as C writes one: VTK's OBJ and STL readers take other
// words ("nan", "inf", "1,5") for 0 without a word.
bool isNumber(std::string_view word)
{
  // A sign standing alone is not skipped; it then finds no digit and is refused.
  std::size_t i = word.size() > 1 && (word[0] == '-' || word[0] == '+') ? 1 : 0;
  std::size_t digits = 0;
  const auto skipDigits = [&] {
    for (; i < word.size() && std::isdigit(static_cast<unsigned char>(word[i])); ++i)
    {
      ++digits;
    }
  };
  skipDigits();
  if (i < word.size() && word[i] == '.')
  {
    ++i;
    skipDigits();
  }
  // Digits on both sides of the point count together: "5." and ".5" pass, "." does not.
  if (digits == 0)
  {
    return false;
  }
  if (i < word.size() && (word[i] == 'e' || word[i] == 'E'))
  {
    // For "1e-5", i goes from 1 to 3, past the letter and the sign; "1e" leaves no digit and is
    // refused.
    i += i + 1 < word.size() && (word[i + 1] == '-' || word[i + 1] == '+') ? 2 : 1;
    digits = 0;
    skipDigits();
    return digits > 0 && i == word.size();
  }
  return i == word.size();
}

// The carriage return counts, so that a CRLF line end does not stick to the third number.
bool blank(char c)
{
  return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

// Every line that starts with `keyword` ("v" in OBJ, "vertex" in ASCII STL)
// must go on with three numbers: the readers would read a word that is none
// as 0, and the model would look whole and be wrong.
std::string textCoordinatesProblem(std::string_view text, std::string_view keyword)
{
  std::size_t lineNumber = 0;
  for (std::size_t start = 0; start < text.size();)
  {
    std::size_t end = text.find('\n', start);
    end = end == std::string_view::npos ? text.size() : end;
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    while (!line.empty() && blank(line.front()))
    {
      line.remove_prefix(1);
    }
    // The blank after the keyword keeps "vn" and "vt" lines out when the keyword is "v".
    if (line.substr(0, keyword.size()) != keyword || line.size() == keyword.size() ||
      !blank(line[keyword.size()]))
    {
      continue;
    }
    line.remove_prefix(keyword.size());
    for (int coordinate = 0; coordinate < 3; ++coordinate)
    {
      while (!line.empty() && blank(line.front()))
      {
        line.remove_prefix(1);
      }
      std::size_t length = 0;
      while (length < line.size() && !blank(line[length]))
      {
        ++length;
      }
      // An empty word fails too; its length of 0 picks the message. What follows the third number
      // is not looked at.
      if (!isNumber(line.substr(0, length)))
      {
        return "its point on line " + std::to_string(lineNumber) +
          (length == 0 ? " has fewer than three coordinates" : " is not three finite numbers");
      }
      line.remove_prefix(length);
    }
  }
  return {};
}

std::string binaryStlProblem(std::string_view bytes)
{
  // Must come first: the count is read from bytes 80 to 83.
  if (bytes.size() < 84)
  {
    return "it is a damaged binary STL file: it ends within its 84-byte header (" +
      std::to_string(bytes.size()) + " bytes)";
  }
  const std::uint64_t triangles = littleEndian32(bytes, 80);
  // In 64 bits, as 50 times a large 32-bit count would wrap: 2 triangles need 184 bytes. Bytes
  // beyond the need are accepted.
  const std::uint64_t needed = 84 + 50 * triangles;
  if (needed > bytes.size())
  {
    return "it is a damaged binary STL file: its header promises " + std::to_string(triangles) +
      " triangles (" + std::to_string(needed) + " bytes), the file has " +
      std::to_string(bytes.size()) + " bytes";
  }
  return {};
}

// The container: a 12-byte header with its length, then chunks of a length,
// a type and the data, the JSON chunk first.
std::string glbProblem(std::string_view bytes)
{
  const std::string damaged = "it is a damaged binary glTF file: ";
  if (bytes.substr(0, 4) != "glTF")
  {
    return "it is no binary glTF file: it does not start with \"glTF\"";
  }
  // 20 bytes are the 12-byte header and the length and type of the first chunk.
  if (bytes.size() < 20)
  {
    return damaged + "it ends within its header";
  }
  const std::uint32_t version = littleEndian32(bytes, 4);
  if (version != 2)
  {
    return "it is a binary glTF file of version " + std::to_string(version) + "; only 2.0 can be read";
  }
  const std::uint64_t length = littleEndian32(bytes, 8);
  if (length > bytes.size())
  {
    return damaged + "its header promises " + std::to_string(length) + " bytes, the file has " +
      std::to_string(bytes.size());
  }
  std::uint64_t at = 12;
  // With a length of 40, a first chunk of 20 bytes ends at 12 + 8 + 20 = 40 and passes; one of 24
  // would end at 44 and is refused.
  for (int chunk = 0; at + 8 <= length; ++chunk)
  {
    const std::uint64_t size = littleEndian32(bytes, at);
    const std::string_view type = bytes.substr(at + 4, 4);
    if (chunk == 0 && type != "JSON")
    {
      return damaged + "its first chunk is not JSON";
    }
    if (at + 8 + size > length)
    {
      return damaged + "a chunk promises " + std::to_string(size) + " bytes, more than the file holds";
    }
    at += 8 + size;
  }
  // Still at 12, the loop never ran: the stated length leaves no room for a chunk.
  return at == 12 ? damaged + "it holds no JSON chunk" : std::string();
}
}

std::string headerProblem(MeshFormat format, std::string_view bytes)
{
  switch (format)
  {
    case MeshFormat::Obj:
      return textCoordinatesProblem(bytes, "v");
    case MeshFormat::StlAscii:
      return textCoordinatesProblem(bytes, "vertex");
    case MeshFormat::StlBinary:
      return binaryStlProblem(bytes);
    case MeshFormat::Ply:
      return plyLayoutProblem(bytes);
    case MeshFormat::Glb:
      return glbProblem(bytes);
    default:
      return {};
  }
}
}
