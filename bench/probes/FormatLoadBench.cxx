// FormatLoadBench: the reference data read through the viewer's loader in
// each mesh format it reads, against the VRML originals. The 21 files of
// vrmlData/ (run from bin/, or from a folder written by PexoraRefData) are
// written once as OBJ, binary STL and binary PLY with VTK's writers into a
// temporary folder; then each format's 21 files are loaded, every result
// taken in table order, cold (a new empty geometry cache each run) and warm
// (the cache filled by the last cold run, decimated copies included), best
// of N runs each, with the least processor time the workers took for a cold
// load beside the wall clock (the machine may be shared). All files are read
// into the page cache first. Nothing is asserted: it prints figures.
//   FormatLoadBench [runs]
#include "BestOf.h"
#include "CachePruning.h"
#include "CommandLine.h"
#include "DatasetFolder.h"
#include "LoadAverage.h"
#include "ModelLoader.h"
#include "PageCache.h"
#include "ScratchFolders.h"

#include <vtkNew.h>
#include <vtkOBJWriter.h>
#include <vtkPLYWriter.h>
#include <vtkPolyData.h>
#include <vtkSTLWriter.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

struct Format
{
  const char* name;
  const char* ending; // empty: the VRML originals
  std::function<bool(vtkPolyData*, const std::string&)> write;
};

template <typename Writer>
bool writeWith(vtkPolyData* geometry, const std::string& path, bool binary)
{
  vtkNew<Writer> writer;
  writer->SetInputData(geometry);
  writer->SetFileName(path.c_str());
  if constexpr (!std::is_same_v<Writer, vtkOBJWriter>)
  {
    if (binary)
    {
      writer->SetFileTypeToBinary();
    }
  }
  return writer->Write() == 1;
}

const Format formats[] = {
  { "VRML", "", nullptr },
  { "OBJ", ".obj", [](vtkPolyData* g, const std::string& p) { return writeWith<vtkOBJWriter>(g, p, false); } },
  { "STL binary", ".stl", [](vtkPolyData* g, const std::string& p) { return writeWith<vtkSTLWriter>(g, p, true); } },
  { "PLY binary", ".ply", [](vtkPolyData* g, const std::string& p) { return writeWith<vtkPLYWriter>(g, p, true); } },
};

struct Load
{
  double seconds = 0;
  double workerCpu = 0; // the workers' processor seconds, without the decimated copies
  size_t shown = 0;
};

// Every file taken in order, as the viewer takes them; with `copies`, the
// decimated copies afterwards (untimed), which complete the cache's entries.
Load load(const std::vector<std::string>& files, const std::string& cache, bool copies)
{
  Load result;
  const double cpuBefore = bench::childrenProcessorSeconds();
  {
    const bench::Stopwatch watch;
    pexora::ModelLoader loader(files, {}, 0, cache);
    for (const std::string& file : files)
    {
      result.shown += loader.take(file).geometry ? 1 : 0;
    }
    result.seconds = watch.elapsed().wall;
    for (const std::string& file : copies ? files : std::vector<std::string>())
    {
      loader.takeCoarse(file);
    }
  }
  // The workers are reaped when the loader goes.
  result.workerCpu = copies ? 1e300 : bench::childrenProcessorSeconds() - cpuBefore;
  return result;
}

double megabytes(const std::vector<std::string>& files)
{
  std::uintmax_t bytes = 0;
  for (const std::string& file : files)
  {
    bytes += fs::file_size(file);
  }
  return static_cast<double>(bytes) / (1 << 20);
}
}

int main(int argc, char** argv)
{
  int runs = 5;
  CLI::App app("FormatLoadBench: the reference data loaded cold and warm as VRML, OBJ, STL and PLY.",
    "FormatLoadBench");
  app.add_option("runs", runs, "runs of each format and start, the best kept (default 5)")
    ->check(CLI::Range(1, 1000));
  if (const std::optional<int> status = bench::parseCommandLine(app, argc, argv))
  {
    return *status;
  }
  const std::vector<std::string> originals = pexora::modelPaths();
  const bench::TemporaryFolder scratch("pexora-format-bench");
  if (scratch.path().empty() || !fs::exists(originals.front()))
  {
    std::fprintf(stderr, "FormatLoadBench: no vrmlData/ here, or no temporary folder\n");
    return 1;
  }
  std::vector<vtkSmartPointer<vtkPolyData>> geometry;
  {
    pexora::ModelLoader loader(originals, {}, 0, std::string());
    for (const std::string& file : originals)
    {
      geometry.push_back(loader.take(file).geometry);
    }
  }
  std::vector<std::vector<std::string>> files;
  for (const Format& format : formats)
  {
    if (!format.write)
    {
      files.push_back(originals);
      continue;
    }
    files.emplace_back();
    for (size_t i = 0; i < originals.size(); ++i)
    {
      const std::string path = scratch.path() + "/" + fs::path(originals[i]).stem().string() + format.ending;
      if (!geometry[i] || !format.write(geometry[i], path))
      {
        std::fprintf(stderr, "FormatLoadBench: could not write %s\n", path.c_str());
        return 1;
      }
      files.back().push_back(path);
    }
  }
  for (const std::vector<std::string>& set : files)
  {
    bench::readIntoPageCache(set);
  }

  std::printf("best of %d runs; %zu files per format; load average %s\n", runs, originals.size(),
    bench::loadAverage().c_str());
  std::printf("%-12s %9s %7s %9s %11s %9s %10s %10s %10s\n", "format", "size MiB", "shown", "cold s",
    "cold cpu s", "warm s", "cold/VRML", "cpu/VRML", "warm/VRML");
  double vrmlCold = 0, vrmlCpu = 0, vrmlWarm = 0;
  int made = 0;
  for (size_t f = 0; f < files.size(); ++f)
  {
    bench::BestOf cold, warm;
    double cpu = 1e300;
    size_t shown = 0;
    std::string cache;
    for (int run = 0; run < runs; ++run)
    {
      // A new empty cache each run; the last one stays for the warm runs.
      cache = scratch.path() + "/cache-" + std::to_string(++made);
      const Load read = load(files[f], cache, run + 1 == runs);
      cold.add(bench::Timing{ read.seconds, 0 });
      cpu = std::min(cpu, read.workerCpu);
      shown = read.shown;
    }
    for (int run = 0; run < runs; ++run)
    {
      warm.add(bench::Timing{ load(files[f], cache, false).seconds, 0 });
    }
    pexora::waitForBackgroundPruning();
    const double coldSeconds = cold.best().wall, warmSeconds = warm.best().wall;
    if (f == 0)
    {
      vrmlCold = coldSeconds;
      vrmlCpu = cpu;
      vrmlWarm = warmSeconds;
    }
    std::printf("%-12s %9.1f %7zu %9.3f %11.3f %9.3f %10.2f %10.2f %10.2f\n", formats[f].name,
      megabytes(files[f]), shown, coldSeconds, cpu, warmSeconds, coldSeconds / vrmlCold, cpu / vrmlCpu,
      warmSeconds / vrmlWarm);
  }
  return 0;
}
