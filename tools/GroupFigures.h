#ifndef PEXORA_GROUP_FIGURES_H
#define PEXORA_GROUP_FIGURES_H

#include "SummaryTables.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace pexora
{
// One barrel of a group map or chart: where the animals have it on average
// and its figure's statistics in two groups, A and B.
struct GroupBarrel
{
  std::string name;
  // The mean over every animal of both groups: the centroid, and the half
  // extents of the bounds, in x and y (um).
  std::array<double, 2> centre{};
  std::array<double, 2> halfSize{};
  double meanA = 0; // NaN where no animal of the group has a value
  double meanB = 0;
  double semA = 0; // NaN below two values
  double semB = 0;
  std::size_t nA = 0;
  std::size_t nB = 0;
  // B's mean minus A's; NaN where either group has no value.
  double difference() const { return this->meanB - this->meanA; }
};

// The barrels' figure `figure` (a name of PexoraMeasure's table, such as
// deprived_share; "share_difference" for each group's mean deprived share
// minus its mean control share) in the first two groups of the tables, in
// the order the barrels first appear. Barrels are the subjects with a
// centroid and a control_share row. Empty when the tables have fewer than
// two groups or no such figure.
std::vector<GroupBarrel> groupBarrels(const SummaryInput& input, const std::string& figure);
}

#endif
