#ifndef PEXORA_BARREL_NAME_H
#define PEXORA_BARREL_NAME_H

#include <string>

namespace pexora
{
// The name of a barrel from its file: "vrmlData/BarrelD2.vrml" gives "D2".
// Here rather than in the scene library: PexoraMeasure names barrels too and
// links no rendering.
inline std::string barrelName(const char* file)
{
  std::string name = file;
  const size_t slash = name.find_last_of('/');
  if (slash != std::string::npos)
  {
    name.erase(0, slash + 1);
  }
  if (name.rfind("Barrel", 0) == 0)
  {
    name.erase(0, std::string("Barrel").size());
  }
  const size_t dot = name.find('.');
  if (dot != std::string::npos)
  {
    name.erase(dot);
  }
  return name;
}
}

#endif
