// SummaryBench: what PexoraMeasure --summary costs on a lab's whole study,
// the merged table of many animals in two or more groups. The table is made
// from a real one (PexoraMeasure's table of the data in the current folder,
// or --table): its rows repeated once per animal, each value moved by a
// small deterministic amount, as animals differ. PexoraMeasure runs as a
// child, as a user runs it; nothing is asserted: it prints figures.
#include "BestOf.h"
#include "Clock.h"
#include "CommandLine.h"
#include "FiguresTable.h"
#include "LoadAverage.h"
#include "ScratchFolders.h"
#include "Spawn.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

struct Options
{
  std::string table;
  std::string measure;
  int animals = 200;
  int groups = 2;
  int runs = 5;
};

// A number in [0, 1) from a counter (SplitMix64's finaliser): the same table
// on every run and machine.
double uniform(std::uint64_t counter)
{
  std::uint64_t z = counter * 0x9e3779b97f4a7c15ULL + 0x9e3779b97f4a7c15ULL;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return static_cast<double>((z ^ (z >> 31)) >> 11) * 0x1.0p-53;
}

std::string readText(const std::string& path)
{
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The figure rows of the first dataset in `text`: subject, figure, value and
// unit fields, as read.
std::vector<std::vector<std::string>> figureRows(const std::string& text)
{
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> fields;
  std::size_t at = 0;
  pexora::measure::readTableRecord(text, at, fields);
  std::string first;
  while (at < text.size() && pexora::measure::readTableRecord(text, at, fields) && fields.size() == 5)
  {
    if (first.empty())
    {
      first = fields[0];
    }
    if (fields[0] == first && fields[1] != "dataset")
    {
      rows.push_back({ fields[1], fields[2], fields[3], fields[4] });
    }
  }
  return rows;
}

// The study's merged table: every animal the rows of `rows`, values moved by
// up to ±5%, the groups' after the first by 3% more, so that they differ.
std::string studyTable(const std::vector<std::vector<std::string>>& rows, const Options& options)
{
  using pexora::measure::tableField;
  std::string table = std::string(pexora::measure::figuresTableHeader) + '\n';
  std::uint64_t counter = 0;
  for (int animal = 0; animal < options.animals; ++animal)
  {
    const std::string name = "animal-" + std::to_string(animal + 1);
    const int group = animal % options.groups;
    table += name + ",dataset,animal,NA," + name + '\n';
    table += name + ",dataset,group,NA,group " + std::to_string(group + 1) + '\n';
    for (const std::vector<std::string>& row : rows)
    {
      double value = 0;
      std::string text = row[2];
      if (pexora::measure::readTableValue(text, value) && std::isfinite(value))
      {
        text = pexora::measure::tableValue(value * (1 + 0.1 * (uniform(++counter) - 0.5) + 0.03 * group));
      }
      table += name + ',' + tableField(row[0]) + ',' + tableField(row[1]) + ',' + text + ',' + row[3] + '\n';
    }
  }
  return table;
}

// The table to start from: --table, or PexoraMeasure's of the current folder.
std::string startingTable(const Options& options, bench::ScratchFolders& folders)
{
  if (!options.table.empty())
  {
    return readText(options.table);
  }
  const std::string measured = folders.root() + "/measured.csv";
  const bench::ChildReport report =
    bench::runChild(options.measure, { "-o", measured }, ".", 900, false, folders.environment());
  if (!report.problem.empty())
  {
    std::fprintf(stderr, "SummaryBench: measuring the data in this folder failed: %s\n", report.problem.c_str());
  }
  return readText(measured);
}
}

int main(int argc, char* argv[])
{
  CLI::App app("SummaryBench: PexoraMeasure --summary of a study's merged table (made from the table of "
               "the data in this folder, or --table), best of several runs.",
    "SummaryBench");
  Options options;
  options.measure = (fs::read_symlink("/proc/self/exe").parent_path() / "PexoraMeasure").string();
  app.add_option("--table", options.table, "the per-animal table to repeat (default: PexoraMeasure's of .)")
    ->type_name("FILE");
  app.add_option("--animals", options.animals, "animals in the study (default 200)")->check(CLI::Range(2, 100000));
  app.add_option("--groups", options.groups, "groups they are in, in turn (default 2)")->check(CLI::Range(2, 100));
  app.add_option("--runs", options.runs, "runs, the best kept (default 5)")->check(CLI::Range(1, 1000));
  app.add_option("--measure", options.measure, "the PexoraMeasure to run (default: beside this program)")
    ->type_name("PATH");
  if (const std::optional<int> status = bench::parseCommandLine(app, argc, argv))
  {
    return *status;
  }
  bench::ScratchFolders folders;
  const std::vector<std::vector<std::string>> rows = figureRows(startingTable(options, folders));
  if (rows.empty())
  {
    std::fprintf(stderr, "SummaryBench: no table to start from\n");
    return 1;
  }
  const std::string study = folders.root() + "/study.csv";
  const std::string text = studyTable(rows, options);
  std::ofstream(study, std::ios::binary) << text;
  const std::string summary = folders.root() + "/summary.csv";

  std::printf("SummaryBench: %d animals in %d groups, %zu figures each: %zu rows, %.1f MB\n", options.animals,
    options.groups, rows.size(), rows.size() * options.animals + 2 * options.animals, text.size() / 1e6);
  std::printf("Load average: %s\n", bench::loadAverage().c_str());
  bench::BestOf best;
  for (int run = 0; run < options.runs; ++run)
  {
    const double childCpu = bench::childrenProcessorSeconds();
    const bench::Stopwatch watch;
    const bench::ChildReport report = bench::runChild(
      options.measure, { "--summary", study, "-o", summary }, ".", 300, false, folders.environment());
    const double wall = watch.wallSeconds();
    if (!report.problem.empty())
    {
      std::fprintf(stderr, "SummaryBench: PexoraMeasure --summary: %s\n", report.problem.c_str());
      return 1;
    }
    best.add({ wall, bench::childrenProcessorSeconds() - childCpu });
  }
  const std::string written = readText(summary);
  std::size_t lines = 0;
  for (char c : written)
  {
    lines += c == '\n' ? 1 : 0;
  }
  std::printf("Summary (best of %d): %.3f s wall, %.3f s processor; %zu rows, %.1f kB written\n", options.runs,
    best.best().wall, best.best().cpu, lines - 1, written.size() / 1e3);
  return 0;
}
