#ifndef PEXORA_IMPORTER_MESSAGES_H
#define PEXORA_IMPORTER_MESSAGES_H

#include <string>
#include <string_view>

namespace pexora
{
// Turns what VTK's VRML importer wrote to standard error while reading one
// file into one short reason (the text after "Cannot show <file>: "): the
// parser's first error with its line, a parser stack overflow as nesting too
// deep, else VTK's first error message. Terminal colour codes and VTK's log
// decorations are dropped. Empty when the text holds nothing useful.
std::string importerProblem(std::string_view capturedStandardError);
}

#endif
