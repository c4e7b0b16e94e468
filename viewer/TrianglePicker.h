#ifndef PEXORA_TRIANGLE_PICKER_H
#define PEXORA_TRIANGLE_PICKER_H

#include <vtkSmartPointer.h>

#include <cstdint>
#include <vector>

class vtkCellArray;
class vtkDataArray;
class vtkPolyData;

namespace pexora
{
// A ray test against a model's faces for the names under the pointer: a
// tree of boxes over the faces that reads the model's own point and id
// arrays where they are floats and triangles (as every model the loader
// gives), so that it costs some 12 bytes a triangle where a cell locator
// over a copy of the geometry costs over 80. Polygons of more than three
// points are split into a fan of triangles of its own; vertices, lines and
// strips are not picked.
class TrianglePicker
{
public:
  // Takes hold of the geometry's arrays; nothing is read yet. On the thread
  // that owns the geometry.
  explicit TrianglePicker(vtkPolyData* geometry);

  // Builds the tree; on any thread, as the arrays are only read.
  void build();

  // The smallest parameter t in [0, 1] at which the segment from -> to meets
  // a face, or false when it meets none. Builds the tree first if needed.
  bool intersect(const double from[3], const double to[3], double& t);

private:
  struct Node
  {
    float low[3], high[3];
    std::int32_t first; // inner: its second child; leaf: its first item in Order
    std::int32_t count; // 0 for an inner node, whose first child follows it
  };
  std::int32_t buildNode(std::int64_t first, std::int64_t count, const std::vector<float>& centres);
  void boundNode(Node& node, std::int64_t first, std::int64_t count) const;
  bool hitsTriangle(std::int64_t triangle, const double from[3], const double along[3], double& t) const;

  vtkSmartPointer<vtkDataArray> PointArray;
  vtkSmartPointer<vtkCellArray> Polys;
  const float* Points = nullptr;
  const std::int32_t* Ids = nullptr; // three per triangle
  std::vector<float> OwnPoints;      // when the points are not floats
  std::vector<std::int32_t> OwnIds;  // when the faces are not all 32-bit triangles
  std::int64_t Triangles = 0;
  std::vector<std::int32_t> Order;   // triangles in tree order
  std::vector<Node> Nodes;
  bool Built = false;
};
}

#endif
