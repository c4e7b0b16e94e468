#include "FiguresPanel.h"

#include "FiguresText.h"
#include "TextPanel.h"

#include <vtkRenderer.h>

namespace pexora
{
namespace
{
// About 25 lines of 75 characters: readable, and within an 800 by 800 window.
constexpr int panelFontSize = 14;
}

FiguresPanel::FiguresPanel()
{
  styleAsPanel(this->Panel, panelFontSize);
  this->Panel->SetInput(computingFiguresText().c_str());
}

void FiguresPanel::addTo(vtkRenderer* renderer)
{
  renderer->AddActor2D(this->Panel);
}

void FiguresPanel::toggle()
{
  this->Panel->SetVisibility(!this->shown());
}

void FiguresPanel::hide()
{
  this->Panel->SetVisibility(0);
}

bool FiguresPanel::shown() const
{
  return this->Panel->GetVisibility() != 0;
}

void FiguresPanel::showFigures(const measure::DatasetFigures& figures)
{
  this->Panel->SetInput(figuresText(figures).c_str());
  this->HasFigures = true;
}

void FiguresPanel::showProblem(const std::string& why)
{
  this->Panel->SetInput(figuresProblemText(why).c_str());
}
}
