#ifndef PEXORA_BENCH_REPORT_FIGURES_H
#define PEXORA_BENCH_REPORT_FIGURES_H

#include "Campaign.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace bench
{
// What the tables read from a series' child reports.
enum class Program
{
  Pexora,
  Floor,
  FloorPeeled,
  Python,
};

enum class Figure
{
  FirstFrame,
  StartToReady,
  LoadAlone,
  BuildWithLoad,
  FirstRender,
  Moving, // frames per second of the turn, in the row's mode
  Still,  // frames per second of the unchanged view, in the row's mode, drawn in turn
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

// The child reports a figure of a program comes from: the still frames of
// all but Python from the run that draws them in turn.
const std::vector<ChildReport>& reportsFor(
  const Series& series, Program program, Figure figure, Start start);

// Values of the runs that finished cleanly and reported the figure.
std::vector<double> samples(
  const Series& series, Program program, Figure figure, Start start, int mode = 0);

// A figure with as many digits as its size calls for.
std::string number(double value);

// "3 runs", "1 run".
std::string counted(int count, const char* noun);

// The first report's value of a text figure, or empty.
std::string firstFigure(const std::vector<ChildReport>& reports, const std::string& key);

// Failed runs and models that gave no geometry, a line each.
void printAllProblems(std::ostream& out, const std::string& prefix, const Series& series);
}

#endif
