#ifndef PEXORA_PLY_HEADER_H
#define PEXORA_PLY_HEADER_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pexora
{
// A PLY file's header: its encoding and elements, as far as checking the
// body against it needs (see PlyLayout.h).
struct PlyHeader
{
  enum Number
  {
    Signed,
    Unsigned,
    Real,
  };
  struct Property
  {
    std::string name;
    std::size_t bytes = 0;      // a scalar's, or a list's items'
    std::size_t countBytes = 0; // a list's count; 0 for a scalar
    Number items = Real;        // a list's items
  };
  struct Element
  {
    std::string name;
    std::uint64_t count = 0;
    std::vector<Property> properties;
  };
  enum Encoding
  {
    Unknown,
    Ascii,
    Little,
    Big,
  };

  Encoding encoding = Unknown;
  std::vector<Element> elements;
  std::size_t bodyStart = 0; // past the end_header line
  std::string problem;       // why VTK's PLY reader cannot take it; empty when it can
};

// The header of the file whose bytes, from the "ply" line on, are `bytes`.
// A problem: no end_header line, a line, type or format it cannot read, a
// property VTK's reader takes as a list declared as a scalar, or the other
// way round (it would write past its own arrays), vertices without x, y and
// z, faces without vertex_indices (it reads them without looking).
PlyHeader readPlyHeader(std::string_view bytes);
}

#endif
