#ifndef PEXORA_COMMAND_LINE_H
#define PEXORA_COMMAND_LINE_H

#include <optional>

namespace pexora
{
// Reads the viewer's command line, `PexoraCore [FOLDER]`. With a FOLDER that
// holds vrmlData/, the viewer works in it, as it does in the current folder
// without one. Returns the exit status when the program is to end at once:
// 0 after --help; 1 when FOLDER cannot be shown and 2 for any other wrong
// command line, each with one line on standard error. Opens no window.
std::optional<int> applyCommandLine(int argc, char* argv[]);
}

#endif
