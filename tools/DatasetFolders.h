#ifndef PEXORA_DATASET_FOLDERS_H
#define PEXORA_DATASET_FOLDERS_H

// Finding the dataset folders (folders that hold vrmlData/ or pexora.toml)
// a batch run measures.

#include <string>
#include <vector>

namespace pexora
{
// Every dataset folder under `root`, `root` itself among them, as `root`
// joined with its path below it, sorted by bytes. Model folders are not
// searched further, and links to folders are not followed below `root`
// (a link to a dataset folder is listed). Unreadable subfolders are skipped.
std::vector<std::string> datasetFoldersUnder(const std::string& root);
}

#endif
