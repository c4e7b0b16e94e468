/*
 * Formats finished runs as two plain-text tables, one for the main campaign and one against data
 * size. A cell picks the reports of its program and start, derives a figure from each, drops
 * failed runs and values that are not finite, and prints the median of the rest. Problems the runs
 * reported are listed after the table, so a gap can be traced to its run. Nothing is run or
 * measured here, and the series are only read.
 */
#include "Report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <iterator>
#include <ostream>
#include <sstream>

namespace bench
{
namespace
{
enum class Program
{
  Pexora,
  Floor,
  FloorPeeled,
  Python,
};

// The column order of the main table. The headings in printMainTable() are written out in the same
// order and must follow a change here.
constexpr Program allPrograms[] = { Program::Pexora, Program::Floor, Program::FloorPeeled,
  Program::Python };
// The references Pexora's figures are divided by, with their column titles.
constexpr struct
{
  Program program;
  const char* title;
} references[] = {
  { Program::Floor, "P/Floor" },
  { Program::FloorPeeled, "P/Peeled" },
  { Program::Python, "P/Python" },
};

// Selects what valueOf() takes from a report; for Pexora, LoadAlone also makes reportsFor() pick
// other runs.
enum class Figure
{
  FirstFrame,
  StartToReady,
  LoadAlone,
  BuildWithLoad,
  FirstRender,
  Moving, // frames per second of the turn, in the row's mode
  Still,  // frames per second of the unchanged view, in the row's mode
  PeakRss,
  PeakRssEnd,
  LoaderChildRss,
  Triangles,
};

// Which of Pexora's starts a row shows; the references have no geometry
// cache, so every row shows their one kind of run.
enum class Start
{
  Cold,
  Warm,
};

// One line of the main table. mode counts only for Moving and Still.
struct Row
{
  Figure figure;
  Start start;
  const char* label;
  int mode; // the display mode of a frame rate
};

// Within one run, start to main, build and first render add up to the time to first frame, since
// each begins at the timestamp where the one before ends; medians over several runs need not add
// up. Loading alone is no further part of that sum. The longest labels have 33 characters in a
// column of 35, and setw does not shorten a longer one.
constexpr Row mainRows[] = {
  { Figure::FirstFrame, Start::Cold, "Time to first frame, cold [s]", 0 },
  { Figure::StartToReady, Start::Cold, "  start to main/imports [s]", 0 },
  { Figure::LoadAlone, Start::Cold, "  loading alone [s] (1)", 0 },
  { Figure::BuildWithLoad, Start::Cold, "  build incl. loading [s] (2)", 0 },
  { Figure::FirstRender, Start::Cold, "  first render [s]", 0 },
  { Figure::FirstFrame, Start::Warm, "Time to first frame, warm [s]", 0 },
  { Figure::StartToReady, Start::Warm, "  start to main/imports [s]", 0 },
  { Figure::LoadAlone, Start::Warm, "  loading alone [s] (1)", 0 },
  { Figure::BuildWithLoad, Start::Warm, "  build incl. loading [s] (2)", 0 },
  { Figure::FirstRender, Start::Warm, "  first render [s]", 0 },
  { Figure::Moving, Start::Warm, "Moving, mode 0 [fps]", 0 },
  { Figure::Moving, Start::Warm, "Moving, mode 3 [fps]", 3 },
  { Figure::Still, Start::Warm, "Still, mode 0 [fps]", 0 },
  { Figure::Still, Start::Warm, "Still, mode 1 [fps]", 1 },
  { Figure::Still, Start::Warm, "Still, mode 2 [fps]", 2 },
  { Figure::Still, Start::Warm, "Still, mode 3 [fps]", 3 },
  { Figure::Still, Start::Warm, "Still, mode 4 [fps]", 4 },
  { Figure::Still, Start::Warm, "Still, mode 5 [fps]", 5 },
  { Figure::PeakRss, Start::Cold, "Peak RSS at 1st frame, cold [MiB]", 0 },
  { Figure::LoaderChildRss, Start::Cold, "  largest loader child [MiB]", 0 },
  { Figure::PeakRss, Start::Warm, "Peak RSS at 1st frame, warm [MiB]", 0 },
  { Figure::PeakRssEnd, Start::Warm, "  after the frame rates [MiB]", 0 },
};

// A figure that does not apply gets a dash, so that it does not look like a failed run.
bool applies(Program program, Figure figure)
{
  return figure != Figure::LoaderChildRss || program == Program::Pexora;
}

// The result refers into series and must not outlive it. Pexora's loading comes from runs of its
// own, while for the others it is a phase of their ordinary runs.
const std::vector<ChildReport>& reportsFor(
  const Series& series, Program program, Figure figure, Start start)
{
  const bool warm = start == Start::Warm;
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

// Derives one figure from the raw keys of a report. Durations are differences of timestamps, frame
// rates are looked up by mode (mode 3 reads fps_still_mode3), and memory comes in KiB, so 524288
// becomes 512 MiB. Results that are not finite are filtered out by samples().
double valueOf(const ChildReport& report, Figure which, int mode)
{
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
      return figure(report, "fps_still" + suffix);
    case Figure::PeakRss:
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

// Values of the runs that finished cleanly and reported the figure.
std::vector<double> samples(
  const Series& series, Program program, Figure figure, Start start, int mode = 0)
{
  std::vector<double> values;
  for (const ChildReport& report : reportsFor(series, program, figure, start))
  {
    const double value = valueOf(report, figure, mode);
    // A run that failed late may still have reported its early figures; they are left out with the
    // rest.
    if (report.problem.empty() && std::isfinite(value))
    {
      values.push_back(value);
    }
  }
  // median() needs this order, and cell() takes the least and the greatest value from the ends.
  std::sort(values.begin(), values.end());
  return values;
}

// Needs ascending values. Five values give the third; four, such as 1, 2, 4 and 9, give the mean
// of the middle two, 3. No values give NaN, which the callers turn into a dash.
double median(const std::vector<double>& sorted)
{
  if (sorted.empty())
  {
    return NAN;
  }
  const size_t middle = sorted.size() / 2;
  return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// Keeps about three significant digits: 123.4 gives 123, 12.34 gives 12.3, 1.234 gives 1.23 and
// 0.0567 gives 0.057. The format is chosen before rounding, so 99.96 prints as 100.0.
std::string number(double value)
{
  char text[32];
  const double size = std::fabs(value);
  const char* format = size >= 100 ? "%.0f" : size >= 10 ? "%.1f" : size >= 0.1 ? "%.2f" : "%.3f";
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// There are three kinds of cell without a number: a dash where the figure does not apply, "not
// run" where there are no reports, and "no result" where there are reports but none was usable.
// Runs of 0.80, 0.85 and 0.97 print as 0.85 (0.80..0.97), 17 characters of the column's 22.
std::string cell(const Series& series, Program program, const Row& row)
{
  if (!applies(program, row.figure))
  {
    return "-";
  }
  const std::vector<double> values = samples(series, program, row.figure, row.start, row.mode);
  if (values.empty())
  {
    return reportsFor(series, program, row.figure, row.start).empty() ? "not run" : "no result";
  }
  if (values.size() == 1)
  {
    return number(values.front());
  }
  return number(median(values)) + " (" + number(values.front()) + ".." + number(values.back()) +
    ")";
}

// Divides median by median, not run by run: 0.60 s against 2.40 s gives 0.25. A reference has the
// same reports for both starts, so its cold and warm rows divide by the same number.
std::string ratioCell(const Series& series, Program reference, const Row& row)
{
  if (!applies(reference, row.figure))
  {
    return "-";
  }
  const double pexora =
    median(samples(series, Program::Pexora, row.figure, row.start, row.mode));
  const double other = median(samples(series, reference, row.figure, row.start, row.mode));
  // Covers a side without usable runs, whose median is NaN, and a zero divisor.
  if (!std::isfinite(pexora) || !std::isfinite(other) || other == 0)
  {
    return "-";
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", pexora / other);
  return text;
}

// Returns the raw text from the first report that has the key, even if that run failed, and an
// empty string when none has it. Values are not compared between runs.
std::string firstFigure(const std::vector<ChildReport>& reports, const std::string& key)
{
  for (const ChildReport& report : reports)
  {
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

std::string orUnknown(const std::string& text)
{
  return text.empty() ? "?" : text;
}

void printProblems(
  std::ostream& out, const std::string& name, const std::vector<ChildReport>& reports)
{
  for (size_t run = 0; run < reports.size(); ++run)
  {
    if (!reports[run].problem.empty())
    {
      out << "  " << name << ", run " << run + 1 << ": " << reports[run].problem << "\n";
    }
    // The one report is copied into a list so that firstFigure() can search it. If such a run has
    // no problem text, its values still enter the medians, and this line is the only sign of the
    // missing models.
    const std::string missing = firstFigure({ reports[run] }, "missing_models");
    if (!missing.empty() && missing != "0")
    {
      out << "  " << name << ", run " << run + 1 << ": " << missing << " models gave no geometry\n";
    }
  }
}

// Pairs a printed name with a pointer to a member of Series, so that one loop can visit the
// different kinds of run.
struct RunKind
{
  const char* name;
  std::vector<ChildReport> Series::*reports;
};

// Problems are printed in this order. The unmeasured runs are listed although no table shows their
// figures. A report vector added to Series needs an entry here, or its failures go unprinted.
constexpr RunKind runKinds[] = {
  { "Unmeasured run", &Series::warmUp },
  { "Pexora start, cold", &Series::pexoraCold },
  { "Pexora start, warm", &Series::pexoraWarm },
  { "Pexora loading, cold", &Series::pexoraLoadCold },
  { "Pexora loading, warm", &Series::pexoraLoadWarm },
  { "Floor", &Series::floor },
  { "Floor, peeled", &Series::floorPeeled },
  { "Python", &Series::python },
};

void printAllProblems(std::ostream& out, const std::string& prefix, const Series& series)
{
  for (const RunKind& kind : runKinds)
  {
    printProblems(out, prefix + kind.name, series.*kind.reports);
  }
}

// "Pexora / Floor" medians of one figure.
std::string pair(const Series& series, Figure figure, Start start, int mode = 0)
{
  // Pexora comes first and leaves at least a dash, so the separator appears just before the second
  // value: 0.42 / 1.90, or - / 1.90 when Pexora has no usable run.
  std::string text;
  for (Program program : { Program::Pexora, Program::Floor })
  {
    const double value = median(samples(series, program, figure, start, mode));
    if (!text.empty())
    {
      text += " / ";
    }
    text += std::isfinite(value) ? number(value) : "-";
  }
  return text;
}

// What the warm starts found, and a warning when it is not a full cache.
std::string geometryCacheLine(const Series& series)
{
  std::string line = "cold starts in a new empty folder each; warm starts in one filled by an "
                     "unmeasured start: " +
    std::to_string(series.warmEntries) + " entries for " + counted(series.models, "model");
  // A full cache counts two entries per model: 21 models need 42, and 41 bring the warning. The
  // ten spaces after the line break align it with the text behind the Geometry label.
  if (series.warmEntries < 2 * series.models)
  {
    line += "\n          WARNING: " + std::to_string(2 * series.models) +
      " expected: the warm starts read some files in workers";
  }
  return line;
}

std::string shaderCacheLine(const Series& series)
{
  if (series.shaderFiles == 0)
  {
    return "none: Mesa kept no shaders on disk, every run compiled its own";
  }
  return "warm for all programs: one folder for every run, filled by one unmeasured run of "
         "each first (" +
    counted(series.shaderFiles, "file") + ")";
}
}

// The run counts in the header are taken from context and not counted in series, so both must come
// from the same campaign.
void printMainTable(std::ostream& out, const ReportContext& context, const Series& series)
{
  const Machine& machine = context.machine;
  // When no warm start reported them, the renderer falls back to a fixed name below and the
  // triangles to a question mark.
  const std::string renderer = firstFigure(series.pexoraWarm, "gl_renderer");
  const std::string triangles = firstFigure(series.pexoraWarm, "triangles");
  // With 5 runs, frameRuns 0 reads "no frame rates", 5 reads "frame rates in all" and 2 reads
  // "frame rates in the first 2".
  const std::string frameRuns = context.frameRuns == 0 ? "no frame rates"
    : context.frameRuns == context.runs
    ? "frame rates in all"
    : "frame rates in the first " + std::to_string(context.frameRuns);
  out << "\nPexora benchmark: " << counted(context.runs, "run") << " of each program, "
      << frameRuns << "; median (min..max)\n"
      << "Machine:  " << machine.cpu << ", " << machine.cores << " cores, "
      << number(machine.memoryGib) << " GiB; load average " << machine.loadAverage
      << " at start, " << context.loadAverageAtEnd << " at end\n"
      << "OpenGL:   " << (renderer.empty() ? "Mesa llvmpipe" : renderer)
      << "; on-screen 800x800 windows on X display " << machine.display << "\n"
      << "Drawing:  Pexora " << orUnknown(firstFigure(series.pexoraWarm, "render_settings"))
      << ";\n          floor " << orUnknown(firstFigure(series.floor, "render_settings"))
      << "; peeled floor " << orUnknown(firstFigure(series.floorPeeled, "render_settings"))
      << ";\n          Python "
      << (series.python.empty() ? std::string("not run")
                                : orUnknown(firstFigure(series.python, "render_settings")))
      << "\n"
      << "Data:     " << context.dataDir << "/vrmlData, 21 files, " << number(context.dataMib)
      << " MiB, " << orUnknown(triangles) << " triangles drawn\n"
      << "Frames:   a turn of " << counted(context.frames.movingFrames, "frame")
      << " at the interactor's desired update rate; "
      << counted(context.frames.stillFrames, "still frame") << " at its still update rate\n"
      << "Geometry: " << geometryCacheLine(series) << "\n"
      << "Shaders:  " << shaderCacheLine(series) << "\n\n";

  // setw pads but does not cut, so text longer than its width pushes the rest of the row to the
  // right. It also holds for one output only, hence its repetition for each cell, while left stays
  // in force until right is set after the table.
  const int labelWidth = 35;
  const int cellWidth = 22;
  const int ratioWidth = 10;
  out << std::left << std::setw(labelWidth) << "Figure" << std::setw(cellWidth) << "Pexora"
      << std::setw(cellWidth) << "Floor (C++, 1 by 1)" << std::setw(cellWidth)
      << "Floor, depth peeled" << std::setw(cellWidth) << "Python + VTK";
  for (const auto& reference : references)
  {
    out << std::setw(ratioWidth) << reference.title;
  }
  // The rule is 35 + 4 * 22 + 3 * 10 = 153 dashes and grows with the two arrays.
  out << "\n"
      << std::string(labelWidth + std::size(allPrograms) * cellWidth +
             std::size(references) * ratioWidth,
           '-')
      << "\n";
  for (const Row& row : mainRows)
  {
    out << std::setw(labelWidth) << row.label;
    for (Program program : allPrograms)
    {
      out << std::setw(cellWidth) << cell(series, program, row);
    }
    for (const auto& reference : references)
    {
      out << std::setw(ratioWidth) << ratioCell(series, reference.program, row);
    }
    out << "\n";
  }
  // The marks (1) and (2) refer to the labels in mainRows.
  out << std::right
      << "\nCold: Pexora with an empty geometry cache, every file read in its workers; warm:\n"
         "every file found in the cache, no worker. The floors and Python have no such cache:\n"
         "their cells are the same runs in the cold and the warm rows. Frame rates and the\n"
         "memory after them come from the warm starts.\n"
         "Floor, depth peeled: the same sequential floor drawn with the viewer's depth peeling\n"
         "(same peels and occlusion ratio, alpha planes, no multisampling): the same work as\n"
         "Pexora's still frames, in depth order, where the plain floor blends without it.\n"
         "(1) Pexora: its ModelLoader over the 21 files in a process of its own, since inside\n"
         "    buildScene() loading overlaps building; floor and Python: the loading phase of\n"
         "    the measured run.\n"
         "(2) Pexora: buildScene() as a whole; the others: loading plus building their scene.\n"
         "Time to first frame runs from just before the process is spawned to the first\n"
         "frame read back; \"start to main/imports\" is exec and library loading (C++) or\n"
         "the interpreter and the vtkmodules imports (Python). Peak RSS of the measuring\n"
         "process itself; Pexora's loader children are counted apart.\n"
         "P/Floor, P/Peeled, P/Python: Pexora's median over the reference's, all from the same\n"
         "interleaved runs. Times and memory: below 1 Pexora is the better; frame rates:\n"
         "above 1.\n";
  printAllProblems(out, std::string(), series);
}

// runs and turnFrames only go into the heading, so they must be the settings the points were
// measured with.
void printSizeTable(
  std::ostream& out, const std::vector<SizePoint>& points, int runs, int turnFrames)
{
  out << "\nAgainst data size: median of " << counted(runs, "run") << " per size, turns of "
      << counted(turnFrames, "frame") << "; each cell Pexora / Floor (C++, 1 by 1);\n"
      << "loading alone and the cold first frame with an empty geometry cache, the warm first\n"
      << "frame and the frame rates with one filled by an unmeasured start; the Mesa shader\n"
      << "cache warm for both; Drawn: triangles in the whole scene\n\n";
  const int sizeWidth = 12;
  const int triangleWidth = 11;
  const int cellWidth = 19;
  out << std::left << std::setw(sizeWidth) << "Triangles" << std::setw(triangleWidth) << "Drawn"
      << std::setw(cellWidth) << "Loading alone" << std::setw(cellWidth) << "1st frame cold"
      << std::setw(cellWidth) << "1st frame warm" << std::setw(cellWidth) << "Moving mode 0"
      << "Moving mode 3\n";
  out << std::setw(sizeWidth) << "per volume" << std::setw(triangleWidth) << ""
      << std::setw(cellWidth) << "cold [s]" << std::setw(cellWidth) << "[s]"
      << std::setw(cellWidth) << "[s]" << std::setw(cellWidth) << "[fps]" << "[fps]\n";
  // The rule is 12 + 11 + 5 * 19 = 118 dashes. The last column is printed without setw, which
  // spares trailing blanks, but its width is counted here.
  out << std::string(sizeWidth + triangleWidth + 5 * cellWidth, '-') << "\n";
  // Gathered while the rows are printed and written after them, so that warnings do not break up
  // the table.
  std::vector<std::string> notes;
  for (const SizePoint& point : points)
  {
    out << std::setw(sizeWidth) << point.volumeTriangles;
    // The problem takes the place of the cells, and the point's series is not looked at, so it
    // adds no notes.
    if (!point.problem.empty())
    {
      out << point.problem << "\n";
      continue;
    }
    const Series& series = point.series;
    // The count passes the same filter and median as the timings, so failed warm starts do not
    // affect it.
    const double drawn = median(samples(series, Program::Pexora, Figure::Triangles, Start::Warm));
    // The floor's half is the same in the cold and the warm first-frame cells, because one list of
    // its runs serves both.
    out << std::setw(triangleWidth) << (std::isfinite(drawn) ? number(drawn) : "-")
        << std::setw(cellWidth) << pair(series, Figure::LoadAlone, Start::Cold)
        << std::setw(cellWidth) << pair(series, Figure::FirstFrame, Start::Cold)
        << std::setw(cellWidth) << pair(series, Figure::FirstFrame, Start::Warm)
        << std::setw(cellWidth) << pair(series, Figure::Moving, Start::Warm, 0)
        << pair(series, Figure::Moving, Start::Warm, 3) << "\n";
    std::ostringstream problems;
    printAllProblems(problems, std::to_string(point.volumeTriangles) + ": ", series);
    notes.push_back(problems.str());
    // The same test as in geometryCacheLine(), with the size in front because the notes of all
    // sizes are printed together.
    if (series.warmEntries < 2 * series.models)
    {
      notes.push_back("WARNING: " + std::to_string(point.volumeTriangles) +
        ": the warm cache held only " + std::to_string(series.warmEntries) + " entries for " +
        counted(series.models, "model") + "\n");
    }
  }
  out << std::right;
  for (const std::string& note : notes)
  {
    out << note;
  }
}
}
