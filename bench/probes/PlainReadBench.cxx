// PlainReadBench: what a worker spends reading a model file, through VTK's
// importer and canonicalMesh() and through the project's own plain reader,
// best of a few runs each, with the load average of the machine (shared
// machines give noisy figures). Nothing is asserted: it prints figures.
//   PlainReadBench [runs] [file...]   (default: the two reference volumes
//   and one barrel, from the folder of the built viewer)
#include "BestOf.h"
#include "CanonicalMesh.h"
#include "CommandLine.h"
#include "LoadAverage.h"
#include "PlainFaceSet.h"
#include "VrmlImport.h"

#include <vtkPolyData.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
struct Figures
{
  bench::BestOf importer;
  bench::BestOf plain;
  std::size_t importerTriangles = 0;
  std::size_t plainTriangles = 0;
  bool accepted = true;
};

Figures measure(const std::string& file, int runs)
{
  Figures figures;
  for (int run = 0; run < runs; ++run)
  {
    const bench::Stopwatch importing;
    {
      const pexora::ImportedShape shape = pexora::importLastShape(file);
      const pexora::CanonicalMesh mesh = pexora::canonicalMesh(shape.geometry);
      figures.importerTriangles = mesh.polys.count();
    }
    figures.importer.add(importing.elapsed());

    const bench::Stopwatch reading;
    const std::optional<pexora::PlainFaceSet> plain = pexora::readPlainFaceSetFile(file);
    figures.plain.add(reading.elapsed());
    figures.accepted = plain.has_value();
    figures.plainTriangles = plain ? plain->mesh.polys.count() : 0;
  }
  return figures;
}
}

int main(int argc, char** argv)
{
  int runs = 3;
  std::vector<std::string> files = { "vrmlData/controlHighresVolNormPer60.vrml",
    "vrmlData/deprivedHighresVolNormPer60.vrml", "vrmlData/BarrelC1.vrml" };
  CLI::App app("PlainReadBench: model files through VTK's importer and through the plain "
               "reader, best of a few runs.",
    "PlainReadBench");
  app.add_option("runs", runs, "runs of each file, the best kept (default 3)")
    ->check(CLI::Range(1, 1000000));
  app.add_option("files", files,
    "model files (default: the two volumes and BarrelC1 in vrmlData/)");
  if (const std::optional<int> status = bench::parseCommandLine(app, argc, argv))
  {
    return *status;
  }
  std::printf("best of %d runs; load average %s\n", runs, bench::loadAverage().c_str());
  std::printf("%-50s %12s %12s %8s %10s\n", "file", "importer s", "plain s", "ratio", "triangles");
  for (const std::string& file : files)
  {
    const Figures figures = measure(file, runs);
    if (!figures.accepted)
    {
      std::printf("%-50s %12.3f %12s %8s %10zu\n", file.c_str(), figures.importer.best().wall,
        "refused", "-", figures.importerTriangles);
      continue;
    }
    const double importer = figures.importer.best().wall;
    const double plain = figures.plain.best().wall;
    std::printf("%-50s %12.3f %12.3f %8.1f %10zu%s\n", file.c_str(), importer, plain,
      importer / plain, figures.plainTriangles,
      figures.plainTriangles == figures.importerTriangles ? "" : " (triangle counts differ)");
  }
  return 0;
}
