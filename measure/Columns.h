#ifndef PEXORA_MEASURE_COLUMNS_H
#define PEXORA_MEASURE_COLUMNS_H

#include "Figures.h"
#include "SolidSampling.h"

#include <array>
#include <cstdint>
#include <vector>

namespace pexora::measure
{
using Point2 = std::array<double, 2>;

// A barrel's column: the convex hull of its points in x-y (counter-clockwise)
// through all z, and the x-y point that decides between overlapping columns.
struct Column
{
  std::vector<Point2> outline; // empty for a barrel without geometry
  Point2 centre{};
};

// The convex hull in x-y of the points the triangles use.
std::vector<Point2> convexOutline(const Mesh& mesh);

class ColumnMap
{
public:
  explicit ColumnMap(std::vector<Column> columns);
  // The column that takes each sample of the grid (row by row, i fastest):
  // of the columns whose outline holds it, the one with the nearest centre;
  // -1 outside all columns. Found a row of an outline at a time.
  std::vector<std::int16_t> columnsOf(const SampleGrid& grid) const;

private:
  bool nearer(std::size_t a, std::size_t b, double x, double y) const;
  std::vector<Column> Columns;
  std::vector<std::array<double, 4>> Boxes;
};
}

#endif
