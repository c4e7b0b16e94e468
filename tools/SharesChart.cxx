/*
 * Draws the control and deprived shares of each barrel column as paired bars and saves the
 * picture. Both writers only settle the order of the columns and pass it, as indices into
 * figures.columns, to drawChart, which fills one table, plots it and writes the render. With a
 * dataset, fieldOrder finds each column's barrel by name and sorts by its place; without one the
 * figures' order stands. Bars, colours and the text under the chart follow one series table, so
 * names and sequence agree.
 */
#include "SharesChart.h"

#include "WindowPicture.h"

#include <vtkAxis.h>
#include <vtkChartLegend.h>
#include <vtkChartXY.h>
#include <vtkContextScene.h>
#include <vtkContextView.h>
#include <vtkDoubleArray.h>
#include <vtkNew.h>
#include <vtkPlotBar.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkStringArray.h>
#include <vtkTable.h>
#include <vtkTextActor.h>
#include <vtkTextProperty.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <tuple>

namespace pexora
{
namespace
{
// One kind of share. The pointers to members let the same loops read it from a column's or the
// dataset's figures. Entry s of the series table fills column s + 1 of the chart's table, as
// column 0 holds the positions.
struct Series
{
  const char* name;
  double color[3];
  double measure::ColumnFigures::*share;
  double measure::DatasetFigures::*outside;
};

// The volumes' own colours (ModelTable.h).
constexpr Series seriesTable[] = {
  { "control", { 0, 1, 0 }, &measure::ColumnFigures::controlShare, &measure::DatasetFigures::controlOutsideColumns },
  { "deprived", { 1, 0, 0 }, &measure::ColumnFigures::deprivedShare, &measure::DatasetFigures::deprivedOutsideColumns },
};

double shown(double value)
{
  // Not defined: no bar.
  return std::isfinite(value) ? value : 0.0;
}

std::string percent(double value)
{
  if (!std::isfinite(value))
  {
    return "NA";
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.1f %%", value);
  return text;
}

// Where a barrel comes as a field is read: rows first, then straddlers, then
// barrels without a place.
std::tuple<int, int, int> readingPlace(const DatasetModel* barrel)
{
  // Tuples compare from the left, so the first number keeps the three kinds apart: row 2, arc 3
  // gives { 0, 2, 3 }, ahead of straddler 1 with { 1, 1, 0 }. Zero means the place is not given,
  // and a null barrel goes last.
  if (barrel && barrel->row != 0)
  {
    return { 0, barrel->row, barrel->arc };
  }
  if (barrel && barrel->straddler != 0)
  {
    return { 1, barrel->straddler, 0 };
  }
  return { 2, 0, 0 };
}

bool drawChart(const measure::DatasetFigures& figures, const std::vector<std::size_t>& order, int width, int height,
  const std::string& path)
{
  vtkNew<vtkTable> table;
  vtkNew<vtkDoubleArray> position;
  position->SetName("column");
  table->AddColumn(position);
  for (const Series& series : seriesTable)
  {
    vtkNew<vtkDoubleArray> values;
    values->SetName(series.name);
    table->AddColumn(values);
  }
  const std::size_t columns = order.size();
  // Set after the columns are added, since SetValue below needs their cells to exist.
  table->SetNumberOfRows(static_cast<vtkIdType>(columns));
  vtkNew<vtkDoubleArray> ticks;
  vtkNew<vtkStringArray> labels;
  for (std::size_t c = 0; c < columns; ++c)
  {
    const measure::ColumnFigures& column = figures.columns[order[c]];
    const auto row = static_cast<vtkIdType>(c);
    table->SetValue(row, 0, static_cast<double>(c + 1));
    for (std::size_t s = 0; s < std::size(seriesTable); ++s)
    {
      table->SetValue(row, static_cast<vtkIdType>(s + 1), shown(column.*seriesTable[s].share));
    }
    ticks->InsertNextValue(static_cast<double>(c + 1));
    labels->InsertNextValue(column.name);
  }

  vtkNew<vtkContextView> view;
  view->GetRenderer()->SetBackground(1, 1, 1);
  view->GetRenderWindow()->SetSize(width, height);
  view->GetRenderWindow()->SetOffScreenRendering(1);
  vtkNew<vtkChartXY> chart;
  view->GetScene()->AddItem(chart);
  // The band under the chart holds the shares outside all columns.
  const int textSize = std::max(10, height / 32);
  // A height of 640 gives text of size 20 and a band of 40, which leaves 600 for the chart.
  const int band = 2 * textSize;
  // With auto-sizing on, the chart would take the whole scene and cover the band.
  chart->SetAutoSize(false);
  chart->SetSize(vtkRectf(0, static_cast<float>(band), static_cast<float>(width), static_cast<float>(height - band)));
  vtkNew<vtkTextActor> outside;
  outside->SetInput(outsideColumnsText(figures).c_str());
  outside->GetTextProperty()->SetFontSize(textSize);
  outside->GetTextProperty()->SetColor(0, 0, 0);
  outside->GetTextProperty()->SetJustificationToCentered();
  outside->SetPosition(width / 2.0, textSize / 2.0);
  view->GetRenderer()->AddActor2D(outside);
  chart->SetBarWidthFraction(0.8f);
  chart->SetShowLegend(true);
  for (std::size_t s = 0; s < std::size(seriesTable); ++s)
  {
    auto* bars = vtkPlotBar::SafeDownCast(chart->AddPlot(vtkChart::BAR));
    bars->SetInputData(table, 0, static_cast<vtkIdType>(s + 1));
    const double* color = seriesTable[s].color;
    bars->SetColor(color[0], color[1], color[2]);
    bars->SetLabel(std::string(seriesTable[s].name) + " share");
  }
  vtkAxis* x = chart->GetAxis(vtkAxis::BOTTOM);
  x->SetTitle("barrel column");
  x->SetCustomTickPositions(ticks, labels);
  x->SetBehavior(vtkAxis::FIXED);
  // The bars stand around 1, 2, 3 and so on, so three columns give 0.3 to 3.7.
  x->SetRange(0.3, static_cast<double>(columns) + 0.7);
  vtkAxis* y = chart->GetAxis(vtkAxis::LEFT);
  y->SetTitle("share of the volume (%)");
  y->SetBehavior(vtkAxis::FIXED);
  double top = 0;
  for (vtkIdType r = 0; r < table->GetNumberOfRows(); ++r)
  {
    for (vtkIdType s = 1; s < table->GetNumberOfColumns(); ++s)
    {
      top = std::max(top, table->GetValue(r, s).ToDouble());
    }
  }
  // Leaves 5% above the highest bar and rounds up to a multiple of 5: 28 gives 29.4, so 30. With
  // no bar above 0 the axis still needs a height and ends at 10.
  y->SetRange(0, top > 0 ? std::ceil(top * 1.05 / 5) * 5 : 10);

  view->GetRenderWindow()->Render();
  return writeWindowPicture(view->GetRenderWindow(), path);
}
}

std::vector<std::size_t> fieldOrder(const measure::DatasetFigures& figures, const Dataset& dataset)
{
  // One entry per column, at the column's own index, so the sort below can look barrels up by
  // index. An entry is null where no barrel has the column's name.
  std::vector<const DatasetModel*> barrels;
  for (const measure::ColumnFigures& column : figures.columns)
  {
    const auto found = std::find_if(dataset.models.begin(), dataset.models.end(), [&](const DatasetModel& model) {
      return model.role == DatasetRole::Barrel && model.name == column.name;
    });
    barrels.push_back(found == dataset.models.end() ? nullptr : &*found);
  }
  std::vector<std::size_t> order(figures.columns.size());
  std::iota(order.begin(), order.end(), std::size_t(0));
  // Barrels without a place compare equal, and only a stable sort keeps them in the figures'
  // order.
  std::stable_sort(order.begin(), order.end(),
    [&](std::size_t a, std::size_t b) { return readingPlace(barrels[a]) < readingPlace(barrels[b]); });
  return order;
}

std::string outsideColumnsText(const measure::DatasetFigures& figures)
{
  std::string text = "outside all columns:";
  for (const Series& series : seriesTable)
  {
    // The loop variable is a reference, so its address tells the first series, which takes no
    // comma.
    text += std::string(&series == seriesTable ? " " : ", ") + series.name + " " + percent(figures.*series.outside);
  }
  return text;
}

bool writeSharesChart(const measure::DatasetFigures& figures, const Dataset& dataset, int width, int height,
  const std::string& path)
{
  return drawChart(figures, fieldOrder(figures, dataset), width, height, path);
}

bool writeSharesChart(const measure::DatasetFigures& figures, int width, int height, const std::string& path)
{
  std::vector<std::size_t> order(figures.columns.size());
  std::iota(order.begin(), order.end(), std::size_t(0));
  return drawChart(figures, order, width, height, path);
}
}
