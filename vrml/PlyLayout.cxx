/*
 * Checks a PLY file's body against its header before VTK sees it. The first line is tested, then
 * the header is read, and the body is walked element by element in header order, by bytes for the
 * binary encodings or by lines for text. Both walks stop at the first problem and return a plain
 * reason, a marker for a body that ends early, or an empty string. The entry function at the end
 * turns the marker into a sentence listing the promised elements and puts the common prefix before
 * it.
 */
#include "PlyLayout.h"

#include "PlyHeader.h"

#include <cctype>
#include <cstdint>
#include <sstream>
#include <vector>

namespace pexora
{
namespace
{
// An unsigned number of `bytes` bytes in the file's byte order.
std::uint64_t number(const unsigned char* at, std::size_t bytes, bool big)
{
  std::uint64_t count = 0;
  for (std::size_t i = 0; i < bytes; ++i)
  {
    // Byte i of the result comes from the front for little-endian and from the back for
    // big-endian: the bytes 01 02 give 258 when `big` is set and 513 when not. The caller must
    // have checked that all `bytes` bytes lie in the body.
    count |= static_cast<std::uint64_t>(at[big ? bytes - 1 - i : i]) << (8 * i);
  }
  return count;
}

const std::string tooShort = "short"; // plyLayoutProblem() says what was promised

// Both spellings name a face's corner list. Only these lists have their items compared with the
// vertex count; other lists are just measured.
bool indexList(const PlyHeader::Element& element, const PlyHeader::Property& property)
{
  return element.name == "face" && (property.name == "vertex_indices" || property.name == "vertex_index");
}

// The count of the first element named "vertex". Without one it is 0, so every corner index is
// then refused.
std::uint64_t vertexCount(const PlyHeader& header)
{
  for (const PlyHeader::Element& element : header.elements)
  {
    if (element.name == "vertex")
    {
      return element.count;
    }
  }
  return 0;
}

// VTK's reader looks the corners of every face up without a check.
const std::string badIndex = "a face names a vertex it does not have";

// Empty when the binary body holds every element the header promises, and
// every face's corners are vertices.
std::string binaryProblem(const PlyHeader& header, std::string_view body)
{
  const auto* data = reinterpret_cast<const unsigned char*>(body.data());
  const bool big = header.encoding == PlyHeader::Big;
  const std::uint64_t vertices = vertexCount(header);
  std::uint64_t at = 0;
  for (const PlyHeader::Element& element : header.elements)
  {
    bool lists = false;
    std::uint64_t fixed = 0;
    for (const PlyHeader::Property& property : element.properties)
    {
      lists = lists || property.countBytes > 0;
      fixed += property.countBytes > 0 ? 0 : property.bytes;
    }
    // Without lists every element has the same size, so one division checks them all: with 100
    // bytes left and 12 per element, 8 fit and 9 are too many. A size of 0 is kept out of the
    // division.
    if (!lists)
    {
      // Divided, not multiplied: a damaged count must not overflow.
      if (fixed > 0 && element.count > (body.size() - at) / fixed)
      {
        return tooShort;
      }
      // The check above keeps this product within what is left, so `at` never passes the body's
      // end and `body.size() - at` cannot wrap below zero.
      at += fixed * element.count;
      continue;
    }
    // With a list, sizes differ and each element must be visited. Each takes at least its count's
    // bytes, so a damaged element count ends at the body's end.
    for (std::uint64_t i = 0; i < element.count; ++i)
    {
      for (const PlyHeader::Property& property : element.properties)
      {
        const std::size_t need = property.countBytes > 0 ? property.countBytes : property.bytes;
        if (body.size() - at < need)
        {
          return tooShort;
        }
        if (property.countBytes == 0)
        {
          at += property.bytes;
          continue;
        }
        const std::uint64_t items = number(data + at, property.countBytes, big);
        at += property.countBytes;
        // Divided for the same reason as above: a damaged item count could overflow the product.
        // The item size must not be 0 here.
        if (items > (body.size() - at) / property.bytes)
        {
          return tooShort;
        }
        for (std::uint64_t item = 0; indexList(element, property) && item < items; ++item)
        {
          const std::uint64_t index = number(data + at + item * property.bytes, property.bytes, big);
          // number() returns raw bits, so a signed item is negative when its top bit is set. A
          // one-byte -1 reads as 255, which would pass as an index among 300 vertices without this
          // test.
          const bool negative = property.items == PlyHeader::Signed && index >> (8 * property.bytes - 1) != 0;
          if (negative || index >= vertices)
          {
            return badIndex;
          }
        }
        at += items * property.bytes;
      }
    }
  }
  return {};
}

// A whole number below `below`, or -1.
long long wholeNumber(std::string_view word, std::uint64_t below)
{
  std::uint64_t value = 0;
  for (const char c : word)
  {
    // Signs, points and exponents are refused like any other non-digit. Testing the bound before
    // each further digit ends a long run early: with `below` 8, "7" gives 7 and "12" gives -1.
    if (!std::isdigit(static_cast<unsigned char>(c)) || value >= below)
    {
      return -1;
    }
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return word.empty() || value >= below ? -1 : static_cast<long long>(value);
}

// The words are views into `line`, valid as long as its text is. A carriage return counts as a
// blank, so CRLF lines need no special care.
void splitWords(std::string_view line, std::vector<std::string_view>& words)
{
  words.clear();
  for (std::size_t i = 0; i < line.size();)
  {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
    {
      ++i;
    }
    const std::size_t start = i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
    {
      ++i;
    }
    if (i > start)
    {
      words.push_back(line.substr(start, i - start));
    }
  }
}

// Empty when the text body has a line for every element (VTK's reader takes
// one line for one element, a blank one too), each with as many words as its
// properties and lists need, and every face's corners are vertices.
std::string asciiProblem(const PlyHeader& header, std::string_view body)
{
  const std::uint64_t vertices = vertexCount(header);
  std::size_t at = 0;
  std::uint64_t lineNumber = 0;
  std::vector<std::string_view> words;
  for (const PlyHeader::Element& element : header.elements)
  {
    for (std::uint64_t i = 0; i < element.count; ++i)
    {
      // After a last line without a line break, `at` is one past the body's size, hence the
      // comparison with >=.
      if (at >= body.size())
      {
        return tooShort;
      }
      std::size_t end = body.find('\n', at);
      end = end == std::string_view::npos ? body.size() : end;
      splitWords(body.substr(at, end - at), words);
      at = end + 1;
      ++lineNumber;
      bool fewer = false;
      std::size_t word = 0;
      for (const PlyHeader::Property& property : element.properties)
      {
        // Once set, `fewer` stays set for the rest of the line, so no later property reads a word
        // that is not there.
        fewer = fewer || word >= words.size();
        if (fewer || property.countBytes == 0)
        {
          ++word;
          continue;
        }
        const std::string_view count = words[word++];
        // The bound is one more than the words left, so a list may use exactly all of them: in "3
        // 0 1 2" three words follow the count, 3 is accepted and 4 gives -1. This also keeps the
        // index lookup below within `words`.
        const long long items = wholeNumber(count, words.size() - word + 1);
        fewer = items < 0;
        for (long long item = 0; !fewer && indexList(element, property) && item < items; ++item)
        {
          if (wholeNumber(words[word + static_cast<std::size_t>(item)], vertices) < 0)
          {
            return badIndex;
          }
        }
        word += fewer ? 0 : static_cast<std::size_t>(items);
      }
      if (fewer)
      {
        return "its line " + std::to_string(lineNumber) + " after the header holds fewer values than the header asks for";
      }
    }
  }
  return {};
}

// Builds for example "its header promises 8 vertex and 12 face elements, more than the file
// holds". Names are cut at 40 bytes so that a damaged header cannot flood the message.
std::string promised(const PlyHeader& header)
{
  std::ostringstream text;
  text << "its header promises ";
  for (std::size_t i = 0; i < header.elements.size(); ++i)
  {
    text << (i == 0 ? "" : i + 1 == header.elements.size() ? " and " : ", ") << header.elements[i].count
         << ' ' << header.elements[i].name.substr(0, 40);
  }
  text << " elements, more than the file holds";
  return text.str();
}
}

std::string plyLayoutProblem(std::string_view bytes)
{
  if (bytes.substr(0, 4) != "ply\n" && bytes.substr(0, 5) != "ply\r\n")
  {
    return "it is no PLY file: it does not start with the line \"ply\"";
  }
  const PlyHeader header = readPlyHeader(bytes);
  if (!header.problem.empty())
  {
    return "it is a damaged PLY file: " + header.problem;
  }
  // Only done once the header has no problem: substr() throws when `bodyStart` lies past the end
  // of `bytes`.
  const std::string_view body = bytes.substr(header.bodyStart);
  const std::string problem =
    header.encoding == PlyHeader::Ascii ? asciiProblem(header, body) : binaryProblem(header, body);
  if (problem.empty())
  {
    return problem;
  }
  return "it is a damaged PLY file: " + (problem == tooShort ? promised(header) : problem);
}
}
