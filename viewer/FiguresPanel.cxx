#include "FiguresPanel.h"

#include "FiguresText.h"

namespace pexora
{
namespace
{
// About 25 lines of 75 characters: readable, and within an 800 by 800 window.
constexpr int panelFontSize = 14;
}

FiguresPanel::FiguresPanel()
  : TextPanel(panelFontSize)
{
  this->Panel->SetInput(computingFiguresText().c_str());
}

void FiguresPanel::showFigures(const measure::DatasetFigures& figures)
{
  this->Panel->SetInput(figuresText(figures).c_str());
  this->Figures = figures;
  this->HasFigures = true;
}

void FiguresPanel::showProblem(const std::string& why)
{
  this->Panel->SetInput(figuresProblemText(why).c_str());
  this->Problem = why;
}
}
