#ifndef PEXORA_DATASET_FILE_VALUES_H
#define PEXORA_DATASET_FILE_VALUES_H

// The dataset file's values as its reader takes them from toml11: each
// fault is thrown as a FileFault with the line it is on, which
// readDataset() turns into its one error line. Only the reader includes
// this.

#include "Dataset.h"

#include <toml.hpp>

#include <cstddef>
#include <initializer_list>
#include <string>

namespace pexora::datasetfile
{
struct FileFault
{
  // 0 where no line applies.
  std::size_t line;
  std::string what;
};

[[noreturn]] void fault(const toml::value& at, const std::string& what);

// Throws for the first key, in the file's order, that is not one of these.
void checkKeys(const toml::value& table, std::initializer_list<const char*> known, const std::string& where);

// The key's value as text; throws where it is something else.
std::string text(const toml::value& value, const char* key);

// An integer or a float, as a double.
double number(const toml::value& value, const char* key);

// One [[model]] table, its place read from its name unless it gives row
// and arc.
DatasetModel readModel(const toml::value& table);
}

#endif
