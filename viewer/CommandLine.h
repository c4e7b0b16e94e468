#ifndef PEXORA_COMMAND_LINE_H
#define PEXORA_COMMAND_LINE_H

#include "ViewerDataset.h"

#include <optional>
#include <vector>

namespace pexora
{
// The most datasets one window shows side by side.
constexpr std::size_t mostViews = 4;

// Reads the viewer's command line, `PexoraCore [FOLDER|DATASET_FILE]...`. With a
// dataset file, or a folder that holds one (pexora.toml), the viewer shows
// the models it names and works in its folder; with a folder without one
// that holds vrmlData/, the reference layout there, as it does in the
// current folder without an argument. Returns the exit status when the
// program is to end at once: 0 after --help; 1 when the dataset cannot be
// shown and 2 for any other wrong command line, each with one line on
// standard error. Opens no window.
//
// Two to four of them are shown side by side in one window (SideBySide.h):
// each is read as above, but the working folder stays, and its files are
// named within the folder as given. `shown` holds one dataset (the built-in
// one when none is given) or one for each given.
std::optional<int> applyCommandLine(int argc, char* argv[], std::vector<ViewerDataset>& shown);
}

#endif
