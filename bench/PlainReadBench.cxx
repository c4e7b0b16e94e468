// PlainReadBench: what a worker spends reading a model file, through VTK's
// importer and canonicalMesh() and through the project's own plain reader,
// best of a few runs each, with the load average of the machine (shared
// machines give noisy figures). Nothing is asserted: it prints figures.
//   PlainReadBench [runs] [file...]   (default: the two reference volumes
//   and one barrel, from the folder of the built viewer)
#include "CanonicalMesh.h"
#include "PlainFaceSet.h"
#include "Stopwatch.h"
#include "VrmlImport.h"

#include <vtkPolyData.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
using bench::secondsSince;

struct Figures
{
  double importer = 1e30;
  double plain = 1e30;
  std::size_t importerTriangles = 0;
  std::size_t plainTriangles = 0;
  bool accepted = true;
};

Figures measure(const std::string& file, int runs)
{
  Figures figures;
  for (int run = 0; run < runs; ++run)
  {
    auto start = std::chrono::steady_clock::now();
    {
      const pexora::ImportedShape shape = pexora::importLastShape(file);
      const pexora::CanonicalMesh mesh = pexora::canonicalMesh(shape.geometry);
      figures.importerTriangles = mesh.polys.count();
    }
    figures.importer = std::min(figures.importer, secondsSince(start));

    start = std::chrono::steady_clock::now();
    const std::optional<pexora::PlainFaceSet> plain = pexora::readPlainFaceSetFile(file);
    figures.plain = std::min(figures.plain, secondsSince(start));
    figures.accepted = plain.has_value();
    figures.plainTriangles = plain ? plain->mesh.polys.count() : 0;
  }
  return figures;
}
}

int main(int argc, char** argv)
{
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  std::vector<std::string> files(argv + std::min(argc, 2), argv + argc);
  if (files.empty())
  {
    files = { "vrmlData/controlHighresVolNormPer60.vrml", "vrmlData/deprivedHighresVolNormPer60.vrml",
      "vrmlData/BarrelC1.vrml" };
  }
  double load[3] = { 0, 0, 0 };
  if (getloadavg(load, 3) != 3)
  {
    load[0] = load[1] = load[2] = -1;
  }
  std::printf("best of %d runs; load average %.2f %.2f %.2f\n", runs, load[0], load[1], load[2]);
  std::printf("%-50s %12s %12s %8s %10s\n", "file", "importer s", "plain s", "ratio", "triangles");
  for (const std::string& file : files)
  {
    const Figures figures = measure(file, runs);
    if (!figures.accepted)
    {
      std::printf("%-50s %12.3f %12s %8s %10zu\n", file.c_str(), figures.importer, "refused", "-",
        figures.importerTriangles);
      continue;
    }
    std::printf("%-50s %12.3f %12.3f %8.1f %10zu%s\n", file.c_str(), figures.importer, figures.plain,
      figures.importer / figures.plain, figures.plainTriangles,
      figures.plainTriangles == figures.importerTriangles ? "" : " (triangle counts differ)");
  }
  return 0;
}
