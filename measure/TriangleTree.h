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

private:
  struct Node
  {
    std::array<double, 6> box; // xmin xmax ymin ymax zmin zmax
    std::int32_t first;        // right child (the left one follows its parent), or a leaf's first triangle
    std::int32_t count;        // triangles of a leaf; 0 for an inner node
  };
  std::int32_t build(std::int32_t first, std::int32_t count);

  std::vector<std::array<std::array<double, 3>, 3>> Triangles;
  std::vector<std::array<double, 3>> Centres;
  std::vector<Node> Nodes;
};
}

#endif
