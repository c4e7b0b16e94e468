/*
 * Answers which type a node's field has and how many numbers make up one of its values. A lookup
 * scans a constant table from the top and takes the first entry that fits, so the table's order is
 * part of its meaning. The type found is then given to the two helpers, which tell the size of a
 * value and whether the field is a list.
 */
#include "VrmlFields.h"

namespace pexora::vrml
{
namespace
{
// An empty node name matches any node; a node's own entry comes first.
struct FieldEntry
{
  std::string_view node;
  std::string_view field;
  FieldType type;
};
// An entry for a named node must stand before the general one for the same field, or it is never
// reached. For example "scale" is a list of pairs in an Extrusion, one pair in a TextureTransform
// and a triple in any other node; "color" is a list in a Color node and a single colour elsewhere.
constexpr FieldEntry fieldTypes[] = {
  { "Coordinate", "point", FieldType::MFVec3f },
  { "TextureCoordinate", "point", FieldType::MFVec2f },
  { "Normal", "vector", FieldType::MFVec3f },
  { "Color", "color", FieldType::MFColor },
  { "", "coordIndex", FieldType::MFInt32 },
  { "", "colorIndex", FieldType::MFInt32 },
  { "", "normalIndex", FieldType::MFInt32 },
  { "", "texCoordIndex", FieldType::MFInt32 },
  { "ElevationGrid", "height", FieldType::MFFloat },
  { "Extrusion", "crossSection", FieldType::MFVec2f },
  { "Extrusion", "orientation", FieldType::MFRotation },
  { "Extrusion", "scale", FieldType::MFVec2f },
  { "Extrusion", "spine", FieldType::MFVec3f },
  { "", "key", FieldType::MFFloat },
  { "PositionInterpolator", "keyValue", FieldType::MFVec3f },
  { "ColorInterpolator", "keyValue", FieldType::MFColor },
  { "CoordinateInterpolator", "keyValue", FieldType::MFVec3f },
  { "NormalInterpolator", "keyValue", FieldType::MFVec3f },
  { "OrientationInterpolator", "keyValue", FieldType::MFRotation },
  { "ScalarInterpolator", "keyValue", FieldType::MFFloat },
  { "LOD", "range", FieldType::MFFloat },
  { "Background", "groundAngle", FieldType::MFFloat },
  { "Background", "skyAngle", FieldType::MFFloat },
  { "Background", "groundColor", FieldType::MFColor },
  { "Background", "skyColor", FieldType::MFColor },
  { "NavigationInfo", "avatarSize", FieldType::MFFloat },
  { "NavigationInfo", "type", FieldType::MFString },
  { "NavigationInfo", "speed", FieldType::SFFloat },
  { "NavigationInfo", "headlight", FieldType::SFBool },
  { "NavigationInfo", "visibilityLimit", FieldType::SFFloat },
  { "Text", "length", FieldType::MFFloat },
  { "TextureTransform", "center", FieldType::SFVec2f },
  { "TextureTransform", "scale", FieldType::SFVec2f },
  { "TextureTransform", "translation", FieldType::SFVec2f },
  { "PlaneSensor", "maxPosition", FieldType::SFVec2f },
  { "PlaneSensor", "minPosition", FieldType::SFVec2f },
  { "Viewpoint", "fieldOfView", FieldType::SFFloat },
  { "Viewpoint", "description", FieldType::SFString },
  { "Viewpoint", "jump", FieldType::SFBool },
  { "DirectionalLight", "ambientIntensity", FieldType::SFFloat },
  { "DirectionalLight", "intensity", FieldType::SFFloat },
  { "DirectionalLight", "on", FieldType::SFBool },
  { "Material", "ambientIntensity", FieldType::SFFloat },
  { "Material", "shininess", FieldType::SFFloat },
  { "Material", "transparency", FieldType::SFFloat },
  { "IndexedFaceSet", "solid", FieldType::SFBool },
  { "IndexedFaceSet", "ccw", FieldType::SFBool },
  { "IndexedFaceSet", "convex", FieldType::SFBool },
  { "IndexedFaceSet", "creaseAngle", FieldType::SFFloat },
  { "IndexedFaceSet", "normalPerVertex", FieldType::SFBool },
  { "IndexedFaceSet", "colorPerVertex", FieldType::SFBool },
  { "IndexedLineSet", "colorPerVertex", FieldType::SFBool },
  { "", "translation", FieldType::SFVec3f },
  { "", "scale", FieldType::SFVec3f },
  { "", "center", FieldType::SFVec3f },
  { "", "rotation", FieldType::SFRotation },
  { "", "scaleOrientation", FieldType::SFRotation },
  { "", "bboxCenter", FieldType::SFVec3f },
  { "", "bboxSize", FieldType::SFVec3f },
  { "", "diffuseColor", FieldType::SFColor },
  { "", "emissiveColor", FieldType::SFColor },
  { "", "specularColor", FieldType::SFColor },
  { "", "color", FieldType::SFColor },
  { "", "position", FieldType::SFVec3f },
  { "", "orientation", FieldType::SFRotation },
  { "", "direction", FieldType::SFVec3f },
  { "", "location", FieldType::SFVec3f },
  { "", "attenuation", FieldType::SFVec3f },
  { "", "size", FieldType::SFVec3f },
  { "", "axisOfRotation", FieldType::SFVec3f },
};
}

// The size of one value, not of the whole field: an MFVec3f gives 3 however many points it holds.
// Index lists count as single numbers, since the number of corners differs from face to face.
int numbersPerValue(FieldType type)
{
  switch (type)
  {
    case FieldType::SFBool:
    case FieldType::SFString:
    case FieldType::MFString:
      return 0;
    case FieldType::SFFloat:
    case FieldType::MFFloat:
    case FieldType::MFInt32:
      return 1;
    case FieldType::SFVec2f:
    case FieldType::MFVec2f:
      return 2;
    case FieldType::SFVec3f:
    case FieldType::SFColor:
    case FieldType::MFVec3f:
    case FieldType::MFColor:
      return 3;
    case FieldType::SFRotation:
    case FieldType::MFRotation:
      return 4;
  }
  // Reached only by a value outside the enumeration. With no default case above, a compiler that
  // checks switches can point out a type added without a size.
  return 0;
}

bool isMultiple(FieldType type)
{
  // Relies on the order of the enumeration: single types first, then the list types from MFString
  // on. A new type must be added in its own half.
  return type >= FieldType::MFString;
}

std::optional<FieldType> fieldType(std::string_view node, std::string_view field)
{
  for (const FieldEntry& entry : fieldTypes)
  {
    // Names must match exactly, case included. An empty `node` finds only the general entries:
    // "coordIndex" is still known then, but "point" is not.
    if (entry.field == field && (entry.node == node || entry.node.empty()))
    {
      return entry.type;
    }
  }
  // Having no type is an ordinary result: TokenWriter then leaves the field's numbers ungrouped
  // and adds no brackets.
  return std::nullopt;
}
}
