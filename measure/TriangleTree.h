#ifndef PEXORA_MEASURE_TRIANGLE_TREE_H
#define PEXORA_MEASURE_TRIANGLE_TREE_H

#include "Figures.h"

#include <array>
#include <cstdint>
#include <vector>

namespace pexora::measure
{
using Point = std::array<double, 3>;

// A bounding-volume tree over a mesh's triangles for closest-point queries.
// Built once, then read only: queries may run on several threads at once.
//
// Each node bounds its triangles by a box: the upper nodes by one along the
// axes, the lower ones by one turned to lie along their patch of surface (one
// axis along its normal): seen from far away, a patch of a smooth surface is
// much thinner in that box than in an axis-aligned one, so far fewer nodes
// and triangles are searched. The boxes are made a little larger than the
// rounding of their arithmetic, so that no node is passed over that holds a
// triangle at the nearest distance: a search finds the smallest of the
// squared distances to every triangle, as the same function computes them,
// whatever the tree's shape.
class TriangleTree
{
public:
  explicit TriangleTree(const Mesh& mesh);

  struct Nearest
  {
    double squared;        // squared distance; infinity without triangles
    std::int32_t triangle; // a triangle at that distance, -1 without triangles
  };
  // The nearest triangle to p: the smallest squared distance over all
  // triangles, unless some triangle comes within `enough` (squared) of p:
  // then the search ends at the first such triangle it meets. `hint` is a
  // triangle likely near p (the answer for a point nearby) to start from, or
  // -1; it makes the search quicker, never its answer different.
  Nearest nearest(const Point& p, double enough = -1, std::int32_t hint = -1) const;
  // The squared distance from p to one triangle (as a search computes it).
  double squaredDistance(const Point& p, std::int32_t triangle) const;
  // Distance from p to the nearest point of any triangle; infinity without
  // triangles.
  double distance(const Point& p) const;

private:
  // Bounds in single precision, rounded outwards: a node takes 96 bytes.
  struct Node
  {
    std::array<float, 6> box; // xmin xmax ymin ymax zmin zmax
    // The turned box of a lower node: three nearly orthonormal axes (the
    // first along the patch's normal) and the range of its points along each.
    std::array<float, 9> axes;
    std::array<float, 3> low, high;
    std::int32_t framed;      // whether it has a turned box, which is then searched by
    std::int32_t first;       // right child (the left one follows its parent), or a leaf's first triangle
    std::int32_t count;       // triangles of a leaf; 0 for an inner node
  };
  struct Item
  {
    std::array<float, 3> centre;
    std::int32_t triangle;
  };

  std::int32_t build(std::vector<Item>& order, std::int32_t first, std::int32_t count);
  void bound(const std::vector<std::array<std::int32_t, 2>>& ranges);
  double lowerBound(const Node& node, const Point& p, double pad) const;

  // The triangles in tree order, as their corners in Points: the points a
  // triangle uses, each once, in the order the triangles first use them, so
  // that a leaf's corners lie close together in memory.
  std::vector<std::array<std::int32_t, 3>> Triangles;
  std::vector<Point> Points;
  std::vector<Node> Nodes;
  double Scale = 0; // the largest coordinate's size, for the rounding allowance
};
}

#endif
