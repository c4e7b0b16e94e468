#ifndef PEXORA_COMMAND_LINE_H
#define PEXORA_COMMAND_LINE_H

#include "Dataset.h"

#include <optional>
#include <string>

namespace pexora
{
// What the viewer shows: the dataset, and the folder its files are named
// within ("." once the viewer works in the dataset's folder).
struct ViewerDataset
{
  Dataset dataset;
  std::string folder = ".";
};

// Reads the viewer's command line, `PexoraCore [FOLDER|DATASET_FILE]`. With a
// dataset file, or a folder that holds one (pexora.toml), the viewer shows
// the models it names and works in its folder; with a folder without one
// that holds vrmlData/, the reference layout there, as it does in the
// current folder without an argument. Returns the exit status when the
// program is to end at once: 0 after --help; 1 when the dataset cannot be
// shown and 2 for any other wrong command line, each with one line on
// standard error. Opens no window.
std::optional<int> applyCommandLine(int argc, char* argv[], ViewerDataset& shown);
}

#endif
