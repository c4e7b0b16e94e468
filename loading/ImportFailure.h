#ifndef PEXORA_IMPORT_FAILURE_H
#define PEXORA_IMPORT_FAILURE_H

#include <string>

namespace pexora
{
// Why the importer gave no shape, from what it printed while reading.
std::string noShapeReason(const std::string& printed);

// Why the importer's last shape is empty: what it printed, if anything, else
// the plain fact.
std::string noGeometryReason(const std::string& printed, const std::string& fact);

// Why the importer's process died: its end status, and what it printed.
std::string crashReason(int waitStatus, const std::string& printed);
}

#endif
