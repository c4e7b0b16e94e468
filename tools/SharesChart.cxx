#include "SharesChart.h"

#include <vtkAxis.h>
#include <vtkChartLegend.h>
#include <vtkChartXY.h>
#include <vtkContextScene.h>
#include <vtkContextView.h>
#include <vtkDoubleArray.h>
#include <vtkNew.h>
#include <vtkPNGWriter.h>
#include <vtkPlotBar.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkStringArray.h>
#include <vtkTable.h>
#include <vtkTextProperty.h>
#include <vtkWindowToImageFilter.h>

#include <cmath>

namespace pexora
{
namespace
{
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
}

bool writeSharesChart(const measure::DatasetFigures& figures, int width, int height, const std::string& path)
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
  const std::size_t columns = figures.columns.size();
  table->SetNumberOfRows(static_cast<vtkIdType>(columns + 1));
  vtkNew<vtkDoubleArray> ticks;
  vtkNew<vtkStringArray> labels;
  for (std::size_t c = 0; c <= columns; ++c)
  {
    const auto row = static_cast<vtkIdType>(c);
    table->SetValue(row, 0, static_cast<double>(c + 1));
    for (std::size_t s = 0; s < std::size(seriesTable); ++s)
    {
      const Series& series = seriesTable[s];
      const double value = c < columns ? figures.columns[c].*series.share : figures.*series.outside;
      table->SetValue(row, static_cast<vtkIdType>(s + 1), shown(value));
    }
    ticks->InsertNextValue(static_cast<double>(c + 1));
    labels->InsertNextValue(c < columns ? figures.columns[c].name : std::string("outside"));
  }

  vtkNew<vtkContextView> view;
  view->GetRenderer()->SetBackground(1, 1, 1);
  view->GetRenderWindow()->SetSize(width, height);
  view->GetRenderWindow()->SetOffScreenRendering(1);
  vtkNew<vtkChartXY> chart;
  view->GetScene()->AddItem(chart);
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
  x->SetRange(0.3, static_cast<double>(columns + 1) + 0.7);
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
  y->SetRange(0, top > 0 ? std::ceil(top / 10 * 1.05) * 10 : 10);

  view->GetRenderWindow()->Render();
  vtkNew<vtkWindowToImageFilter> grabber;
  grabber->SetInput(view->GetRenderWindow());
  grabber->ReadFrontBufferOff();
  grabber->Update();
  vtkNew<vtkPNGWriter> writer;
  writer->SetInputConnection(grabber->GetOutputPort());
  writer->SetFileName(path.c_str());
  writer->Write();
  return writer->GetErrorCode() == 0;
}
}
