#ifndef PEXORA_CANONICAL_MESH_H
#define PEXORA_CANONICAL_MESH_H

#include <cstddef>
#include <cstdint>
#include <vector>

class vtkPolyData;

namespace pexora
{
// Cells of one kind as offsets into a list of point ids, the layout of VTK's
// 32-bit cell arrays: cell i holds ids[offsets[i]] .. ids[offsets[i + 1] - 1].
struct CellList
{
  std::vector<std::int32_t> offsets{ 0 };
  std::vector<std::int32_t> ids;

  std::size_t count() const { return offsets.size() - 1; }
};

// Geometry in the only form that leaves a worker: finite single-precision
// points, one finite normal per point or none, and vertices, lines of at
// least two distinct points and polygons of at least three, all of whose ids
// name existing points. Whatever a damaged or odd file gave beyond that is
// dropped before the viewer sees it.
struct CanonicalMesh
{
  std::vector<float> points;  // x, y, z per point
  std::vector<float> normals; // x, y, z per point, or empty
  CellList verts;
  CellList lines;
  CellList polys;

  std::size_t pointCount() const { return points.size() / 3; }
  bool drawable() const { return verts.count() + lines.count() + polys.count() > 0; }
};

// What canonicalMesh() had to leave out.
struct CanonicalLosses
{
  std::size_t cells = 0;     // degenerate or out-of-range cells
  bool normals = false;      // normals present but not exactly one finite normal per point
};

// How many different ids a cell holds: a canonical line needs two, a
// polygon three.
std::size_t distinctIds(const std::vector<std::int32_t>& cell, std::vector<std::int32_t>& scratch);

// The canonical form of what VTK's importer gave. Triangle strips become
// triangles; colours, texture coordinates and other arrays are left behind.
CanonicalMesh canonicalMesh(vtkPolyData* geometry, CanonicalLosses* losses = nullptr);
}

#endif
