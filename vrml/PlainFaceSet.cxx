// The grammar of the plain kind of file (see PlainFaceSet.h) over the tokens
// of PlainScanner; canonicalFaceSet() (CanonicalMesh.h) makes the mesh of
// what it read.
#include "PlainFaceSet.h"

#include "MappedFile.h"
#include "PlainScanner.h"
#include "VrmlFields.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace pexora
{
namespace
{
using vrml::FieldType;

constexpr std::string_view header = "#VRML V2.0 utf8";
// Deeper nesting is rare in a plain file; the importer's parser stack ends
// at about a thousand nodes.
constexpr int deepestTransform = 16;

// Fields that leave the importer path's mesh as it is (seen by importing
// files with and without them), by node; their types are in VrmlFields.h.
struct FieldName
{
  std::string_view node;
  std::string_view field;
};
constexpr FieldName ignoredFields[] = {
  { "Background", "skyColor" },
  { "Background", "groundColor" },
  { "Background", "skyAngle" },
  { "Background", "groundAngle" },
  { "Viewpoint", "fieldOfView" },
  { "Viewpoint", "position" },
  { "Viewpoint", "orientation" },
  { "Viewpoint", "description" },
  { "Viewpoint", "jump" },
  { "NavigationInfo", "type" },
  { "NavigationInfo", "speed" },
  { "NavigationInfo", "headlight" },
  { "NavigationInfo", "avatarSize" },
  { "NavigationInfo", "visibilityLimit" },
  { "DirectionalLight", "ambientIntensity" },
  { "DirectionalLight", "intensity" },
  { "DirectionalLight", "color" },
  { "DirectionalLight", "direction" },
  { "DirectionalLight", "on" },
  { "Material", "ambientIntensity" },
  { "Material", "diffuseColor" },
  { "Material", "specularColor" },
  { "Material", "emissiveColor" },
  { "Material", "shininess" },
  { "Material", "transparency" },
  { "Transform", "translation" },
  { "Transform", "rotation" },
  { "Transform", "scale" },
  { "Transform", "center" },
  { "Transform", "scaleOrientation" },
  { "IndexedFaceSet", "solid" },
  { "IndexedFaceSet", "ccw" },
  { "IndexedFaceSet", "convex" },
  { "IndexedFaceSet", "creaseAngle" },
  { "IndexedFaceSet", "normalPerVertex" },
  { "IndexedFaceSet", "colorPerVertex" },
  { "IndexedLineSet", "colorPerVertex" },
};

// Flags whose FALSE the importer path treats in its own way: only TRUE is
// read here.
constexpr std::string_view onlyTrue[] = { "normalPerVertex", "colorPerVertex" };

// Nodes that may stand among a file's or a transform's children, besides
// Shape and Transform, and leave the mesh as it is.
constexpr std::string_view ignoredChildren[] = { "Background", "Viewpoint", "NavigationInfo",
  "DirectionalLight" };

// The type of a field this reader may pass over, or none.
std::optional<FieldType> ignoredType(std::string_view node, std::string_view field)
{
  const auto* found = std::find_if(std::begin(ignoredFields), std::end(ignoredFields),
    [&](const FieldName& name) { return name.node == node && name.field == field; });
  return found != std::end(ignoredFields) ? vrml::fieldType(node, field) : std::nullopt;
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
    : In(text, bytesRead)
  {
  }

  // Reads the whole text into `last`, the geometry of its last shape.
  bool file(Geometry& last, int& shapes)
  {
    this->Last = &last;
    this->Shapes = 0;
    if (!this->In.startsWithLine(header))
    {
      return false;
    }
    for (;;)
    {
      if (!this->In.skip())
      {
        return false;
      }
      if (this->In.atEnd())
      {
        this->In.mark();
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
  bool value(std::string_view node, std::string_view field)
  {
    const std::optional<FieldType> type = ignoredType(node, field);
    if (!type)
    {
      return false;
    }
    if (std::find(std::begin(onlyTrue), std::end(onlyTrue), field) != std::end(onlyTrue))
    {
      return this->In.word("TRUE");
    }
    std::string_view word;
    switch (*type)
    {
      case FieldType::SFBool:
        return this->In.name(word) && (word == "TRUE" || word == "FALSE");
      case FieldType::SFString:
        return this->In.string();
      case FieldType::MFString:
        return this->In.strings();
      default:
        return vrml::isMultiple(*type) ? this->In.tuples(vrml::numbersPerValue(*type), nullptr)
                                       : this->In.tuple(vrml::numbersPerValue(*type), nullptr);
    }
  }

  // The fields of a node whose values leave the mesh as it is.
  bool ignoredNode(std::string_view node)
  {
    if (!this->In.expect('{'))
    {
      return false;
    }
    std::string_view field;
    while (!this->In.peek('}'))
    {
      if (!this->In.name(field) || !this->value(node, field))
      {
        return false;
      }
    }
    return this->In.expect('}');
  }

  // [DEF name] Type: the type's word. USE is left to the importer.
  bool nodeType(std::string_view& type)
  {
    std::string_view defined;
    if (!this->In.name(type))
    {
      return false;
    }
    return type != "DEF" || (this->In.name(defined) && this->In.name(type));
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
    if (!this->In.expect('{'))
    {
      return false;
    }
    bool hasChildren = false;
    std::string_view field;
    while (!this->In.peek('}'))
    {
      if (!this->In.name(field))
      {
        return false;
      }
      if (field == "children")
      {
        if (hasChildren || !this->In.expect('['))
        {
          return false;
        }
        while (!this->In.peek(']'))
        {
          if (!this->child(depth))
          {
            return false;
          }
        }
        this->In.expect(']');
        hasChildren = true;
      }
      else if (!this->value("Transform", field))
      {
        return false;
      }
    }
    return this->In.expect('}');
  }

  bool appearance()
  {
    std::string_view type;
    if (!this->nodeType(type) || type != "Appearance" || !this->In.expect('{'))
    {
      return false;
    }
    if (!this->In.peek('}'))
    {
      if (!this->In.word("material") || !this->nodeType(type) || type != "Material" ||
        !this->ignoredNode("Material"))
      {
        return false;
      }
    }
    return this->In.expect('}');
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
    if (!this->In.expect('{'))
    {
      return false;
    }
    bool hasAppearance = false;
    bool hasGeometry = false;
    std::string_view field;
    while (!this->In.peek('}'))
    {
      if (!this->In.name(field))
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
    return hasGeometry && this->In.expect('}');
  }

  // A node of one list field: Coordinate { point [...] } and the like.
  bool listNode(std::string_view type, std::string_view field, std::vector<float>* out)
  {
    std::string_view given;
    const std::optional<FieldType> fieldType = vrml::fieldType(type, field);
    return fieldType && this->nodeType(given) && given == type && this->In.expect('{') &&
      this->In.word(field) && this->In.tuples(vrml::numbersPerValue(*fieldType), out) &&
      this->In.expect('}');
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
    if (!this->In.expect('{'))
    {
      return false;
    }
    std::string_view field;
    while (!this->In.peek('}'))
    {
      if (!this->In.name(field))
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
        if (!this->value(type, field))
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
          read = this->listNode("Coordinate", "point", &geometry.points);
          break;
        case Geometry::Normal:
          read = this->listNode("Normal", "vector", &geometry.normals);
          break;
        case Geometry::ColorNode:
          read = this->listNode("Color", "color", nullptr);
          break;
        case Geometry::TexCoord:
          read = this->listNode("TextureCoordinate", "point", nullptr);
          break;
        case Geometry::CoordIndex:
          read = this->In.integers(geometry.coordIndex);
          break;
        case Geometry::NormalIndex:
          read = this->In.integers(geometry.normalIndex);
          break;
      }
      if (!read)
      {
        return false;
      }
    }
    // Without points of its own, the importer takes the previous shape's.
    return (geometry.seen & Geometry::Coord) && this->In.expect('}');
  }

  vrml::PlainScanner In;
  Geometry* Last = nullptr;
  int Shapes = 0;
};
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
  PlainFaceSet read;
  if (!canonicalFaceSet(last.points, (last.seen & Geometry::Normal) ? &last.normals : nullptr,
        last.coordIndex, read.mesh, read.losses))
  {
    return std::nullopt;
  }
  return read;
}

std::optional<PlainFaceSet> readPlainFaceSetFile(
  const std::string& path, std::atomic<std::uint64_t>* bytesRead)
{
  const std::shared_ptr<const MappedFile> file = MappedFile::open(path);
  if (!file)
  {
    return std::nullopt;
  }
  file->readInOrder();
  return readPlainFaceSet(file->text(), bytesRead);
}
}
