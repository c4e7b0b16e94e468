/*
 * Groups the table's row barrels for barrelRows(): it collects their indices, sorts them by row
 * and arc, and starts a group wherever the row changes.
 */
#include "ModelTable.h"

#include <algorithm>

namespace pexora
{
std::vector<std::vector<std::size_t>> barrelRows()
{
  std::vector<std::size_t> inRows;
  for (std::size_t m = 0; m < modelTable.size(); ++m)
  {
    if (modelTable[m].row != 0)
    {
      inRows.push_back(m);
    }
  }
  std::sort(inRows.begin(), inRows.end(), [](std::size_t a, std::size_t b) {
    const Model& first = modelTable[a];
    const Model& second = modelTable[b];
    return first.row != second.row ? first.row < second.row : first.arc < second.arc;
  });
  std::vector<std::vector<std::size_t>> rows;
  for (const std::size_t m : inRows)
  {
    // front() is valid because each new group gets a member at once.
    if (rows.empty() || modelTable[rows.back().front()].row != modelTable[m].row)
    {
      rows.emplace_back();
    }
    rows.back().push_back(m);
  }
  return rows;
}
}
