/*
 * Draws two groups' means per barrel as dots with error bars and saves the chart as a picture.
 * writeGroupChart sets up an offscreen VTK view, then goes through seriesTable once per group:
 * finite means go into one table, plotted as points, and the two ends of mean plus and minus sem
 * into a second, plotted as line segments. The same pass widens low and high, so the value axis is
 * set after both groups are in. Rendering comes last, just before the window is handed to
 * writeWindowPicture.
 */
#include "GroupChart.h"

#include "MapColors.h"
#include "WindowPicture.h"

#include <vtkAxis.h>
#include <vtkChartXY.h>
#include <vtkContextScene.h>
#include <vtkContextView.h>
#include <vtkDoubleArray.h>
#include <vtkNew.h>
#include <vtkPen.h>
#include <vtkPlotLine.h>
#include <vtkPlotPoints.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkStringArray.h>
#include <vtkTable.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace pexora
{
namespace
{
// A group's dots sit this far left or right of their barrel's tick.
constexpr double shift = 0.15;

struct GroupSeries
{
  // Pointers to members let one loop read either group's fields from the same GroupBarrel.
  double GroupBarrel::*mean;
  double GroupBarrel::*sem;
  double offset;
  std::array<double, 3> color;
};

// The order has to match names in writeGroupChart, { groupA, groupB }, which is indexed together
// with this table.
const GroupSeries seriesTable[] = {
  { &GroupBarrel::meanA, &GroupBarrel::semA, -shift, divergingLow },
  { &GroupBarrel::meanB, &GroupBarrel::semB, shift, divergingHigh },
};

// Makes both columns before there is a row, because InsertNextBlankRow and SetValue fill columns
// that already exist. The table holds its own reference to a column, which therefore outlives the
// local vtkNew.
vtkSmartPointer<vtkTable> twoColumns(const char* x, const char* y)
{
  auto table = vtkSmartPointer<vtkTable>::New();
  for (const char* name : { x, y })
  {
    vtkNew<vtkDoubleArray> column;
    column->SetName(name);
    table->AddColumn(column);
  }
  return table;
}
}

bool writeGroupChart(const std::vector<GroupBarrel>& barrels, const std::string& title, const std::string& unit,
  const std::string& groupA, const std::string& groupB, int width, int height, const std::string& path)
{
  vtkNew<vtkContextView> view;
  view->GetRenderer()->SetBackground(1, 1, 1);
  view->GetRenderWindow()->SetSize(width, height);
  view->GetRenderWindow()->SetOffScreenRendering(1);
  vtkNew<vtkChartXY> chart;
  view->GetScene()->AddItem(chart);
  chart->SetShowLegend(true);
  chart->SetTitle(title + ": group means and standard errors");

  // Starting both at 0 keeps zero on the value axis even when the means lie far from it.
  double low = 0;
  double high = 0;
  const std::string names[] = { groupA, groupB };
  for (std::size_t g = 0; g < std::size(seriesTable); ++g)
  {
    const GroupSeries& series = seriesTable[g];
    const vtkSmartPointer<vtkTable> means = twoColumns("barrel", names[g].c_str());
    // Pairs of points: each pair one error bar.
    const vtkSmartPointer<vtkTable> bars = twoColumns("barrel", "bar");
    for (std::size_t b = 0; b < barrels.size(); ++b)
    {
      const double mean = barrels[b].*series.mean;
      const double sem = barrels[b].*series.sem;
      // Barrel 0 belongs to tick 1, with group A's dot at 0.85 and group B's at 1.15.
      const double x = static_cast<double>(b + 1) + series.offset;
      // A barrel without a mean leaves a gap here; its tick and label are still made below.
      if (!std::isfinite(mean))
      {
        continue;
      }
      means->InsertNextBlankRow();
      means->SetValue(means->GetNumberOfRows() - 1, 0, x);
      means->SetValue(means->GetNumberOfRows() - 1, 1, mean);
      low = std::min(low, mean);
      high = std::max(high, mean);
      if (std::isfinite(sem))
      {
        for (const double end : { mean - sem, mean + sem })
        {
          bars->InsertNextBlankRow();
          bars->SetValue(bars->GetNumberOfRows() - 1, 0, x);
          bars->SetValue(bars->GetNumberOfRows() - 1, 1, end);
          low = std::min(low, end);
          high = std::max(high, end);
        }
      }
    }
    const std::array<double, 3>& color = series.color;
    auto* dots = vtkPlotPoints::SafeDownCast(chart->AddPlot(vtkChart::POINTS));
    dots->SetInputData(means, 0, 1);
    dots->SetColor(color[0], color[1], color[2]);
    dots->SetMarkerStyle(vtkPlotPoints::CIRCLE);
    dots->SetMarkerSize(std::max(6.0f, static_cast<float>(width) / 110));
    dots->SetLabel(names[g]);
    auto* errors = vtkPlotLine::SafeDownCast(chart->AddPlot(vtkChart::LINE));
    errors->SetInputData(bars, 0, 1);
    // Points 0 and 1, 2 and 3 and so on each make a bar of their own; as a polyline the bars would
    // be joined from barrel to barrel.
    errors->SetPolyLine(false);
    errors->SetColor(color[0], color[1], color[2]);
    errors->SetWidth(2);
    errors->SetMarkerStyle(vtkPlotPoints::NONE);
    errors->SetLabel(names[g] + " sem");
    errors->SetLegendVisibility(false);
  }

  vtkNew<vtkDoubleArray> ticks;
  vtkNew<vtkStringArray> labels;
  for (std::size_t b = 0; b < barrels.size(); ++b)
  {
    ticks->InsertNextValue(static_cast<double>(b + 1));
    labels->InsertNextValue(barrels[b].name);
  }
  vtkAxis* x = chart->GetAxis(vtkAxis::BOTTOM);
  x->SetTitle("barrel column");
  x->SetCustomTickPositions(ticks, labels);
  x->SetBehavior(vtkAxis::FIXED);
  x->SetRange(0.3, static_cast<double>(barrels.size()) + 0.7);
  vtkAxis* y = chart->GetAxis(vtkAxis::LEFT);
  y->SetTitle(title + " (" + unit + ")");
  y->SetBehavior(vtkAxis::FIXED);
  // Room of 8% of the span: data from 0 to 50 give 4, so the axis runs from 0 to 54. The floor of
  // 1e-9 keeps the range from collapsing when low and high are both 0.
  const double room = std::max(high - low, 1e-9) * 0.08;
  y->SetRange(low < 0 ? low - room : 0, high + room);

  view->GetRenderWindow()->Render();
  return writeWindowPicture(view->GetRenderWindow(), path);
}
}
