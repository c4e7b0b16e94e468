/*
 * Turns the figures, a problem or the waiting message into the panel's text. All of them pass
 * through show, which remembers the text without the cut note, so noteCut can add or remove the
 * note at any time. setDataset has to come before showFigures, which reads the names and the
 * missing roles only then.
 */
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

const char* const FiguresPanel::cutNote = "Figures are of the whole models, not of the cut.";

FiguresPanel::FiguresPanel()
  : TextPanel(panelFontSize)
{
  this->show(computingFiguresText());
}

void FiguresPanel::show(const std::string& text)
{
  this->Text = text;
  // The figures come from the models' data, never from what is drawn.
  const std::string shown = this->Cut ? text + "\n\n" + cutNote : text;
  this->Panel->SetInput(shown.c_str());
}

void FiguresPanel::noteCut(bool cut)
{
  this->Cut = cut;
  this->show(this->Text);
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
  // Default names, not the dataset's: a volume that is absent is called by its role.
  const VolumeNames roles;
  if (this->NoControl)
  {
    // Marks the panel's own copy; the caller's figures stay as measured.
    markAbsent(this->Figures.control, roles.control);
  }
  if (this->NoDeprived)
  {
    markAbsent(this->Figures.deprived, roles.deprived);
  }
  this->show(figuresText(this->Figures, this->Names.control, this->Names.deprived));
  this->HasFigures = true;
}

void FiguresPanel::showProblem(const std::string& why)
{
  this->show(figuresProblemText(why));
  this->Problem = why;
}
}
