/*
 * Turns the child reports of a series into the numbers and short texts that the tables print.
 * samples() lets reportsFor() choose the list of runs a figure comes from, has valueOf() work the
 * figure out from a report's raw entries, and keeps the finite values of runs without a problem.
 * Runs dropped that way are named by printAllProblems(), which walks the lists of the series by a
 * table of its own.
 */
#include "ReportFigures.h"

#include "ChildRuns.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace bench
{
namespace
{
// The name a program's still frames have in the report of the run that
// draws them in turn.
const char* stillProgram(Program program)
{
  // The positions in stillPrograms are fixed here; reordering that array without this switch would
  // swap the programs' still frame rates.
  switch (program)
  {
    case Program::Pexora:
      return stillPrograms[0];
    case Program::Floor:
      return stillPrograms[1];
    case Program::FloorPeeled:
      return stillPrograms[2];
    case Program::Python:
      break;
  }
  return "python";
}

// Times come out in seconds, memory in MiB and drawing speed in frames per second. A start's
// phases share their time stamps: the build ends at "built_ns", where the first render begins.
double valueOf(const ChildReport& report, Program program, Figure which, int mode)
{
  // Mode 3 gives "_mode3", and so the key "fps_moving_mode3".
  const std::string suffix = "_mode" + std::to_string(mode);
  switch (which)
  {
    case Figure::FirstFrame:
      return secondsSinceSpawn(report, "frame_ns");
    case Figure::StartToReady:
      return secondsSinceSpawn(report, "ready_ns");
    case Figure::LoadAlone:
      return secondsBetween(report, "ready_ns", "loaded_ns");
    case Figure::BuildWithLoad:
      return secondsBetween(report, "ready_ns", "built_ns");
    case Figure::FirstRender:
      return secondsBetween(report, "built_ns", "frame_ns");
    case Figure::Moving:
      return figure(report, "fps_moving" + suffix);
    case Figure::Still:
      return figure(report, stillFigure(stillProgram(program), mode));
    case Figure::PeakRss:
      // The children report KiB: 524288 become 512 MiB.
      return figure(report, "peak_rss_kib") / 1024;
    case Figure::PeakRssEnd:
      return figure(report, "peak_rss_end_kib") / 1024;
    case Figure::LoaderChildRss:
      return figure(report, "children_peak_rss_kib") / 1024;
    case Figure::Triangles:
      break;
  }
  return figure(report, "triangles");
}

void printProblems(
  std::ostream& out, const std::string& name, const std::vector<ChildReport>& reports)
{
  for (size_t run = 0; run < reports.size(); ++run)
  {
    if (!reports[run].problem.empty())
    {
      // Runs are counted from 1 for the reader. A run with both a problem and missing models gets
      // two lines.
      out << "  " << name << ", run " << run + 1 << ": " << reports[run].problem << "\n";
    }
    const std::string missing = firstFigure({ reports[run] }, "missing_models");
    if (!missing.empty() && missing != "0")
    {
      out << "  " << name << ", run " << run + 1 << ": " << missing << " models gave no geometry\n";
    }
  }
}

// Pairs a printed name with a member pointer to one list of the series, so that one loop can visit
// them all. A list without an entry here has its problems left out of the report.
struct RunKind
{
  const char* name;
  std::vector<ChildReport> Series::*reports;
};

constexpr RunKind runKinds[] = {
  { "Unmeasured run", &Series::warmUp },
  { "Pexora start, cold", &Series::pexoraCold },
  { "Pexora start, warm", &Series::pexoraWarm },
  { "Pexora loading, cold", &Series::pexoraLoadCold },
  { "Pexora loading, warm", &Series::pexoraLoadWarm },
  { "Floor", &Series::floor },
  { "Floor, peeled", &Series::floorPeeled },
  { "Python", &Series::python },
  { "Still frames in turn", &Series::stillInTurn },
};
}

// Returns a reference into the series, which must outlive its use. The start only chooses between
// Pexora's own lists.
const std::vector<ChildReport>& reportsFor(
  const Series& series, Program program, Figure figure, Start start)
{
  const bool warm = start == Start::Warm;
  // Has to come before the switch, which would send still frames to the programs' own runs.
  if (figure == Figure::Still && program != Program::Python)
  {
    return series.stillInTurn;
  }
  switch (program)
  {
    case Program::Pexora:
      if (figure == Figure::LoadAlone)
      {
        return warm ? series.pexoraLoadWarm : series.pexoraLoadCold;
      }
      return warm ? series.pexoraWarm : series.pexoraCold;
    case Program::Floor:
      return series.floor;
    case Program::FloorPeeled:
      return series.floorPeeled;
    case Program::Python:
      break;
  }
  return series.python;
}

// Keeps the order of the runs but leaves gaps out, so a position in the result is not a run
// number.
std::vector<double> samples(
  const Series& series, Program program, Figure figure, Start start, int mode)
{
  std::vector<double> values;
  for (const ChildReport& report : reportsFor(series, program, figure, start))
  {
    const double value = valueOf(report, program, figure, mode);
    if (report.problem.empty() && std::isfinite(value))
    {
      values.push_back(value);
    }
  }
  return values;
}

std::string number(double value)
{
  char text[32];
  const double size = std::fabs(value);
  // Chosen by the absolute value before rounding: 123.4 gives "123", 12.34 "12.3", 1.234 "1.23"
  // and 0.0123 "0.012", while 99.96 still takes one decimal and prints "100.0".
  const char* format = size >= 100 ? "%.0f" : size >= 10 ? "%.1f" : size >= 0.1 ? "%.2f" : "%.3f";
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string firstFigure(const std::vector<ChildReport>& reports, const std::string& key)
{
  for (const ChildReport& report : reports)
  {
    // The report's problem is not looked at, so a run that failed later can still supply the text.
    const auto found = report.figures.find(key);
    if (found != report.figures.end())
    {
      return found->second;
    }
  }
  return std::string();
}

std::string counted(int count, const char* noun)
{
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

void printAllProblems(std::ostream& out, const std::string& prefix, const Series& series)
{
  for (const RunKind& kind : runKinds)
  {
    printProblems(out, prefix + kind.name, series.*kind.reports);
  }
}
}
