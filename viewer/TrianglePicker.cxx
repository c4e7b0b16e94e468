/*
 * Finds where a segment first meets a mesh, by way of a tree of boxes over its triangles. The
 * constructor only holds on to the arrays; build() brings them to float points and 32-bit triangle
 * ids, then buildNode() splits the triangles by their centres and boxes them. intersect() calls
 * build() itself, then walks the tree and tests the faces of the leaves it reaches. Nothing here
 * locks, so a build() on another thread must have finished before intersect() is called.
 */
#include "TrianglePicker.h"

#include <vtkCellArray.h>
#include <vtkCellArrayIterator.h>
#include <vtkFloatArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace pexora
{
namespace
{
// Faces per leaf: few enough to test one by one, many enough that the
// tree stays a small part of the model.
constexpr std::int64_t leafSize = 16;

// True when the offsets are 0, 3, 6 and so on, as then triangle t's ids start at 3 * t and the
// array can be read in place. A single quad gives 0, 4 and fails. 64-bit storage is turned away
// first, since the 32-bit array is read directly.
bool allTriangles32(vtkCellArray* polys)
{
  if (!polys || polys->IsStorage64Bit())
  {
    return false;
  }
  const std::int32_t* offsets = polys->GetOffsetsArray32()->GetPointer(0);
  const vtkIdType count = polys->GetOffsetsArray32()->GetNumberOfValues();
  bool triangles = true;
  for (vtkIdType i = 0; i < count; ++i)
  {
    triangles &= offsets[i] == 3 * i;
  }
  return triangles;
}

// Narrows [enter, leave] to the part of the line between two planes across one axis; false once
// nothing is left. From 0 along 10, planes at 2 and 4 turn [0, 1] into [0.2, 0.4].
bool slab(double origin, double along, double low, double high, double& enter, double& leave)
{
  // Parallel to the planes: the origin alone decides, and a division would give 0 / 0 for an
  // origin on a plane.
  if (along == 0)
  {
    return origin >= low && origin <= high;
  }
  const double a = (low - origin) / along;
  const double b = (high - origin) / along;
  // A negative direction meets the high plane first, hence the min and max of the two.
  enter = std::max(enter, std::min(a, b));
  leave = std::min(leave, std::max(a, b));
  return enter <= leave;
}
}

TrianglePicker::TrianglePicker(vtkPolyData* geometry)
  : PointArray(geometry && geometry->GetPoints() ? geometry->GetPoints()->GetData() : nullptr)
  , Polys(geometry && geometry->GetNumberOfPolys() > 0 ? geometry->GetPolys() : nullptr)
{
}

void TrianglePicker::build()
{
  if (this->Built)
  {
    return;
  }
  // Set before the early returns, so a geometry without faces is looked at just once and leaves
  // Nodes empty.
  this->Built = true;
  if (!this->PointArray || !this->Polys)
  {
    return;
  }
  auto* floats = vtkFloatArray::FastDownCast(this->PointArray);
  if (floats && floats->GetNumberOfComponents() == 3)
  {
    // Points into the held array, which must not be resized or changed while the picker is in use.
    this->Points = floats->GetPointer(0);
  }
  else
  {
    const vtkIdType count = this->PointArray->GetNumberOfTuples();
    this->OwnPoints.resize(static_cast<std::size_t>(3 * count));
    for (vtkIdType p = 0; p < count; ++p)
    {
      for (int axis = 0; axis < 3; ++axis)
      {
        this->OwnPoints[3 * p + axis] = static_cast<float>(this->PointArray->GetComponent(p, axis));
      }
    }
    this->Points = this->OwnPoints.data();
  }
  if (allTriangles32(this->Polys))
  {
    this->Ids = this->Polys->GetConnectivityArray32()->GetPointer(0);
    this->Triangles = this->Polys->GetNumberOfCells();
  }
  else
  {
    // A polygon as a fan from its first point.
    auto cells = vtk::TakeSmartPointer(this->Polys->NewIterator());
    for (cells->GoToFirstCell(); !cells->IsDoneWithTraversal(); cells->GoToNextCell())
    {
      vtkIdType size = 0;
      const vtkIdType* ids = nullptr;
      cells->GetCurrentCell(size, ids);
      // Points 0 1 2 3 give the triangles 0 1 2 and 0 2 3; a cell of fewer than three points gives
      // none.
      for (vtkIdType k = 1; k + 1 < size; ++k)
      {
        for (const vtkIdType id : { ids[0], ids[k], ids[k + 1] })
        {
          this->OwnIds.push_back(static_cast<std::int32_t>(id));
        }
      }
    }
    // Taken only after the last push_back, as growing the vector moves its data.
    this->Ids = this->OwnIds.data();
    this->Triangles = static_cast<std::int64_t>(this->OwnIds.size() / 3);
  }
  if (this->Triangles == 0)
  {
    return;
  }
  // The centres are split by, then dropped.
  std::vector<float> centres(static_cast<std::size_t>(3 * this->Triangles));
  for (std::int64_t t = 0; t < this->Triangles; ++t)
  {
    for (int axis = 0; axis < 3; ++axis)
    {
      float sum = 0;
      for (int k = 0; k < 3; ++k)
      {
        sum += this->Points[3 * this->Ids[3 * t + k] + axis];
      }
      centres[3 * t + axis] = sum / 3;
    }
  }
  this->Order.resize(static_cast<std::size_t>(this->Triangles));
  std::iota(this->Order.begin(), this->Order.end(), 0);
  // A split makes halves of at least 8 triangles (17 gives 8 and 9), so there are at most a
  // quarter as many nodes as triangles, or a single one: 252 places are enough for 1000.
  this->Nodes.reserve(static_cast<std::size_t>(4 * this->Triangles / leafSize + 2));
  this->buildNode(0, this->Triangles, centres);
}

// Writes a node, then its whole first half, then its second, so the first child is at index + 1
// and only the second needs storing. With 40 triangles the root is 0, its children 1 and 4, and
// the leaves 2, 3, 5 and 6 hold ten each.
std::int32_t TrianglePicker::buildNode(
  std::int64_t first, std::int64_t count, const std::vector<float>& centres)
{
  const auto index = static_cast<std::int32_t>(this->Nodes.size());
  this->Nodes.push_back(Node{});
  if (count <= leafSize)
  {
    Node& leaf = this->Nodes[index];
    leaf.first = static_cast<std::int32_t>(first);
    leaf.count = static_cast<std::int32_t>(count);
    this->boundNode(leaf, first, count);
    return index;
  }
  // Halves at the median centre along the axis the centres spread most.
  float low[3] = { std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
    std::numeric_limits<float>::max() };
  float high[3] = { -low[0], -low[1], -low[2] };
  for (std::int64_t i = first; i < first + count; ++i)
  {
    for (int axis = 0; axis < 3; ++axis)
    {
      low[axis] = std::min(low[axis], centres[3 * this->Order[i] + axis]);
      high[axis] = std::max(high[axis], centres[3 * this->Order[i] + axis]);
    }
  }
  int axis = 0;
  for (int a = 1; a < 3; ++a)
  {
    axis = high[a] - low[a] > high[axis] - low[axis] ? a : axis;
  }
  const std::int64_t half = count / 2;
  // Only a partition is needed, not a full sort. The split is by count, so equal centres still
  // halve and the recursion ends.
  std::nth_element(this->Order.begin() + first, this->Order.begin() + first + half,
    this->Order.begin() + first + count, [&centres, axis](std::int32_t a, std::int32_t b) {
      return centres[3 * a + axis] < centres[3 * b + axis];
    });
  this->buildNode(first, half, centres);
  const std::int32_t second = this->buildNode(first + half, count - half, centres);
  // Referred to only now: the push_back in the calls above may have moved Nodes.
  Node& node = this->Nodes[index];
  node.first = second;
  node.count = 0;
  const Node& left = this->Nodes[index + 1];
  const Node& right = this->Nodes[second];
  for (int a = 0; a < 3; ++a)
  {
    node.low[a] = std::min(left.low[a], right.low[a]);
    node.high[a] = std::max(left.high[a], right.high[a]);
  }
  return index;
}

// Bounds the corners rather than the centres, since a triangle reaches beyond its centre and the
// box must hold all of it.
void TrianglePicker::boundNode(Node& node, std::int64_t first, std::int64_t count) const
{
  std::fill(node.low, node.low + 3, std::numeric_limits<float>::max());
  std::fill(node.high, node.high + 3, -std::numeric_limits<float>::max());
  for (std::int64_t i = first; i < first + count; ++i)
  {
    for (int k = 0; k < 3; ++k)
    {
      const float* point = this->Points + 3 * this->Ids[3 * this->Order[i] + k];
      for (int axis = 0; axis < 3; ++axis)
      {
        node.low[axis] = std::min(node.low[axis], point[axis]);
        node.high[axis] = std::max(node.high[axis], point[axis]);
      }
    }
  }
}

// The segment's parameter where it meets the triangle, edges included.
bool TrianglePicker::hitsTriangle(
  std::int64_t triangle, const double from[3], const double along[3], double& t) const
{
  double corner[3][3];
  for (int k = 0; k < 3; ++k)
  {
    const float* point = this->Points + 3 * this->Ids[3 * triangle + k];
    std::copy(point, point + 3, corner[k]);
  }
  // Solves from + t * along = corner 0 + u * e1 + v * e2 by cross products. For corners (0,0,0),
  // (1,0,0), (0,1,0), from (0.25,0.25,1) along (0,0,-2): det is 2, u and v are 0.25, and t is 0.5.
  const double e1[3] = { corner[1][0] - corner[0][0], corner[1][1] - corner[0][1], corner[1][2] - corner[0][2] };
  const double e2[3] = { corner[2][0] - corner[0][0], corner[2][1] - corner[0][1], corner[2][2] - corner[0][2] };
  const double p[3] = { along[1] * e2[2] - along[2] * e2[1], along[2] * e2[0] - along[0] * e2[2],
    along[0] * e2[1] - along[1] * e2[0] };
  const double det = e1[0] * p[0] + e1[1] * p[1] + e1[2] * p[2];
  // The segment is parallel to the face, has no length, or the face has no area. The sign of det
  // is not looked at, so faces are hit from both sides.
  if (det == 0)
  {
    return false;
  }
  const double s[3] = { from[0] - corner[0][0], from[1] - corner[0][1], from[2] - corner[0][2] };
  const double u = (s[0] * p[0] + s[1] * p[1] + s[2] * p[2]) / det;
  if (u < 0 || u > 1)
  {
    return false;
  }
  const double q[3] = { s[1] * e1[2] - s[2] * e1[1], s[2] * e1[0] - s[0] * e1[2], s[0] * e1[1] - s[1] * e1[0] };
  const double v = (along[0] * q[0] + along[1] * q[1] + along[2] * q[2]) / det;
  if (v < 0 || u + v > 1)
  {
    return false;
  }
  t = (e2[0] * q[0] + e2[1] * q[1] + e2[2] * q[2]) / det;
  return t >= 0 && t <= 1;
}

bool TrianglePicker::intersect(const double from[3], const double to[3], double& t)
{
  this->build();
  if (this->Nodes.empty())
  {
    return false;
  }
  const double along[3] = { to[0] - from[0], to[1] - from[1], to[2] - from[2] };
  double nearest = std::numeric_limits<double>::infinity();
  std::vector<std::int32_t> stack = { 0 };
  while (!stack.empty())
  {
    const Node& node = this->Nodes[stack.back()];
    // Read before the pop, as the first child is found from it.
    const std::int32_t index = stack.back();
    stack.pop_back();
    // Boxes a little larger, so that rounding in the slabs loses no face.
    double enter = 0, leave = std::min(1.0, nearest);
    bool inside = true;
    for (int axis = 0; axis < 3 && inside; ++axis)
    {
      // Grows with the coordinates, as float rounding does: about 0.002 for bounds near 1000. It
      // also gives a flat box some thickness.
      const double pad = 1e-6 * (1 + std::abs(node.low[axis]) + std::abs(node.high[axis]));
      inside = slab(from[axis], along[axis], node.low[axis] - pad, node.high[axis] + pad, enter, leave);
    }
    // Since leave starts at the nearest hit so far, a box that lies wholly behind that hit is
    // skipped here too.
    if (!inside)
    {
      continue;
    }
    if (node.count == 0)
    {
      // The first child goes on last and is visited first; the order changes how much is skipped,
      // not the result.
      stack.push_back(node.first);
      stack.push_back(index + 1);
      continue;
    }
    for (std::int32_t i = node.first; i < node.first + node.count; ++i)
    {
      double hit = 0;
      if (this->hitsTriangle(this->Order[i], from, along, hit) && hit < nearest)
      {
        nearest = hit;
      }
    }
  }
  // Infinity after a miss, so t means something only when the result is true.
  t = nearest;
  return std::isfinite(nearest);
}
}
