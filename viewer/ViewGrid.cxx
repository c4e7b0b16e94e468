#include "ViewGrid.h"

#include "WindowLayout.h"

namespace pexora
{
namespace
{
// A cell's side in a grid of two rows: the window, its title bar and a
// desktop's panel fit a screen 1080 pixels high.
constexpr int gridCell = 500;

struct GridShape
{
  int columns;
  int rows;
  int cell; // pixels
};

GridShape shapeFor(std::size_t views)
{
  if (views <= 1)
  {
    return { 1, 1, windowSize[0] };
  }
  if (views == 2)
  {
    return { 2, 1, windowSize[0] };
  }
  return { 2, 2, gridCell };
}
}

ViewGrid viewGrid(std::size_t views)
{
  const GridShape shape = shapeFor(views);
  ViewGrid grid;
  grid.windowSize = { shape.columns * shape.cell, shape.rows * shape.cell };
  grid.cellSide = shape.cell;
  for (int row = 0; row < shape.rows; ++row)
  {
    for (int column = 0; column < shape.columns; ++column)
    {
      const double left = static_cast<double>(column) / shape.columns;
      const double top = 1.0 - static_cast<double>(row) / shape.rows;
      grid.cells.push_back({ left, top - 1.0 / shape.rows, left + 1.0 / shape.columns, top });
    }
  }
  return grid;
}
}
