#include "PlainFaceSet.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <limits>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace pexora
{
namespace
{
constexpr std::string_view header = "#VRML V2.0 utf8";
// Deeper nesting is rare in a plain file; the importer's parser stack ends
// at about a thousand nodes.
constexpr int deepestTransform = 16;
// Longer tokens are left to the importer, whose scanner's buffers were not
// tried with them.
constexpr std::ptrdiff_t longestToken = 64;
constexpr std::ptrdiff_t longestString = 4096;
// How often the reader says how far it has come: often enough for a line
// redrawn four times a second, rarely enough to cost nothing.
constexpr std::ptrdiff_t bytesReadStep = 4 << 20;

enum class Value
{
  Bool,
  True, // a flag whose FALSE the importer path treats in its own way
  Float,
  Vec3,
  Rotation,
  String,
  MFString,
  MFFloat,
  MFVec2,
  MFVec3,
};

// Fields that leave the importer path's mesh as it is (seen by importing
// files with and without them), by node.
struct FieldRule
{
  std::string_view node;
  std::string_view field;
  Value value;
};
constexpr FieldRule ignoredFields[] = {
  { "Background", "skyColor", Value::MFVec3 },
  { "Background", "groundColor", Value::MFVec3 },
  { "Background", "skyAngle", Value::MFFloat },
  { "Background", "groundAngle", Value::MFFloat },
  { "Viewpoint", "fieldOfView", Value::Float },
  { "Viewpoint", "position", Value::Vec3 },
  { "Viewpoint", "orientation", Value::Rotation },
  { "Viewpoint", "description", Value::String },
  { "Viewpoint", "jump", Value::Bool },
  { "NavigationInfo", "type", Value::MFString },
  { "NavigationInfo", "speed", Value::Float },
  { "NavigationInfo", "headlight", Value::Bool },
  { "NavigationInfo", "avatarSize", Value::MFFloat },
  { "NavigationInfo", "visibilityLimit", Value::Float },
  { "DirectionalLight", "ambientIntensity", Value::Float },
  { "DirectionalLight", "intensity", Value::Float },
  { "DirectionalLight", "color", Value::Vec3 },
  { "DirectionalLight", "direction", Value::Vec3 },
  { "DirectionalLight", "on", Value::Bool },
  { "Material", "ambientIntensity", Value::Float },
  { "Material", "diffuseColor", Value::Vec3 },
  { "Material", "specularColor", Value::Vec3 },
  { "Material", "emissiveColor", Value::Vec3 },
  { "Material", "shininess", Value::Float },
  { "Material", "transparency", Value::Float },
  { "Transform", "translation", Value::Vec3 },
  { "Transform", "rotation", Value::Rotation },
  { "Transform", "scale", Value::Vec3 },
  { "Transform", "center", Value::Vec3 },
  { "Transform", "scaleOrientation", Value::Rotation },
  { "IndexedFaceSet", "solid", Value::Bool },
  { "IndexedFaceSet", "ccw", Value::Bool },
  { "IndexedFaceSet", "convex", Value::Bool },
  { "IndexedFaceSet", "creaseAngle", Value::Float },
  { "IndexedFaceSet", "normalPerVertex", Value::True },
  { "IndexedFaceSet", "colorPerVertex", Value::True },
  { "IndexedLineSet", "colorPerVertex", Value::True },
  { "Color", "color", Value::MFVec3 },
  { "TextureCoordinate", "point", Value::MFVec2 },
};

// Nodes that may stand among a file's or a transform's children, besides
// Shape and Transform, and leave the mesh as it is.
constexpr std::string_view ignoredChildren[] = { "Background", "Viewpoint", "NavigationInfo",
  "DirectionalLight" };

const FieldRule* ruleOf(std::string_view node, std::string_view field)
{
  for (const FieldRule& rule : ignoredFields)
  {
    if (rule.node == node && rule.field == field)
    {
      return &rule;
    }
  }
  return nullptr;
}

bool isDigit(char c)
{
  return c >= '0' && c <= '9';
}

bool isNameStart(char c)
{
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// What may follow a number: the importer's parser takes "5." or "1x" for
// something else, and tabs crash it.
bool endsNumber(const char* at, const char* end)
{
  return at == end || *at == ' ' || *at == '\n' || *at == ',' || *at == ']' || *at == '}' ||
    *at == '#';
}

// One geometry node as the file gave it.
struct Geometry
{
  enum Field : unsigned
  {
    Coord = 1u << 0,
    Normal = 1u << 1,
    ColorNode = 1u << 2,
    TexCoord = 1u << 3,
    CoordIndex = 1u << 4,
    NormalIndex = 1u << 5,
  };
  bool lineSet = false;
  unsigned seen = 0;
  std::vector<float> points; // as the importer keeps them: doubles made floats
  std::vector<float> normals;
  std::vector<std::int32_t> coordIndex;
  std::vector<std::int32_t> normalIndex;

  void clear()
  {
    lineSet = false;
    seen = 0;
    points.clear();
    normals.clear();
    coordIndex.clear();
    normalIndex.clear();
  }
};

class Parser
{
public:
  Parser(std::string_view text, std::atomic<std::uint64_t>* bytesRead)
    : At(text.data())
    , Start(text.data())
    , End(text.data() + text.size())
    , BytesRead(bytesRead)
    , NextMark(bytesRead ? text.data() : this->End)
  {
  }

  // Reads the whole text into `last`, the geometry of its last shape.
  bool file(Geometry& last, int& shapes)
  {
    this->Last = &last;
    this->Shapes = 0;
    const std::string_view text(this->At, static_cast<size_t>(this->End - this->At));
    if (text.substr(0, header.size()) != header ||
      (text.size() > header.size() && text[header.size()] != '\n' && text[header.size()] != ' '))
    {
      return false;
    }
    for (;;)
    {
      if (!this->skip())
      {
        return false;
      }
      if (this->At == this->End)
      {
        this->mark();
        shapes = this->Shapes;
        return true;
      }
      if (!this->child(0))
      {
        return false;
      }
    }
  }

private:
  // Skips spaces, line breaks, commas and comments where they may stand.
  // The importer crashes on a tuple split over lines and on tabs; it takes
  // commas only between the elements of a list.
  bool skip()
  {
    while (this->At < this->End)
    {
      const char c = *this->At;
      if (c == ' ')
      {
        ++this->At;
      }
      else if (c == '\n' && this->LineBreaks)
      {
        ++this->At;
      }
      else if (c == ',' && this->Commas)
      {
        ++this->At;
      }
      else if (c == '#' && this->LineBreaks)
      {
        while (this->At < this->End && *this->At != '\n')
        {
          const auto byte = static_cast<unsigned char>(*this->At++);
          if (byte < 0x20 || byte == 0x7f)
          {
            return false;
          }
        }
      }
      else
      {
        return c != '\n' && c != ',' && c != '#';
      }
    }
    return true;
  }

  // Says how far the reader has come.
  void mark()
  {
    if (this->BytesRead)
    {
      this->BytesRead->store(
        static_cast<std::uint64_t>(this->At - this->Start), std::memory_order_relaxed);
      this->NextMark = this->End - this->At > bytesReadStep ? this->At + bytesReadStep : this->End;
    }
  }

  bool peek(char c)
  {
    return this->skip() && this->At < this->End && *this->At == c;
  }

  bool expect(char c)
  {
    if (!this->peek(c))
    {
      return false;
    }
    ++this->At;
    return true;
  }

  bool name(std::string_view& word)
  {
    if (!this->skip() || this->At == this->End || !isNameStart(*this->At))
    {
      return false;
    }
    const char* start = this->At;
    while (this->At < this->End && (isNameStart(*this->At) || isDigit(*this->At)))
    {
      ++this->At;
    }
    word = std::string_view(start, static_cast<size_t>(this->At - start));
    return this->At - start <= longestToken;
  }

  // -?(digits(.digits)?|.digits)([eE][+-]?digits)?: the importer's numbers.
  bool number(double& value)
  {
    if (!this->skip())
    {
      return false;
    }
    const char* p = this->At;
    const char* const end = this->End;
    p += p < end && *p == '-' ? 1 : 0;
    const char* digits = p;
    while (p < end && isDigit(*p))
    {
      ++p;
    }
    const bool whole = p > digits;
    if (p < end && *p == '.')
    {
      const char* fraction = ++p;
      while (p < end && isDigit(*p))
      {
        ++p;
      }
      if (p == fraction)
      {
        return false;
      }
    }
    else if (!whole)
    {
      return false;
    }
    if (p < end && (*p == 'e' || *p == 'E'))
    {
      ++p;
      p += p < end && (*p == '+' || *p == '-') ? 1 : 0;
      const char* exponent = p;
      while (p < end && isDigit(*p))
      {
        ++p;
      }
      if (p == exponent)
      {
        return false;
      }
    }
    if (!endsNumber(p, end) || p - this->At > longestToken)
    {
      return false;
    }
    const std::from_chars_result read = std::from_chars(this->At, p, value);
    if (read.ec == std::errc::result_out_of_range)
    {
      // As the importer reads it: infinity past the largest double, zero
      // below the smallest.
      value = std::strtod(std::string(this->At, p).c_str(), nullptr);
    }
    else if (read.ec != std::errc() || read.ptr != p)
    {
      return false;
    }
    this->At = p;
    return true;
  }

  // -?digits within 32 bits: past them the importer's ids wrap, and such a
  // file goes to the importer.
  bool integer(std::int32_t& value)
  {
    if (!this->skip())
    {
      return false;
    }
    const bool negative = this->At < this->End && *this->At == '-';
    const char* p = this->At + (negative ? 1 : 0);
    const char* digits = p;
    std::uint64_t magnitude = 0;
    while (p < this->End && isDigit(*p) && p - digits < 11)
    {
      magnitude = magnitude * 10 + static_cast<std::uint64_t>(*p - '0');
      ++p;
    }
    const std::uint64_t largest = negative ? 2147483648u : 2147483647u;
    if (p == digits || !endsNumber(p, this->End) || magnitude > largest)
    {
      return false;
    }
    value = static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                               : static_cast<std::int64_t>(magnitude));
    this->At = p;
    return true;
  }

  bool string()
  {
    if (!this->expect('"'))
    {
      return false;
    }
    const char* start = this->At;
    while (this->At < this->End && *this->At != '"' && this->At - start <= longestString)
    {
      const auto byte = static_cast<unsigned char>(*this->At);
      if (byte < 0x20 || byte == 0x7f || (byte == '\\' && this->End - this->At < 2))
      {
        return false;
      }
      this->At += byte == '\\' ? 2 : 1;
    }
    if (this->At >= this->End || *this->At != '"')
    {
      return false;
    }
    ++this->At;
    return true;
  }

  bool word(std::string_view expected)
  {
    std::string_view word;
    return this->name(word) && word == expected;
  }

  // `count` numbers on one line, each kept in `out` as a float if given.
  bool tuple(int count, std::vector<float>* out)
  {
    for (int i = 0; i < count; ++i)
    {
      double value = 0.0;
      if (!this->number(value))
      {
        return false;
      }
      if (out)
      {
        out->push_back(static_cast<float>(value));
      }
      this->LineBreaks = false;
    }
    this->LineBreaks = true;
    return true;
  }

  // [ element, element ... ]: commas and line breaks between elements only.
  template <typename Element>
  bool list(Element element)
  {
    if (!this->expect('['))
    {
      return false;
    }
    this->Commas = true;
    while (this->skip() && this->At < this->End)
    {
      // Lists hold nearly all of a large file's bytes.
      if (this->At >= this->NextMark)
      {
        this->mark();
      }
      if (*this->At == ']')
      {
        ++this->At;
        this->Commas = false;
        return true;
      }
      this->Commas = false;
      if (!element())
      {
        return false;
      }
      this->Commas = true;
    }
    return false;
  }

  bool tuples(int count, std::vector<float>* out)
  {
    return this->list([&] { return this->tuple(count, out); });
  }

  bool integers(std::vector<std::int32_t>& out)
  {
    return this->list([&] {
      std::int32_t value = 0;
      if (!this->integer(value))
      {
        return false;
      }
      out.push_back(value);
      return true;
    });
  }

  bool value(Value kind)
  {
    std::string_view word;
    switch (kind)
    {
      case Value::Bool:
        return this->name(word) && (word == "TRUE" || word == "FALSE");
      case Value::True:
        return this->word("TRUE");
      case Value::Float:
        return this->tuple(1, nullptr);
      case Value::Vec3:
        return this->tuple(3, nullptr);
      case Value::Rotation:
        return this->tuple(4, nullptr);
      case Value::String:
        return this->string();
      case Value::MFString:
        return this->list([&] { return this->string(); });
      case Value::MFFloat:
        return this->tuples(1, nullptr);
      case Value::MFVec2:
        return this->tuples(2, nullptr);
      case Value::MFVec3:
        return this->tuples(3, nullptr);
    }
    return false;
  }

  // The fields of a node whose values leave the mesh as it is.
  bool ignoredNode(std::string_view node)
  {
    if (!this->expect('{'))
    {
      return false;
    }
    std::string_view field;
    while (!this->peek('}'))
    {
      const FieldRule* rule = this->name(field) ? ruleOf(node, field) : nullptr;
      if (!rule || !this->value(rule->value))
      {
        return false;
      }
    }
    return this->expect('}');
  }

  // [DEF name] Type: the type's word. USE is left to the importer.
  bool nodeType(std::string_view& type)
  {
    std::string_view defined;
    if (!this->name(type))
    {
      return false;
    }
    return type != "DEF" || (this->name(defined) && this->name(type));
  }

  bool child(int depth)
  {
    std::string_view type;
    if (!this->nodeType(type))
    {
      return false;
    }
    if (type == "Shape")
    {
      return this->shape();
    }
    if (type == "Transform")
    {
      return depth < deepestTransform && this->transform(depth + 1);
    }
    const auto* ignored = std::find(std::begin(ignoredChildren), std::end(ignoredChildren), type);
    return ignored != std::end(ignoredChildren) && this->ignoredNode(type);
  }

  bool transform(int depth)
  {
    if (!this->expect('{'))
    {
      return false;
    }
    bool hasChildren = false;
    std::string_view field;
    while (!this->peek('}'))
    {
      if (!this->name(field))
      {
        return false;
      }
      if (field == "children")
      {
        if (hasChildren || !this->expect('['))
        {
          return false;
        }
        while (!this->peek(']'))
        {
          if (!this->child(depth))
          {
            return false;
          }
        }
        ++this->At;
        hasChildren = true;
      }
      else
      {
        const FieldRule* rule = ruleOf("Transform", field);
        if (!rule || !this->value(rule->value))
        {
          return false;
        }
      }
    }
    return this->expect('}');
  }

  bool appearance()
  {
    std::string_view type;
    if (!this->nodeType(type) || type != "Appearance" || !this->expect('{'))
    {
      return false;
    }
    if (!this->peek('}'))
    {
      if (!this->word("material") || !this->nodeType(type) || type != "Material" ||
        !this->ignoredNode("Material"))
      {
        return false;
      }
    }
    return this->expect('}');
  }

  bool shape()
  {
    // The importer carries a normalIndex's reordering over into the next
    // shape: only the last shape may have one.
    if (this->Shapes > 0 && (this->Last->seen & Geometry::NormalIndex))
    {
      return false;
    }
    ++this->Shapes;
    this->Last->clear();
    if (!this->expect('{'))
    {
      return false;
    }
    bool hasAppearance = false;
    bool hasGeometry = false;
    std::string_view field;
    while (!this->peek('}'))
    {
      if (!this->name(field))
      {
        return false;
      }
      if (field == "appearance" && !hasAppearance)
      {
        hasAppearance = true;
        if (!this->appearance())
        {
          return false;
        }
      }
      else if (field == "geometry" && !hasGeometry)
      {
        hasGeometry = true;
        if (!this->geometry())
        {
          return false;
        }
      }
      else
      {
        return false;
      }
    }
    // Without geometry the importer keeps an actor without data.
    return hasGeometry && this->expect('}');
  }

  // A node of one list field: Coordinate { point [...] } and the like.
  bool listNode(std::string_view type, std::string_view field, int count, std::vector<float>* out)
  {
    std::string_view given;
    return this->nodeType(given) && given == type && this->expect('{') && this->word(field) &&
      this->tuples(count, out) && this->expect('}');
  }

  bool geometry()
  {
    Geometry& geometry = *this->Last;
    std::string_view type;
    if (!this->nodeType(type) || (type != "IndexedFaceSet" && type != "IndexedLineSet"))
    {
      return false;
    }
    geometry.lineSet = type == "IndexedLineSet";
    if (!this->expect('{'))
    {
      return false;
    }
    std::string_view field;
    while (!this->peek('}'))
    {
      if (!this->name(field))
      {
        return false;
      }
      const struct
      {
        std::string_view name;
        Geometry::Field bit;
        bool faces; // IndexedFaceSet only
      } kept[] = {
        { "coord", Geometry::Coord, false },
        { "normal", Geometry::Normal, true },
        { "color", Geometry::ColorNode, false },
        { "texCoord", Geometry::TexCoord, true },
        { "coordIndex", Geometry::CoordIndex, false },
        { "normalIndex", Geometry::NormalIndex, true },
      };
      const auto* found = std::find_if(
        std::begin(kept), std::end(kept), [&](const auto& entry) { return entry.name == field; });
      if (found == std::end(kept))
      {
        const FieldRule* rule = ruleOf(type, field);
        if (!rule || !this->value(rule->value))
        {
          return false;
        }
        continue;
      }
      // A field given twice: the importer keeps the last; rare enough to
      // leave to it.
      if ((geometry.seen & found->bit) || (found->faces && geometry.lineSet))
      {
        return false;
      }
      geometry.seen |= found->bit;
      bool read = false;
      switch (found->bit)
      {
        case Geometry::Coord:
          read = this->listNode("Coordinate", "point", 3, &geometry.points);
          break;
        case Geometry::Normal:
          read = this->listNode("Normal", "vector", 3, &geometry.normals);
          break;
        case Geometry::ColorNode:
          read = this->listNode("Color", "color", 3, nullptr);
          break;
        case Geometry::TexCoord:
          read = this->listNode("TextureCoordinate", "point", 2, nullptr);
          break;
        case Geometry::CoordIndex:
          read = this->integers(geometry.coordIndex);
          break;
        case Geometry::NormalIndex:
          read = this->integers(geometry.normalIndex);
          break;
      }
      if (!read)
      {
        return false;
      }
    }
    // Without points of its own, the importer takes the previous shape's.
    return (geometry.seen & Geometry::Coord) && this->expect('}');
  }

  const char* At;
  const char* const Start;
  const char* const End;
  std::atomic<std::uint64_t>* const BytesRead;
  const char* NextMark; // where the reader next says how far it has come
  bool LineBreaks = true;
  bool Commas = false;
  Geometry* Last = nullptr;
  int Shapes = 0;
};

constexpr std::int32_t droppedPoint = -1;

bool finite(const float* xyz)
{
  return std::isfinite(xyz[0]) && std::isfinite(xyz[1]) && std::isfinite(xyz[2]);
}

// The canonical form of the last shape's face set, as canonicalMesh() makes
// it from the importer's poly data: non-finite points dropped, every -1 ends
// a polygon (an empty one too), a last polygon may lack its -1.
std::optional<PlainFaceSet> canonicalFaceSet(Geometry& geometry)
{
  const size_t pointCount = geometry.points.size() / 3;
  if (pointCount == 0 || pointCount > static_cast<size_t>(std::numeric_limits<std::int32_t>::max() / 3))
  {
    return std::nullopt;
  }
  PlainFaceSet result;
  CanonicalMesh& mesh = result.mesh;
  std::vector<std::int32_t> newIds(pointCount, droppedPoint);
  std::int32_t kept = 0;
  for (size_t i = 0; i < pointCount; ++i)
  {
    newIds[i] = finite(&geometry.points[3 * i]) ? kept++ : droppedPoint;
  }
  // Usually every point is kept, and the lists move over as they are.
  const bool allKept = static_cast<size_t>(kept) == pointCount;
  if (allKept)
  {
    mesh.points = std::move(geometry.points);
  }
  else
  {
    mesh.points.reserve(3 * static_cast<size_t>(kept));
    for (size_t i = 0; i < pointCount; ++i)
    {
      if (newIds[i] != droppedPoint)
      {
        mesh.points.insert(mesh.points.end(), &geometry.points[3 * i], &geometry.points[3 * i] + 3);
      }
    }
  }

  if (geometry.seen & Geometry::Normal)
  {
    // An empty normal list: whether the importer keeps an empty array is
    // its own affair.
    if (geometry.normals.empty())
    {
      return std::nullopt;
    }
    bool usable = geometry.normals.size() == 3 * pointCount;
    for (size_t i = 0; usable && i < pointCount; ++i)
    {
      usable = newIds[i] == droppedPoint || finite(&geometry.normals[3 * i]);
    }
    if (usable && allKept)
    {
      mesh.normals = std::move(geometry.normals);
    }
    else if (usable)
    {
      mesh.normals.reserve(mesh.points.size());
      for (size_t i = 0; i < pointCount; ++i)
      {
        if (newIds[i] != droppedPoint)
        {
          mesh.normals.insert(mesh.normals.end(), &geometry.normals[3 * i], &geometry.normals[3 * i] + 3);
        }
      }
    }
    result.losses.normals = !usable;
  }

  mesh.polys.ids.reserve(geometry.coordIndex.size());
  std::vector<std::int32_t> cell;
  std::vector<std::int32_t> scratch;
  bool valid = true;
  const auto endCell = [&] {
    if (!valid || cell.empty() || distinctIds(cell, scratch) < 3)
    {
      ++result.losses.cells;
    }
    else
    {
      mesh.polys.ids.insert(mesh.polys.ids.end(), cell.begin(), cell.end());
      mesh.polys.offsets.push_back(static_cast<std::int32_t>(mesh.polys.ids.size()));
    }
    cell.clear();
    valid = true;
  };
  for (const std::int32_t id : geometry.coordIndex)
  {
    if (id == -1)
    {
      endCell();
      continue;
    }
    const bool known = id >= 0 && static_cast<size_t>(id) < pointCount && newIds[id] != droppedPoint;
    valid = valid && known;
    cell.push_back(known ? newIds[id] : droppedPoint);
  }
  if (!cell.empty())
  {
    endCell();
  }
  // Nothing to draw: the importer path says why, in its own words.
  if (!mesh.drawable())
  {
    return std::nullopt;
  }
  return result;
}
}

std::optional<PlainFaceSet> readPlainFaceSet(
  std::string_view text, std::atomic<std::uint64_t>* bytesRead)
{
  Geometry last;
  int shapes = 0;
  if (!Parser(text, bytesRead).file(last, shapes) || shapes == 0 || last.lineSet)
  {
    return std::nullopt;
  }
  // The importer reorders points after a normalIndex that differs from the
  // coordIndex, or that goes with more or fewer normals than points, and
  // loses them all beside fewer texture coordinates than points; one equal
  // to the coordIndex, with one normal per point and neither colours nor
  // texture coordinates, changes nothing.
  if ((last.seen & Geometry::NormalIndex) &&
    (last.normalIndex != last.coordIndex || last.normals.size() != last.points.size() ||
      (last.seen & (Geometry::TexCoord | Geometry::ColorNode))))
  {
    return std::nullopt;
  }
  return canonicalFaceSet(last);
}

std::optional<PlainFaceSet> readPlainFaceSetFile(
  const std::string& path, std::atomic<std::uint64_t>* bytesRead)
{
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
  {
    return std::nullopt;
  }
  struct stat status;
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0)
  {
    close(fd);
    return std::nullopt;
  }
  const size_t size = static_cast<size_t>(status.st_size);
  void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  close(fd);
  if (mapped == MAP_FAILED)
  {
    return std::nullopt;
  }
  madvise(mapped, size, MADV_SEQUENTIAL);
  std::optional<PlainFaceSet> read =
    readPlainFaceSet(std::string_view(static_cast<const char*>(mapped), size), bytesRead);
  munmap(mapped, size);
  return read;
}
}
