#ifndef PEXORA_GLB_FILE_H
#define PEXORA_GLB_FILE_H

// A binary glTF 2.0 file (GLB): the 12-byte header, the JSON chunk and the
// binary chunk, each padded to four bytes.

#include <cstdint>
#include <string>
#include <vector>

namespace pexora
{
// The binary chunk as it is filled: each part starts on four bytes, as
// glTF's accessors of floats and 32-bit indices need.
class GlbBuffer
{
public:
  // Appends the bytes and returns where they start.
  std::size_t append(const void* data, std::size_t size);
  const std::vector<std::uint8_t>& bytes() const { return this->data; }

private:
  std::vector<std::uint8_t> data;
};

// The whole file from its JSON text and its binary chunk.
std::string glbBytes(const std::string& json, const GlbBuffer& buffer);
}

#endif
