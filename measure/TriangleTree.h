#ifndef PEXORA_MEASURE_TRIANGLE_TREE_H
#define PEXORA_MEASURE_TRIANGLE_TREE_H

#include "Figures.h"

#include <array>
#include <cstdint>
#include <vector>

namespace pexora::measure
{
// A bounding-volume tree over a mesh's triangles for closest-point queries.
// Built once, then read only: queries may run on several threads at once.
class TriangleTree
{
public:
  explicit TriangleTree(const Mesh& mesh);
  // Distance from p to the nearest point of any triangle; infinity without
  // triangles.
  double distance(const std::array<double, 3>& p) const;
  // Whether some triangle comes within `limit` of p: stops at the first one,
  // so it is much cheaper than the distance when the answer is yes.
  bool within(const std::array<double, 3>& p, double limit) const;

private:
  struct Node
  {
    std::array<double, 6> box; // xmin xmax ymin ymax zmin zmax
    std::int32_t first;        // right child (the left one follows its parent), or a leaf's first triangle
    std::int32_t count;        // triangles of a leaf; 0 for an inner node
  };
  std::int32_t build(std::int32_t first, std::int32_t count);
  // Squared distance to the nearest triangle, searching only while it may be
  // below `stopBelow` (squared); the search ends once one is below that.
  double search(const std::array<double, 3>& p, double stopBelow) const;

  std::vector<std::array<std::array<double, 3>, 3>> Triangles;
  // While building: triangle centres (single precision is enough to split
  // by) with their triangle, moved into tree order.
  struct Item
  {
    std::array<float, 3> centre;
    std::int32_t triangle;
  };
  std::vector<Item> Order;
  std::vector<Node> Nodes;
};
}

#endif
