#ifndef PEXORA_DATASET_FILE_COMMAND_H
#define PEXORA_DATASET_FILE_COMMAND_H

// PexoraMeasure --write-dataset-file FOLDER: a starting FOLDER/pexora.toml
// that names the reference layout's models, to be edited into a lab's own.

#include <string>

namespace pexora
{
// Writes the file whole and says so on standard output in one line; never
// over an existing one. Returns the exit status: 0 when written, 2 when a
// dataset file is there already or the file cannot be written, 3 when the
// folder does not exist (each with one line on standard error).
int writeStartingDatasetFile(const std::string& folder);
}

#endif
