#include "FiguresPanel.h"

#include "FiguresText.h"

namespace pexora
{
namespace
{
// About 25 lines of 75 characters: readable, and within an 800 by 800 window.
constexpr int panelFontSize = 14;

void markAbsent(measure::ModelFigures& model, const std::string& role)
{
  model.hasGeometry = false;
  model.undefinedWhy = "the dataset has no " + role + " volume";
}
}

FiguresPanel::FiguresPanel()
  : TextPanel(panelFontSize)
{
  this->Panel->SetInput(computingFiguresText().c_str());
}

void FiguresPanel::setDataset(const Dataset& dataset)
{
  this->Names = volumeNames(dataset);
  this->NoControl = !roleIndex(dataset, DatasetRole::Control);
  this->NoDeprived = !roleIndex(dataset, DatasetRole::Deprived);
}

void FiguresPanel::showFigures(const measure::DatasetFigures& figures)
{
  this->Figures = figures;
  const VolumeNames roles;
  if (this->NoControl)
  {
    markAbsent(this->Figures.control, roles.control);
  }
  if (this->NoDeprived)
  {
    markAbsent(this->Figures.deprived, roles.deprived);
  }
  this->Panel->SetInput(figuresText(this->Figures, this->Names.control, this->Names.deprived).c_str());
  this->HasFigures = true;
}

void FiguresPanel::showProblem(const std::string& why)
{
  this->Panel->SetInput(figuresProblemText(why).c_str());
  this->Problem = why;
}
}
