// Figures of meshes whose answers are known: boxes, spheres, a small barrel
// field; and the CSV table read back. One program of about 560 lines: its
// cases share the meshes made below.
#include "CaseName.h"
#include "FiguresTable.h"
#include "Figures.h"
#include "SurfaceDistance.h"
#include "SurfaceFigures.h"
#include "TriangleTree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{
using namespace pexora::measure;
using Vec = std::array<double, 3>;
constexpr double pi = 3.14159265358979323846;

// An axis-aligned box, faces turned outwards.
Mesh box(Vec low, Vec high)
{
  Mesh mesh;
  for (int corner = 0; corner < 8; ++corner)
  {
    mesh.points.push_back({ corner & 1 ? high[0] : low[0], corner & 2 ? high[1] : low[1], corner & 4 ? high[2] : low[2] });
  }
  const std::int64_t quads[6][4] = { { 0, 2, 3, 1 }, { 4, 5, 7, 6 }, { 0, 1, 5, 4 }, { 2, 6, 7, 3 }, { 0, 4, 6, 2 },
    { 1, 3, 7, 5 } };
  for (const auto& q : quads)
  {
    mesh.triangles.push_back({ q[0], q[1], q[2] });
    mesh.triangles.push_back({ q[0], q[2], q[3] });
  }
  return mesh;
}

// A latitude-longitude sphere, faces turned outwards.
Mesh sphere(Vec centre, double radius, int rings = 90, int segments = 180)
{
  Mesh mesh;
  mesh.points.push_back({ centre[0], centre[1], centre[2] + radius });
  for (int r = 1; r < rings; ++r)
  {
    const double polar = pi * r / rings;
    for (int s = 0; s < segments; ++s)
    {
      const double azimuth = 2 * pi * s / segments;
      mesh.points.push_back({ centre[0] + radius * std::sin(polar) * std::cos(azimuth),
        centre[1] + radius * std::sin(polar) * std::sin(azimuth), centre[2] + radius * std::cos(polar) });
    }
  }
  mesh.points.push_back({ centre[0], centre[1], centre[2] - radius });
  const std::int64_t south = static_cast<std::int64_t>(mesh.points.size()) - 1;
  auto at = [&](int ring, int s) { return static_cast<std::int64_t>(1 + (ring - 1) * segments + (s % segments)); };
  for (int s = 0; s < segments; ++s)
  {
    mesh.triangles.push_back({ 0, at(1, s), at(1, s + 1) });
    mesh.triangles.push_back({ south, at(rings - 1, s + 1), at(rings - 1, s) });
    for (int r = 1; r + 1 < rings; ++r)
    {
      mesh.triangles.push_back({ at(r, s), at(r + 1, s), at(r + 1, s + 1) });
      mesh.triangles.push_back({ at(r, s), at(r + 1, s + 1), at(r, s + 1) });
    }
  }
  return mesh;
}

Mesh inward(Mesh mesh)
{
  for (auto& tri : mesh.triangles)
  {
    std::swap(tri[1], tri[2]);
  }
  return mesh;
}

Mesh joined(Mesh a, const Mesh& b)
{
  const std::int64_t offset = static_cast<std::int64_t>(a.points.size());
  a.points.insert(a.points.end(), b.points.begin(), b.points.end());
  for (auto tri : b.triangles)
  {
    a.triangles.push_back({ tri[0] + offset, tri[1] + offset, tri[2] + offset });
  }
  return a;
}

// The triangle's normal, as long as twice its area.
Vec triangleNormal(const Mesh& mesh, const std::array<std::int64_t, 3>& tri)
{
  const Vec& a = mesh.points[tri[0]];
  const Vec& b = mesh.points[tri[1]];
  const Vec& c = mesh.points[tri[2]];
  const Vec u = { b[0] - a[0], b[1] - a[1], b[2] - a[2] }, v = { c[0] - a[0], c[1] - a[1], c[2] - a[2] };
  return { u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0] };
}

