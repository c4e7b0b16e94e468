/*
 * Turns a dataset into the plain values the scene shows: barrels grouped by row, and the texts for
 * labels, title and caption. The functions keep no state and return new values. Labels are written
 * with the role words, and withVolumeNames() swaps in the names that volumeNames() found.
 */
#include "SceneDataset.h"

#include "WindowLayout.h"

#include <algorithm>
#include <cctype>

namespace pexora
{
namespace
{
bool wordCharacter(char c)
{
  // The cast matters for bytes above 127: std::isalnum is undefined for a negative char.
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Whether `word` stands at `at` in `text` as a word of its own.
bool wordAt(const std::string& text, std::size_t at, const std::string& word)
{
  if (text.compare(at, word.size(), word) != 0)
  {
    return false;
  }
  const std::size_t end = at + word.size();
  // "control" is found in "control, deprived", but not in "controlled" or "control_2".
  return (at == 0 || !wordCharacter(text[at - 1])) && (end == text.size() || !wordCharacter(text[end]));
}
}

std::vector<std::vector<std::size_t>> barrelRows(const Dataset& dataset)
{
  std::vector<std::size_t> inRows;
  for (const std::size_t m : barrelIndices(dataset))
  {
    // Row 0 stands for no row.
    if (dataset.models[m].row != 0)
    {
      inRows.push_back(m);
    }
  }
  std::stable_sort(inRows.begin(), inRows.end(), [&dataset](std::size_t a, std::size_t b) {
    const DatasetModel& first = dataset.models[a];
    const DatasetModel& second = dataset.models[b];
    return first.row != second.row ? first.row < second.row : first.arc < second.arc;
  });
  std::vector<std::vector<std::size_t>> rows;
  for (const std::size_t m : inRows)
  {
    // The indices are sorted by row, so comparing with the last group is enough. Rows 1, 1, 3 give
    // two groups: a group's index is not its row number.
    if (rows.empty() || dataset.models[rows.back().front()].row != dataset.models[m].row)
    {
      rows.emplace_back();
    }
    rows.back().push_back(m);
  }
  return rows;
}

VolumeNames volumeNames(const Dataset& dataset)
{
  VolumeNames names;
  if (const auto control = roleIndex(dataset, DatasetRole::Control))
  {
    names.control = dataset.models[*control].name;
  }
  if (const auto deprived = roleIndex(dataset, DatasetRole::Deprived))
  {
    names.deprived = dataset.models[*deprived].name;
  }
  return names;
}

std::string withVolumeNames(const std::string& text, const VolumeNames& names)
{
  const VolumeNames roles;
  std::string filled;
  std::size_t at = 0;
  while (at < text.size())
  {
    if (wordAt(text, at, roles.control))
    {
      filled += names.control;
      // Goes on behind the word in `text`; the inserted name is not searched, even if it contains
      // "deprived".
      at += roles.control.size();
    }
    else if (wordAt(text, at, roles.deprived))
    {
      filled += names.deprived;
      at += roles.deprived.size();
    }
    else
    {
      filled += text[at++];
    }
  }
  return filled;
}

std::string windowTitle(const Dataset& dataset)
{
  std::string title = windowName;
  if (!dataset.animal.empty())
  {
    title += ": " + dataset.animal;
  }
  if (!dataset.group.empty())
  {
    title += (dataset.animal.empty() ? ": (" : " (") + dataset.group + ")";
  }
  return title;
}

std::string animalCaption(const Dataset& dataset)
{
  if (dataset.animal.empty() || dataset.group.empty())
  {
    // At most one of the two is set here, so joining them needs no comma.
    return dataset.animal + dataset.group;
  }
  return dataset.animal + ", " + dataset.group;
}
}
