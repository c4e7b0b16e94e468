/*
 * Prints the size sweep as one table row per point, each cell holding two medians taken from that
 * point's series. A size that failed shows its problem text in place of figures. Remarks about the
 * measured sizes are collected while the rows are written and printed after them, so the table
 * stays unbroken.
 */
#include "Report.h"

#include "ReportFigures.h"
#include "Statistics.h"

#include <cmath>
#include <iomanip>
#include <ostream>
#include <sstream>

namespace bench
{
namespace
{
// "Pexora / Floor" medians of one figure.
std::string pair(const Series& series, Figure figure, Start start, int mode = 0)
{
  // The separator goes in only once there is text before it. A median that is not finite prints as
  // a dash, so a missing floor figure still leaves the Pexora number, followed by " / -".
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
}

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
  // The rule spans 12 + 11 + 5 * 19 = 118 characters. The last column is written without a width
  // because nothing follows it.
  out << std::string(sizeWidth + triangleWidth + 5 * cellWidth, '-') << "\n";
  std::vector<std::string> notes;
  for (const SizePoint& point : points)
  {
    out << std::setw(sizeWidth) << point.volumeTriangles;
    if (!point.problem.empty())
    {
      out << point.problem << "\n";
      continue;
    }
    const Series& series = point.series;
    // The scene's size is read from Pexora's warm samples alone, so the column holds one number,
    // not a pair.
    const double drawn = median(samples(series, Program::Pexora, Figure::Triangles, Start::Warm));
    out << std::setw(triangleWidth) << (std::isfinite(drawn) ? number(drawn) : "-")
        << std::setw(cellWidth) << pair(series, Figure::LoadAlone, Start::Cold)
        << std::setw(cellWidth) << pair(series, Figure::FirstFrame, Start::Cold)
        << std::setw(cellWidth) << pair(series, Figure::FirstFrame, Start::Warm)
        << std::setw(cellWidth) << pair(series, Figure::Moving, Start::Warm, 0)
        << pair(series, Figure::Moving, Start::Warm, 3) << "\n";
    std::ostringstream problems;
    printAllProblems(problems, std::to_string(point.volumeTriangles) + ": ", series);
    notes.push_back(problems.str());
    // Two cache entries are expected per model: with 21 models, 42 pass and 41 bring the warning.
    if (series.warmEntries < 2 * series.models)
    {
      notes.push_back("WARNING: " + std::to_string(point.volumeTriangles) +
        ": the warm cache held only " + std::to_string(series.warmEntries) + " entries for " +
        counted(series.models, "model") + "\n");
    }
  }
  // Left alignment stays set on a stream until changed, so the caller's stream is put back to
  // right alignment here.
  out << std::right;
  for (const std::string& note : notes)
  {
    out << note;
  }
}
}