// The radius of the largest ball about the centre inside the polyhedron:
// the sphere's volume lies between the balls of this radius and the sphere's.
double inscribedRadius(const Mesh& mesh, Vec centre)
{
  double smallest = std::numeric_limits<double>::max();
  for (const auto& tri : mesh.triangles)
  {
    const Vec& a = mesh.points[tri[0]];
    const Vec n = triangleNormal(mesh, tri);
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    smallest = std::min(smallest,
      std::abs(n[0] * (a[0] - centre[0]) + n[1] * (a[1] - centre[1]) + n[2] * (a[2] - centre[2])) / length);
  }
  return smallest;
}

struct SurfaceCase
{
  const char* name;
  std::function<Mesh()> mesh;
  double volume, area;
  Vec centroid;
  double tolerance; // absolute, on volume, area and centroid
  std::int64_t openEdges;
  const char* why; // empty when the volume is defined
};

const Mesh unitSphere = sphere({ 1, 2, 3 }, 10);
const double sphereVolume = 4.0 / 3 * pi * 1000;
const double inscribed = inscribedRadius(unitSphere, { 1, 2, 3 });
// The polyhedron lies between the inscribed ball and the sphere.
const double sphereBound = sphereVolume - 4.0 / 3 * pi * std::pow(inscribed, 3);

Mesh openBox()
{
  Mesh mesh = box({ 0, 0, 0 }, { 1, 2, 3 });
  mesh.triangles.resize(10); // the face at x = 1 left out
  return mesh;
}

// One face of the cube turned inwards: the surface is still closed.
Mesh cubeWithOneFaceTurned()
{
  Mesh mesh = box({ 0, 0, 0 }, { 2, 2, 2 });
  std::swap(mesh.triangles[0][1], mesh.triangles[0][2]);
  std::swap(mesh.triangles[1][1], mesh.triangles[1][2]);
  return mesh;
}

// The real projective plane in six points and ten triangles: closed (every
// edge in two triangles) but one-sided, so no turning of its faces makes them
// agree. Its corners are an icosahedron's, so that it crosses itself.
Mesh projectivePlane()
{
  Mesh mesh;
  const double g = (1 + std::sqrt(5.0)) / 2;
  mesh.points = { { 0, 1, g }, { 0, -1, g }, { 1, g, 0 }, { -1, g, 0 }, { g, 0, 1 }, { -g, 0, 1 } };
  mesh.triangles = { { 0, 1, 2 }, { 0, 2, 3 }, { 0, 3, 4 }, { 0, 4, 5 }, { 0, 5, 1 }, { 1, 2, 4 }, { 2, 3, 5 },
    { 3, 4, 1 }, { 4, 5, 2 }, { 5, 1, 3 } };
  return mesh;
}

double meshArea(const Mesh& mesh)
{
  double area = 0;
  for (const auto& tri : mesh.triangles)
  {
    const Vec n = triangleNormal(mesh, tri);
    area += std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) / 2;
  }
  return area;
}

const SurfaceCase surfaceCases[] = {
  { "cube", [] { return box({ 0, 0, 0 }, { 2, 2, 2 }); }, 8, 24, { 1, 1, 1 }, 1e-12, 0, "" },
  { "box", [] { return box({ -1, 2, 10 }, { 2, 4, 14 }); }, 24, 52, { 0.5, 3, 12 }, 1e-12, 0, "" },
  { "box far from the origin", [] { return box({ 1e5, 2e5, -3e5 }, { 1e5 + 1, 2e5 + 2, -3e5 + 3 }); }, 6, 22,
    { 1e5 + 0.5, 2e5 + 1, -3e5 + 1.5 }, 1e-6, 0, "" },
  { "inward box", [] { return inward(box({ -1, 2, 10 }, { 2, 4, 14 })); }, 24, 52, { 0.5, 3, 12 }, 1e-12, 0, "" },
  { "cube with one face turned", cubeWithOneFaceTurned, 8, 24, { 1, 1, 1 }, 1e-12, 0, "" },
  { "box with a cavity", [] { return joined(box({ 0, 0, 0 }, { 4, 4, 4 }), box({ 1, 1, 1 }, { 2, 2, 2 })); }, 63,
    102, { 2 + 0.5 / 63, 2 + 0.5 / 63, 2 + 0.5 / 63 }, 1e-12, 0, "" },
  { "two boxes, one inward", [] { return joined(box({ 0, 0, 0 }, { 1, 1, 1 }), inward(box({ 5, 0, 0 }, { 7, 1, 1 }))); },
    3, 16, { (0.5 + 2 * 6) / 3, 0.5, 0.5 }, 1e-12, 0, "" },
  { "sphere", [] { return unitSphere; }, sphereVolume - sphereBound / 2, 4 * pi * 100, { 1, 2, 3 }, sphereBound / 2,
    0, "" },
  { "inward sphere", [] { return inward(unitSphere); }, sphereVolume - sphereBound / 2, 4 * pi * 100, { 1, 2, 3 },
    sphereBound / 2, 0, "" },
  { "open box", openBox, 0, 22 - 6, {}, 1e-12, 4, "not closed (4 open edges)" },
  { "projective plane", projectivePlane, 0, meshArea(projectivePlane()), {}, 1e-9, 0,
    "surface cannot be oriented consistently" },
};

