/*
 * Lays out a GLB file in memory: GlbBuffer gathers the binary parts at aligned offsets, and
 * glbBytes() then writes header, JSON and buffer in that order.
 */
#include "GlbFile.h"

#include <cstring>

namespace pexora
{
namespace
{
constexpr std::uint32_t magic = 0x46546C67; // "glTF"
constexpr std::uint32_t version = 2;
constexpr std::uint32_t jsonChunk = 0x4E4F534A; // "JSON"
constexpr std::uint32_t binChunk = 0x004E4942;  // "BIN\0"

std::size_t padded(std::size_t size)
{
  // Rounds up to a multiple of four: 5 gives 8, and 8 stays 8.
  return (size + 3) & ~std::size_t(3);
}

void putWord(std::string& out, std::uint32_t word)
{
  // glTF is little-endian, whatever the machine.
  for (int shift = 0; shift < 32; shift += 8)
  {
    out.push_back(static_cast<char>((word >> shift) & 0xFF));
  }
}
}

std::size_t GlbBuffer::append(const void* bytes, std::size_t size)
{
  const std::size_t start = padded(this->data.size());
  // The resize also fills the padding before start with zeros.
  this->data.resize(start + size);
  if (size > 0)
  {
    std::memcpy(this->data.data() + start, bytes, size);
  }
  return start;
}

std::string glbBytes(const std::string& json, const GlbBuffer& buffer)
{
  // The JSON chunk is padded with spaces, the binary one with zeros.
  const std::size_t jsonSize = padded(json.size());
  const std::size_t binSize = padded(buffer.bytes().size());
  // The header holds the whole length, so it is worked out first: 5 bytes of JSON and 6 of binary
  // give 12 + 8 + 8 + 8 + 8 = 44.
  const std::size_t total = 12 + 8 + jsonSize + (binSize > 0 ? 8 + binSize : 0);

  std::string out;
  out.reserve(total);
  putWord(out, magic);
  putWord(out, version);
  putWord(out, static_cast<std::uint32_t>(total));
  putWord(out, static_cast<std::uint32_t>(jsonSize));
  putWord(out, jsonChunk);
  out += json;
  out.append(jsonSize - json.size(), ' ');
  if (binSize > 0)
  {
    putWord(out, static_cast<std::uint32_t>(binSize));
    putWord(out, binChunk);
    out.append(reinterpret_cast<const char*>(buffer.bytes().data()), buffer.bytes().size());
    out.append(binSize - buffer.bytes().size(), '\0');
  }
  return out;
}
}
