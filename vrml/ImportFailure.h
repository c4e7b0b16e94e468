#ifndef PEXORA_IMPORT_FAILURE_H
#define PEXORA_IMPORT_FAILURE_H

#include <string>

namespace pexora
{
// Why the importer gave no shape, or an empty one: what it printed while
// reading (a parse error often leaves exactly that), else the plain fact.
std::string importReason(const std::string& printed, const std::string& fact);

// Why the importer's process died: its end status, and what it printed.
// `reader` names the reader of a file that is no VRML ("the PLY reader");
// empty for VRML's.
std::string crashReason(int waitStatus, const std::string& printed, const std::string& reader = std::string());
}

#endif
