#ifndef PEXORA_VRML_FIELDS_H
#define PEXORA_VRML_FIELDS_H

#include <optional>
#include <string_view>

// The types of the VRML 2.0 fields that the readers here need to know, for
// the rewrite (VrmlRewrite.h) and the plain reader (PlainFaceSet.h).
namespace pexora::vrml
{
enum class FieldType
{
  SFBool,
  SFString,
  SFFloat,
  SFVec2f,
  SFVec3f,
  SFColor,
  SFRotation,
  MFString,
  MFFloat,
  MFInt32,
  MFVec2f,
  MFVec3f,
  MFColor,
  MFRotation,
};

// How many numbers make one value of the type: none for booleans and strings.
int numbersPerValue(FieldType type);

// Whether a field of the type holds a list of values.
bool isMultiple(FieldType type);

// The type of a node's field, or none when the table does not know it.
std::optional<FieldType> fieldType(std::string_view node, std::string_view field);
}

#endif
