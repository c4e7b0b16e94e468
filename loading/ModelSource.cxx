/*
 * Gives the file itself as the import path and marks it rewritable when it begins with the VRML
 * 2.0 signature.
 */
#include "ModelSource.h"

#include <cstring>
#include <fstream>

namespace pexora
{
ModelSource openModelSource(const std::string& fileName, bool)
{
  ModelSource source;
  std::ifstream file(fileName, std::ios::binary);
  // Zeroed, so a short or unreadable file compares unequal.
  char head[16] = {};
  file.read(head, sizeof head);
  source.importPath = fileName;
  source.rewritable = std::strncmp(head, "#VRML V2.0", 10) == 0;
  return source;
}
}