PEXORA_CASE_NAMED_BY(SurfaceCase, name);

class SurfaceFiguresTest : public testing::TestWithParam<SurfaceCase>
{
};

TEST_P(SurfaceFiguresTest, MatchesTheKnownAnswer)
{
  const SurfaceCase& c = GetParam();
  const ModelFigures figures = surfaceFigures({ c.name, c.mesh() });
  EXPECT_TRUE(figures.hasGeometry);
  EXPECT_EQ(figures.openEdges, c.openEdges);
  // Area within the sphere's own bound too: the polyhedron's is smaller.
  EXPECT_NEAR(figures.area, c.area, std::string(c.name).find("sphere") != std::string::npos ? c.area * 0.002 : c.tolerance);
  EXPECT_EQ(figures.undefinedWhy, c.why);
  if (std::string(c.why).empty())
  {
    EXPECT_NEAR(figures.volume, c.volume, c.tolerance);
    for (int axis = 0; axis < 3; ++axis)
    {
      EXPECT_NEAR(figures.centroid[axis], c.centroid[axis], std::max(c.tolerance, 1e-9)) << "axis " << axis;
    }
  }
  else
  {
    EXPECT_TRUE(std::isnan(figures.volume));
    EXPECT_TRUE(std::isnan(figures.centroid[0]));
  }
}

