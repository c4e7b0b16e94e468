#ifndef PEXORA_MODEL_SOURCE_H
#define PEXORA_MODEL_SOURCE_H

#include <string>

namespace pexora
{
// What VTK's importer is given for a model file: the file itself when it can
// take it as it is, else a memory file with the bytes it needs.
struct ModelSource
{
  std::string importPath; // empty when problem is set
  std::string problem;    // why this is no model file at all
  bool rewritable = false; // VRML 2.0 text: a meaning-keeping rewrite may help
};

// With `rewritten`, the importer is given a rewrite of the file in the forms
// it reads best. The memory file stays open until the worker's next file.
ModelSource openModelSource(const std::string& fileName, bool rewritten);
}

#endif
