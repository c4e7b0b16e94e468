#ifndef PEXORA_VIEW_GRID_H
#define PEXORA_VIEW_GRID_H

#include <array>
#include <cstddef>
#include <vector>

namespace pexora
{
// Where the views of a window of several datasets lie: the window's size
// and each cell's viewport (xmin, ymin, xmax, ymax in window fractions),
// the views' cells first, left to right from the top row down. Every cell
// is square: two views in a row of 800 by 800 each; three or four in two
// rows of two, 500 by 500 each, so that the window (1000 by 1000) fits a
// screen of 1920 by 1080 with its title bar. One view fills the window as
// ever (800 by 800).
struct ViewGrid
{
  std::array<int, 2> windowSize;
  int cellSide; // pixels
  std::vector<std::array<double, 4>> cells;
};

ViewGrid viewGrid(std::size_t views);
}

#endif