INSTANTIATE_TEST_SUITE_P(Meshes, SurfaceFiguresTest, testing::ValuesIn(surfaceCases),
  [](const testing::TestParamInfo<SurfaceCase>& info) {
    std::string name = info.param.name;
    for (char& ch : name)
    {
      ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    return name;
  });

TEST(SurfaceFigures, NoGeometryHasNoFigures)
{
  const ModelFigures figures = surfaceFigures({ "empty", {} });
  EXPECT_FALSE(figures.hasGeometry);
  EXPECT_TRUE(std::isnan(figures.area));
  EXPECT_TRUE(std::isnan(figures.volume));
}

struct DistanceCase
{
  const char* name;
  Mesh a, b;
  double hausdorff, p95, mean, tolerance;
};

// Concentric spheres of radius 10 and 15: every point is 5 from the other
// surface, less what the triangles cut off (at most 10 - inscribed radius).
// Spheres of radius 10, 30 apart along x: the farthest point of each is 40
// from the other's centre, so 30 from its surface.
const DistanceCase distanceCases[] = {
  { "concentric", sphere({ 0, 0, 0 }, 10), sphere({ 0, 0, 0 }, 15), 5, 5, 5, 1.5 * (10 - inscribed) + 1e-9 },
  { "apart", sphere({ 0, 0, 0 }, 10), sphere({ 30, 0, 0 }, 10), 30, std::nan(""), std::nan(""), 10 - inscribed + 1e-9 },
};

PEXORA_CASE_NAMED_BY(DistanceCase, name);

class SurfaceDistanceTest : public testing::TestWithParam<DistanceCase>
{
};

TEST_P(SurfaceDistanceTest, MatchesTheKnownAnswer)
{
  const DistanceCase& c = GetParam();
  const SurfaceDistances distances = surfaceDistances(c.a, c.b);
  EXPECT_NEAR(distances.hausdorff, c.hausdorff, c.tolerance);
  if (!std::isnan(c.p95))
  {
    EXPECT_NEAR(distances.p95, c.p95, c.tolerance);
    EXPECT_NEAR(distances.mean, c.mean, c.tolerance);
  }
  EXPECT_LE(distances.mean, distances.p95);
  EXPECT_LE(distances.p95, distances.hausdorff);
}

INSTANTIATE_TEST_SUITE_P(Spheres, SurfaceDistanceTest, testing::ValuesIn(distanceCases),
  [](const testing::TestParamInfo<DistanceCase>& info) { return std::string(info.param.name); });

// Closest points on triangles, not vertices: a point above the middle of a
// large face is nearer the face than any of its corners.
TEST(SurfaceDistance, MeasuresToTheClosestPointOnATriangle)
{
  const Mesh big = box({ -100, -100, -100 }, { 100, 100, 100 });
  const Mesh small = box({ -1, -1, 101 }, { 1, 1, 103 });
  const SurfaceDistances distances = surfaceDistances(small, big, 1 << 20);
  // The small box's corners: 1 and 3 above the big box's top face (their
  // nearest corner of it is 140 away). The big box's corners are nearest the
  // small box's lower corners.
  const double top = std::sqrt(99.0 * 99 * 2 + 1);
  const double bottom = std::sqrt(99.0 * 99 * 2 + 201 * 201);
  EXPECT_NEAR(distances.hausdorff, bottom, 1e-9);
  EXPECT_NEAR(distances.mean, (4 * 1 + 4 * 3 + 4 * top + 4 * bottom) / 16, 1e-9);
}

// A search of the tree gives the smallest of the squared distances from the
// point to every triangle, to the last digit, however it goes: from points
// on the surface, near it and far from it, where the faces of a box tie and
// where a sphere's many triangles nearly do, with or without a hint; and
// when told that some distance is enough, a triangle within it.
// A flat sheet of 2 x 40 x 40 triangles in the plane z = 0.3, 0.1 apart:
// above its edges two triangles, often in different leaves of the tree, are
// at the same distance but for the rounding.
Mesh sheet()
{
  Mesh mesh;
  constexpr int cells = 40;
  for (int j = 0; j <= cells; ++j)
  {
    for (int i = 0; i <= cells; ++i)
    {
      mesh.points.push_back({ 0.1 * i, 0.1 * j, 0.3 });
    }
  }
  auto at = [](int i, int j) { return static_cast<std::int64_t>(j * (cells + 1) + i); };
  for (int j = 0; j < cells; ++j)
  {
    for (int i = 0; i < cells; ++i)
    {
      mesh.triangles.push_back({ at(i, j), at(i + 1, j), at(i + 1, j + 1) });
      mesh.triangles.push_back({ at(i, j), at(i + 1, j + 1), at(i, j + 1) });
    }
  }
  return mesh;
}

TEST(TriangleTree, FindsTheSmallestOfAllTrianglesDistances)
{
  const Mesh meshes[] = { joined(box({ -3, -3, -3 }, { 3, 3, 3 }), sphere({ 20, 1, 2 }, 7, 30, 60)),
    sphere({ 0.1, 0.2, 0.3 }, 5, 40, 80), sheet() };
  for (const Mesh& mesh : meshes)
  {
    const TriangleTree tree(mesh);
    const std::int32_t count = static_cast<std::int32_t>(mesh.triangles.size());
    std::vector<Vec> points = mesh.points;
    // Above the middle of edges and faces, near and far (of every third).
    for (std::size_t t = 0; t < mesh.triangles.size(); t += 3)
    {
      const auto& tri = mesh.triangles[t];
      const Vec& a = mesh.points[tri[0]];
      const Vec& b = mesh.points[tri[1]];
      const Vec& c = mesh.points[tri[2]];
      points.push_back({ (a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2 + 0.7 });
      points.push_back({ (a[0] + b[0] + c[0]) / 3, (a[1] + b[1] + c[1]) / 3, (a[2] + b[2] + c[2]) / 3 - 13 });
    }
    for (int i = -8; i <= 8; i += 2)
    {
      for (int j = -8; j <= 8; j += 2)
      {
        for (double scale : { 0.5, 3.0, 40.0 })
        {
          points.push_back({ i * scale + 0.25, j * scale, (i - j) * scale / 3 });
        }
      }
    }
    for (std::size_t k = 0; k < points.size(); ++k)
    {
      const Vec& p = points[k];
      double smallest = std::numeric_limits<double>::infinity();
      for (std::int32_t t = 0; t < count; ++t)
      {
        smallest = std::min(smallest, tree.squaredDistance(p, t));
      }
      const TriangleTree::Nearest found = tree.nearest(p);
      ASSERT_EQ(found.squared, smallest) << "point " << k;
      EXPECT_EQ(tree.squaredDistance(p, found.triangle), smallest) << "point " << k;
      const std::int32_t hint = static_cast<std::int32_t>((k * 7919) % count);
      EXPECT_EQ(tree.nearest(p, -1, hint).squared, smallest) << "point " << k;
      EXPECT_EQ(tree.distance(p), std::sqrt(smallest)) << "point " << k;
      if (smallest > 0)
      {
        EXPECT_LE(tree.nearest(p, 2 * smallest, hint).squared, 2 * smallest) << "point " << k;
        EXPECT_EQ(tree.nearest(p, smallest / 2, hint).squared, smallest) << "point " << k;
      }
    }
  }
  EXPECT_EQ(TriangleTree(Mesh{}).distance({ 0, 0, 0 }), std::numeric_limits<double>::infinity());
}

NamedMesh named(const char* name, Mesh mesh)
{
  return { name, std::move(mesh) };
}

// Two overlapping boxes, not aligned with any grid: A = [0,2]^3,
// B = [0.7,2.7] x [0.3,2.3] x [0.5,2.5]; overlap 1.3 x 1.7 x 1.5.
TEST(DatasetFigures, OverlapOfTwoBoxes)
{
  const DatasetFigures figures = measureDataset(named("control", box({ 0, 0, 0 }, { 2, 2, 2 })),
    named("deprived", box({ 0.7, 0.3, 0.5 }, { 2.7, 2.3, 2.5 })), {});
  const double overlap = 1.3 * 1.7 * 1.5;
  EXPECT_NEAR(figures.comparison.dice, 2 * overlap / 16, 0.005);
  EXPECT_NEAR(figures.comparison.controlOutsideDeprived, 8 - overlap, 8 * 0.005);
  EXPECT_NEAR(figures.comparison.deprivedOutsideControl, 8 - overlap, 8 * 0.005);
  EXPECT_DOUBLE_EQ(figures.comparison.volumeRatio, 1);
  EXPECT_NEAR(figures.comparison.centroidShiftLength, std::sqrt(0.7 * 0.7 + 0.3 * 0.3 + 0.5 * 0.5), 1e-12);
  EXPECT_LT(figures.sampling.volumeError, 0.5);
  EXPECT_GT(figures.sampling.voxels, 100000);
}

// The same sphere turned inwards overlaps itself entirely.
TEST(DatasetFigures, InwardSphereIsTheSameSolid)
{
  const DatasetFigures figures =
    measureDataset(named("control", unitSphere), named("deprived", inward(unitSphere)), {});
  EXPECT_NEAR(figures.comparison.dice, 1, 1e-9);
  EXPECT_NEAR(figures.comparison.controlOutsideDeprived, 0, 1e-6);
  EXPECT_DOUBLE_EQ(figures.comparison.volumeRatio, 1);
  EXPECT_NEAR(figures.comparison.hausdorff, 0, 1e-9);
}

// Two barrels whose columns overlap in 1 <= x <= 2, split at x = 1.5 by the
// nearer centroid, and a third beside them. The control volume spans
// 0.5 <= x <= 3.5: a third in B1's column, a half in B2's, a sixth outside.
TEST(DatasetFigures, SharesOfAVolumeStraddlingTwoColumns)
{
  const std::vector<NamedMesh> barrels = { named("B1", box({ 0, 0, 0 }, { 2, 1, 1 })),
    named("B2", box({ 1, 0, 0 }, { 3, 1, 1 })), named("B3", box({ 4, 0, 0 }, { 5, 1, 1 })) };
  const DatasetFigures figures = measureDataset(named("control", box({ 0.5, 0.2, 0.25 }, { 3.5, 0.8, 2 })),
    named("deprived", box({ 0.1, 0.1, 0.1 }, { 0.9, 0.9, 0.9 })), barrels);
  ASSERT_EQ(figures.columns.size(), 3u);
  const struct
  {
    double controlShare, deprivedShare, insideControl, insideDeprived;
  } expected[] = {
    { 100.0 / 3, 100, 1.5 * 0.6 * 0.75 / 2 * 100, 0.8 * 0.8 * 0.8 / 2 * 100 },
    { 50, 0, 2 * 0.6 * 0.75 / 2 * 100, 0 },
    { 0, 0, 0, 0 },
  };
  for (std::size_t b = 0; b < 3; ++b)
  {
    EXPECT_EQ(figures.columns[b].name, barrels[b].name);
    EXPECT_NEAR(figures.columns[b].controlShare, expected[b].controlShare, 0.5) << barrels[b].name;
    EXPECT_NEAR(figures.columns[b].deprivedShare, expected[b].deprivedShare, 0.5) << barrels[b].name;
    EXPECT_NEAR(figures.columns[b].insideControl, expected[b].insideControl, 0.5) << barrels[b].name;
    EXPECT_NEAR(figures.columns[b].insideDeprived, expected[b].insideDeprived, 0.5) << barrels[b].name;
  }
  EXPECT_NEAR(figures.controlOutsideColumns, 100.0 / 6, 0.5);
  EXPECT_NEAR(figures.deprivedOutsideColumns, 0, 0.5);
}

// A volume that is not closed has no overlap figures, never a wrong number;
// its area and the distances stay.
TEST(DatasetFigures, OpenVolumeGivesNoOverlap)
{
  const std::vector<NamedMesh> barrels = { named("B1", box({ 0, 0, 0 }, { 2, 1, 1 })) };
  const DatasetFigures figures = measureDataset(named("control", openBox()), named("deprived", box({ 0, 0, 0 }, { 1, 1, 1 })), barrels);
  EXPECT_EQ(figures.control.undefinedWhy, "not closed (4 open edges)");
  for (double value : { figures.comparison.dice, figures.comparison.volumeRatio, figures.comparison.controlOutsideDeprived,
         figures.columns[0].controlShare, figures.columns[0].insideControl, figures.controlOutsideColumns })
  {
    EXPECT_TRUE(std::isnan(value)) << value;
  }
  EXPECT_FALSE(std::isnan(figures.columns[0].deprivedShare));
  EXPECT_FALSE(std::isnan(figures.comparison.hausdorff));
  EXPECT_FALSE(std::isnan(figures.control.area));
}

// Files that gave nothing: every figure NaN, with its reason, and no crash.
TEST(DatasetFigures, NothingToMeasure)
{
  const DatasetFigures figures = measureDataset(named("control", {}), named("deprived", {}), { named("C1", {}) });
  EXPECT_EQ(figures.control.undefinedWhy, "no geometry");
  for (double value : { figures.control.area, figures.comparison.dice, figures.comparison.hausdorff,
         figures.columns[0].controlShare, figures.controlOutsideColumns })
  {
    EXPECT_TRUE(std::isnan(value)) << value;
  }
}

// The jobs may run on any number of threads: each sum is taken within one job
// in a fixed order, so every figure comes out the same to the last digit.
TEST(DatasetFigures, SameOnAnyNumberOfThreads)
{
  const std::vector<NamedMesh> barrels = { named("C1", box({ 0, 0, 0 }, { 2, 1, 1 })),
    named("C2", sphere({ 3, 0.5, 0.5 }, 0.8, 30, 60)), named("C3", openBox()), named("C4", {}) };
  const NamedMesh control = named("control", sphere({ 0.3, 0.1, 0 }, 1.7, 90, 180));
  const NamedMesh deprived = named("deprived", inward(sphere({ 1.1, 0.4, 0.2 }, 1.5, 80, 160)));
  const std::string one = figuresTable("d", measureDataset(control, deprived, barrels, 1 << 16, 1));
  for (unsigned threads : { 2u, 3u, 8u })
  {
    EXPECT_EQ(figuresTable("d", measureDataset(control, deprived, barrels, 1 << 16, threads)), one)
      << threads << " threads";
  }
  // A selection of points small enough to leave some out, on several threads.
  const SurfaceDistances alone = surfaceDistances(control.mesh, deprived.mesh, 5000, 1);
  const SurfaceDistances shared = surfaceDistances(control.mesh, deprived.mesh, 5000, 3);
  EXPECT_EQ(shared.hausdorff, alone.hausdorff);
  EXPECT_EQ(shared.p95, alone.p95);
  EXPECT_EQ(shared.mean, alone.mean);
}

bool same(double a, double b)
{
  return (std::isnan(a) && std::isnan(b)) || a == b;
}

// Every figure comes back from the table exactly as measured.
TEST(FiguresTable, ReadsBackEveryFigure)
{
  const std::vector<NamedMesh> barrels = { named("C1", box({ 0, 0, 0 }, { 2, 1, 1 })), named("GA", openBox()),
    named("E4", {}) };
  const DatasetFigures figures = measureDataset(named("control", sphere({ 0.3, 0.1, 0 }, 1.7, 20, 40)),
    named("deprived", box({ 0.1, 0.1, 0.1 }, { 0.9, 0.9, 1.9 })), barrels);
  const std::string table = figuresTable("rat 7, left", figures);
  EXPECT_EQ(table.substr(0, table.find('\n')), "dataset,subject,figure,value,unit");
  EXPECT_NE(table.find("\n\"rat 7, left\",control,volume,"), std::string::npos) << table;
  EXPECT_NE(table.find(",GA,volume,NA,um3\n"), std::string::npos) << table;
  EXPECT_NE(table.find(",E4,open_edges,NA,count\n"), std::string::npos) << table;

  DatasetFigures read;
  std::string dataset, why;
  ASSERT_TRUE(readFiguresTable(table, read, &dataset, &why)) << why;
  EXPECT_EQ(dataset, "rat 7, left");
  EXPECT_EQ(figuresTable(dataset, read), table);
  std::vector<std::pair<const ModelFigures*, const ModelFigures*>> models = { { &figures.control, &read.control },
    { &figures.deprived, &read.deprived } };
  ASSERT_EQ(read.barrels.size(), barrels.size());
  for (std::size_t b = 0; b < barrels.size(); ++b)
  {
    models.push_back({ &figures.barrels[b], &read.barrels[b] });
    EXPECT_TRUE(same(figures.columns[b].controlShare, read.columns[b].controlShare));
    EXPECT_TRUE(same(figures.columns[b].insideDeprived, read.columns[b].insideDeprived));
  }
  for (const auto& [measured, back] : models)
  {
    EXPECT_EQ(measured->name, back->name);
    EXPECT_EQ(measured->hasGeometry, back->hasGeometry);
    EXPECT_EQ(measured->undefinedWhy, back->undefinedWhy);
    EXPECT_TRUE(same(measured->volume, back->volume)) << measured->name;
    EXPECT_TRUE(same(measured->centroid[2], back->centroid[2])) << measured->name;
  }
  EXPECT_EQ(read.comparison.dice, figures.comparison.dice);
  EXPECT_EQ(read.comparison.distanceP95, figures.comparison.distanceP95);
}

TEST(FiguresTable, RefusesWhatIsNotItsTable)
{
  const char* const tables[] = {
    "dataset,subject,figure,value,unit\nd,control,volume,12,um3,extra\n",
    "dataset,subject,figure,value,unit\nd,control,volume,twelve,um3\n",
    "dataset,subject,figure,value,unit\nd,control,weight,12,g\n",
    "dataset,subject,figure,value,unit\nd,control,volume,12,um3\ne,control,volume,12,um3\n",
  };
  for (const char* table : tables)
  {
    DatasetFigures read;
    std::string why;
    EXPECT_FALSE(readFiguresTable(table, read, nullptr, &why)) << table;
    EXPECT_FALSE(why.empty());
  }
}
}
