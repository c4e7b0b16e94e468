/*
 * Prints the benchmark's main table as plain text: a heading on the machine, the drawing settings
 * and the caches, then a line for each entry of mainRows, a legend and the problems of the runs. A
 * row carries the figure, start and mode that select its samples; cell() turns them into a median
 * with its range, and ratioCell() divides Pexora's median by a reference's. Both go through
 * samples(), so a run that reported a problem counts in neither. Nothing is measured or changed
 * here: the series and the context must be complete before printMainTable() is called.
 */
#include "Report.h"

#include "ReportFigures.h"
#include "Statistics.h"

#include <cmath>
#include <cstdio>
#include <iomanip>
#include <iterator>
#include <ostream>

namespace bench
{
namespace
{
// The column order of the table. The titles in printMainTable() are written out by hand in this
// same order, so a program added or moved here needs its title added or moved there; the dashed
// line takes its length from this array.
constexpr Program allPrograms[] = { Program::Pexora, Program::Floor, Program::FloorPeeled,
  Program::Python };
// The references Pexora's figures are divided by, with their column titles.
constexpr struct
{
  // Divides Pexora's median in ratioCell(); Pexora itself is therefore not in the list.
  Program program;
  const char* title;
} references[] = {
  { Program::Floor, "P/Floor" },
  { Program::FloorPeeled, "P/Peeled" },
  { Program::Python, "P/Python" },
};

// One line of the table. Figure, start and mode together choose the samples; the label is only
// text, so a change to one of the three has to be made in the label by hand.
struct Row
{
  Figure figure;
  Start start;
  // Two leading spaces set a part under the total it belongs to. The longest label has 33
  // characters and must stay below the label column's 35 to keep a gap before the first cell.
  const char* label;
  int mode; // the display mode of a frame rate
};

// Printed from top to bottom in this order. The start matters only for Pexora's own runs: the
// references have one list of reports, so their cold and warm cells agree, and the still rows read
// the runs drawn in turn whatever start they name. Outside the Moving and Still rows the mode is
// not used and stays 0.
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

// Python's still frames cannot be drawn in turn with the others: they would
// have to share its process.
bool applies(Program program, Figure figure)
{
  if (figure == Figure::Still)
  {
    return program != Program::Python;
  }
  // Only Pexora has a cell for the largest loader child; the remaining figures apply to all four
  // programs.
  return figure != Figure::LoaderChildRss || program == Program::Pexora;
}

std::string cell(const Series& series, Program program, const Row& row)
{
  if (!applies(program, row.figure))
  {
    return "-";
  }
  // The samples are already filtered, so there may be fewer of them than runs.
  const std::vector<double> values = samples(series, program, row.figure, row.start, row.mode);
  if (values.empty())
  {
    // Asks for the unfiltered reports, since an empty sample list alone cannot tell a program left
    // out from one whose runs all failed.
    return reportsFor(series, program, row.figure, row.start).empty() ? "not run" : "no result";
  }
  if (values.size() == 1)
  {
    // With one value the median, minimum and maximum would be the same number three times.
    return number(values.front());
  }
  const Spread runs = spread(values);
  return number(runs.median) + " (" + number(runs.min) + ".." + number(runs.max) + ")";
}

// Divides median by median rather than averaging the ratios of single runs, so both sides may have
// different numbers of usable runs. A Pexora median of 1.5 s against 3.0 s gives "0.50".
std::string ratioCell(const Series& series, Program reference, const Row& row)
{
  // Only the reference is asked, because applies() is true for Pexora with all figures.
  if (!applies(reference, row.figure))
  {
    return "-";
  }
  const double pexora =
    median(samples(series, Program::Pexora, row.figure, row.start, row.mode));
  const double other = median(samples(series, reference, row.figure, row.start, row.mode));
  // A median that is not finite, or a divisor of zero, would otherwise print as "nan" or "inf" in
  // the column.
  if (!std::isfinite(pexora) || !std::isfinite(other) || other == 0)
  {
    return "-";
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", pexora / other);
  return text;
}

std::string orUnknown(const std::string& text)
{
  return text.empty() ? "?" : text;
}

// What the warm starts found, and a warning when it is not a full cache.
std::string geometryCacheLine(const Series& series)
{
  std::string line = "cold starts in a new empty folder each; warm starts in one filled by an "
                     "unmeasured start: " +
    std::to_string(series.warmEntries) + " entries for " + counted(series.models, "model");
  // A full cache holds two entries per model: with 21 models 42 are expected, and 41 already bring
  // the warning. A larger number passes without one.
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

// Writes the heading, the table, the legend and the problem lines in that order to the given
// stream. The stream is left right-aligned, whatever its alignment was before.
void printMainTable(std::ostream& out, const ReportContext& context, const Series& series)
{
  const Machine& machine = context.machine;
  // Taken from the first warm start that holds the key, so one report speaks for the whole series
  // here.
  const std::string renderer = firstFigure(series.pexoraWarm, "gl_renderer");
  const std::string triangles = firstFigure(series.pexoraWarm, "triangles");
  const StillSchedule schedule = stillSchedule(context.frames);
  // With 5 runs and frame rates in 3 of them the text is "frame rates in the first 3". drive()
  // caps the number at the runs, so it does not exceed them.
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
      << " at the interactor's desired update rate; still frames at its still update rate,\n"
      << "          " << counted(schedule.rounds, "round") << " of "
      << counted(schedule.frames, "frame") << " of each program in turn in one process\n"
      << "Geometry: " << geometryCacheLine(series) << "\n"
      << "Shaders:  " << shaderCacheLine(series) << "\n\n";

  // The widths are minimums: setw() pads a short text but does not cut a long one, which would
  // push the rest of its row to the right.
  const int labelWidth = 35;
  const int cellWidth = 22;
  const int ratioWidth = 10;
  // std::left stays in force until it is changed, while setw() holds for the next output only and
  // has to be repeated before each cell.
  out << std::left << std::setw(labelWidth) << "Figure" << std::setw(cellWidth) << "Pexora"
      << std::setw(cellWidth) << "Floor (C++, 1 by 1)" << std::setw(cellWidth)
      << "Floor, depth peeled" << std::setw(cellWidth) << "Python + VTK";
  for (const auto& reference : references)
  {
    out << std::setw(ratioWidth) << reference.title;
  }
  // As long as all columns together: 35 + 4 * 22 + 3 * 10 = 153 dashes.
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
  // Ends the left alignment set for the table, so that it does not leak into what the caller
  // prints next.
  out << std::right
      << "\nCold: Pexora with an empty geometry cache, every file read in its workers; warm:\n"
         "every file found in the cache, no worker. The floors and Python have no such cache:\n"
         "their cells are the same runs in the cold and the warm rows. The turn's frame rates\n"
         "and the memory after them come from the warm starts.\n"
         "Floor, depth peeled: the same sequential floor drawn with the viewer's depth peeling\n"
         "(same peels and occlusion ratio, alpha planes, no multisampling): the same work as\n"
         "Pexora's still frames, in depth order, where the plain floor blends without it.\n"
         "(1) Pexora: its ModelLoader over the 21 files in a process of its own, since inside\n"
         "    buildScene() loading overlaps building; floor and Python: the loading phase of\n"
         "    the measured run.\n"
         "(2) Pexora: buildScene() as a whole; the others: loading plus building their scene.\n"
         "Still: Pexora (warm) and both floors built in one process of their own and drawn in\n"
         "turn, a few frames each, round after round, so that the machine's load falls on\n"
         "all of them alike; the median over the rounds. Python's still frames cannot be drawn\n"
         "in that process: \"-\".\n"
         "Time to first frame runs from just before the process is spawned to the first\n"
         "frame read back; \"start to main/imports\" is exec and library loading (C++) or\n"
         "the interpreter and the vtkmodules imports (Python). Peak RSS of the measuring\n"
         "process itself; Pexora's loader children are counted apart.\n"
         "P/Floor, P/Peeled, P/Python: Pexora's median over the reference's, all from the same\n"
         "interleaved runs. Times and memory: below 1 Pexora is the better; frame rates:\n"
         "above 1.\n";
  // Comes last, so that failed runs are named below the figures they are missing from; with no
  // problems nothing is added.
  printAllProblems(out, std::string(), series);
}
}
