#ifndef PEXORA_DATASET_BATCH_H
#define PEXORA_DATASET_BATCH_H

// Many datasets measured side by side: each in a PexoraMeasure process of its
// own (so that one dataset's readers, memory and crashes stay its own), at
// most `jobs` at once. Every dataset's rows, and its lines for standard
// error, come out in the order of the folders, whatever order they finish
// in: the table has the same bytes for any number of jobs.

#include <iosfwd>
#include <string>
#include <vector>

namespace pexora
{
struct BatchSettings
{
  std::string program; // this program, run once per dataset
  unsigned jobs = 1;   // cores for the whole batch
  bool noCache = false;
};

// Writes every folder's rows (no header) to `table`. Returns the exit
// status: 0 every file read, 1 some file not, 3 some folder missing or
// without vrmlData/, or a dataset file not read (the highest that applies);
// `noneRead` tells whether every folder gave 3, and so no rows. With standard
// error on a terminal, one line there counts the datasets done.
int measureBatch(
  const std::vector<std::string>& folders, const BatchSettings& settings, std::ostream& table, bool& noneRead);

// The cores this process may use: SLURM_CPUS_PER_TASK when set, otherwise
// the cores it may run on.
unsigned availableCores();
}

#endif
