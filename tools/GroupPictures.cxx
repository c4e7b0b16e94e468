/*
 * Writes a set of group pictures from summary tables into a folder. writeGroupPictures reads the
 * tables and checks that there are two groups before it creates anything, then takes the entries
 * of mapFigures in turn: groupBarrels computes the barrels, GroupMap draws them, and
 * writeGroupChart charts the same barrels unless the figure is a diverging one. The first picture
 * that fails ends the run, and those written before it stay.
 */
#include "GroupPictures.h"

#include "GroupChart.h"
#include "GroupFigures.h"
#include "GroupMap.h"
#include "MapFigures.h"
#include "SummaryTables.h"

#include <iostream>

namespace pexora
{
namespace
{
// The table's figure behind each of the map's figures, in the same order.
constexpr const char* tableFigures[mapFigures.size()] = { "share_difference", "control_share", "deprived_share",
  "inside_control", "inside_deprived" };
}

int writeGroupPictures(const std::vector<std::string>& tables, const std::filesystem::path& folder, int size)
{
  SummaryInput input;
  std::string why;
  if (!readSummaryTables(tables, input, why))
  {
    std::cerr << why << std::endl;
    return 2;
  }
  // This check has to come before groups[0] and groups[1] are used below.
  if (const std::string problem = tooFewGroups(input); !problem.empty())
  {
    std::cerr << "Cannot draw the groups of " << tables.front() << ": " << problem << std::endl;
    return 2;
  }
  std::filesystem::create_directories(folder);
  const std::string& a = input.groups[0];
  const std::string& b = input.groups[1];
  for (std::size_t f = 0; f < mapFigures.size(); ++f)
  {
    const MapFigure& figure = mapFigures[f];
    // The index f pairs the two lists, so a change to the order of mapFigures needs the same
    // change in tableFigures.
    const std::vector<GroupBarrel> barrels = groupBarrels(input, tableFigures[f]);
    const std::filesystem::path map = folder / (std::string("group-map-") + figure.name + ".png");
    GroupMap picture({ figure.title, figure.unit, a, b, barrels }, size);
    if (!picture.write(map.string()))
    {
      std::cerr << "PexoraSnapshot: cannot write " << map.string() << std::endl;
      return 1;
    }
    std::cout << "Wrote " << map.string() << ": group map of " << figure.title << ", " << b << " minus " << a
              << std::endl;
    if (figure.kind == MapKind::Diverging)
    {
      continue; // a difference within each animal has no chart of its own here
    }
    const std::filesystem::path chart = folder / (std::string("group-chart-") + figure.name + ".png");
    // The chart is wider than high: a size of 800 gives 800 by 500 pixels.
    if (!writeGroupChart(barrels, figure.title, figure.unit, a, b, size, size * 5 / 8, chart.string()))
    {
      std::cerr << "PexoraSnapshot: cannot write " << chart.string() << std::endl;
      return 1;
    }
    std::cout << "Wrote " << chart.string() << ": group chart of " << figure.title << ", " << a << " and " << b
              << std::endl;
  }
  return 0;
}
}
