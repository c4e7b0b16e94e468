#include "PlyHeader.h"

#include <sstream>

namespace pexora
{
namespace
{
// A header is a few hundred bytes; one this long is no PLY header.
constexpr std::size_t longestHeader = 1 << 16;

struct Type
{
  std::string_view name;
  std::size_t bytes;
  PlyHeader::Number number;
};
const Type types[] = {
  { "char", 1, PlyHeader::Signed }, { "uchar", 1, PlyHeader::Unsigned },
  { "short", 2, PlyHeader::Signed }, { "ushort", 2, PlyHeader::Unsigned },
  { "int", 4, PlyHeader::Signed }, { "uint", 4, PlyHeader::Unsigned },
  { "float", 4, PlyHeader::Real }, { "double", 8, PlyHeader::Real },
  { "int8", 1, PlyHeader::Signed }, { "uint8", 1, PlyHeader::Unsigned },
  { "int16", 2, PlyHeader::Signed }, { "uint16", 2, PlyHeader::Unsigned },
  { "int32", 4, PlyHeader::Signed }, { "uint32", 4, PlyHeader::Unsigned },
  { "float32", 4, PlyHeader::Real }, { "float64", 8, PlyHeader::Real },
};

const Type* typeOf(const std::string& name)
{
  for (const Type& type : types)
  {
    if (type.name == name)
    {
      return &type;
    }
  }
  return nullptr;
}

std::size_t sizeOf(const std::string& name)
{
  const Type* type = typeOf(name);
  return type ? type->bytes : 0;
}

// What VTK's PLY reader takes as a scalar or as a list, by element and
// property name: declared the other way, it reads one as the other and
// writes past its own arrays.
struct Expected
{
  std::string_view element;
  std::string_view property;
  bool list;
};
const Expected expectedKinds[] = {
  { "vertex", "x", false }, { "vertex", "y", false }, { "vertex", "z", false },
  { "vertex", "nx", false }, { "vertex", "ny", false }, { "vertex", "nz", false },
  { "vertex", "red", false }, { "vertex", "green", false }, { "vertex", "blue", false },
  { "vertex", "alpha", false }, { "vertex", "u", false }, { "vertex", "v", false },
  { "vertex", "s", false }, { "vertex", "t", false }, { "vertex", "texture_u", false },
  { "vertex", "texture_v", false }, { "face", "vertex_indices", true },
  { "face", "vertex_index", true }, { "face", "texcoord", true }, { "face", "red", false },
  { "face", "green", false }, { "face", "blue", false }, { "face", "alpha", false },
  { "face", "intensity", false },
};

std::string kindProblem(const std::string& element, const PlyHeader::Property& property)
{
  for (const Expected& expected : expectedKinds)
  {
    if (expected.element == element && expected.property == property.name &&
      expected.list != (property.countBytes > 0))
    {
      return "its " + element + " property " + property.name + (expected.list ? " is no list" : " is a list");
    }
  }
  return {};
}

bool has(const PlyHeader::Element& element, std::string_view name)
{
  for (const PlyHeader::Property& property : element.properties)
  {
    if (property.name == name)
    {
      return true;
    }
  }
  return false;
}

// VTK's reader does not check that what it reads is there.
std::string missingProblem(const PlyHeader& header)
{
  bool vertices = false;
  for (const PlyHeader::Element& element : header.elements)
  {
    if (element.name == "vertex")
    {
      vertices = has(element, "x") && has(element, "y") && has(element, "z");
    }
    if (element.name == "face" && element.count > 0 && !has(element, "vertex_indices") &&
      !has(element, "vertex_index"))
    {
      return "its faces have no vertex_indices";
    }
    for (const PlyHeader::Property& property : element.properties)
    {
      if (element.name == "face" && property.countBytes > 0 && property.items == PlyHeader::Real &&
        (property.name == "vertex_indices" || property.name == "vertex_index"))
      {
        return "its faces' vertex_indices are no whole numbers";
      }
    }
  }
  return vertices ? std::string() : "its header declares no vertices with x, y and z";
}
}

PlyHeader readPlyHeader(std::string_view bytes)
{
  PlyHeader header;
  const std::size_t end = bytes.substr(0, longestHeader).find("end_header");
  if (end == std::string_view::npos)
  {
    header.problem = "its header has no end_header line";
    return header;
  }
  const std::size_t lineEnd = bytes.find('\n', end);
  header.bodyStart = lineEnd == std::string_view::npos ? bytes.size() : lineEnd + 1;
  std::istringstream lines{ std::string(bytes.substr(0, end)) };
  std::string line;
  std::getline(lines, line); // "ply"
  while (std::getline(lines, line) && header.problem.empty())
  {
    std::istringstream words(line);
    std::string keyword;
    words >> keyword;
    if (keyword == "format")
    {
      std::string encoding;
      words >> encoding;
      header.encoding = encoding == "ascii"   ? PlyHeader::Ascii
        : encoding == "binary_little_endian" ? PlyHeader::Little
        : encoding == "binary_big_endian"    ? PlyHeader::Big
                                              : PlyHeader::Unknown;
    }
    else if (keyword == "element")
    {
      PlyHeader::Element element;
      if (!(words >> element.name >> element.count))
      {
        header.problem = "its header has an element without a count";
      }
      header.elements.push_back(element);
    }
    else if (keyword == "property")
    {
      std::string type, countType, itemType;
      words >> type;
      PlyHeader::Property property;
      if (type == "list")
      {
        words >> countType >> itemType >> property.name;
        property.countBytes = sizeOf(countType);
        property.bytes = sizeOf(itemType);
        property.items = typeOf(itemType) ? typeOf(itemType)->number : PlyHeader::Real;
      }
      else
      {
        words >> property.name;
        property.bytes = sizeOf(type);
      }
      if (header.elements.empty() || property.bytes == 0 || (type == "list" && property.countBytes == 0))
      {
        header.problem = "its header has a property it cannot read: " + line.substr(0, 60);
      }
      else
      {
        header.problem = kindProblem(header.elements.back().name, property);
        header.elements.back().properties.push_back(property);
      }
    }
    else if (!keyword.empty() && keyword != "comment" && keyword != "obj_info")
    {
      header.problem = "its header has a line it cannot read: " + line.substr(0, 60);
    }
  }
  if (header.problem.empty() && header.encoding == PlyHeader::Unknown)
  {
    header.problem = "its header names no format it can read";
  }
  if (header.problem.empty())
  {
    header.problem = missingProblem(header);
  }
  return header;
}
}
