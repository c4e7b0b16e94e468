#ifndef PEXORA_TABLE_MERGE_H
#define PEXORA_TABLE_MERGE_H

// One table from the tables of separate runs (one per dataset, as the jobs
// of a batch system write them): the header once, then every table's rows as
// they were, in the order the tables are given.

#include <iosfwd>
#include <string>
#include <vector>

namespace pexora
{
// Writes the merged table to `out`. A table whose first line is not the
// header PexoraMeasure writes, whose rows do not have five fields, or that
// holds a dataset an earlier table holds too, is refused: false, and `why`
// is one line naming the file.
bool mergeTables(const std::vector<std::string>& tables, std::ostream& out, std::string& why);
}

#endif
