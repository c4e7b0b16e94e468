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

// What canonicalMesh() gives for the importer's poly data of an indexed face
// set with these lists (`normals` null when it has no normal node), without
// the importer: non-finite points dropped, every -1 ends a polygon (an empty
// one too), a last polygon may lack its -1. The lists are moved into `mesh`
// where they can be. False when there are no points, more than 32-bit ids
// can name, an empty normal list, or nothing drawable: the importer path
// then says why in its own words.
bool canonicalFaceSet(std::vector<float>& points, std::vector<float>* normals,
  const std::vector<std::int32_t>& coordIndex, CanonicalMesh& mesh, CanonicalLosses& losses);
}

#endif
