#ifndef PEXORA_FIGURES_PANEL_H
#define PEXORA_FIGURES_PANEL_H

#include "Dataset.h"
#include "Figures.h"
#include "SceneDataset.h"
#include "TextPanel.h"

#include <string>

namespace pexora
{
// The measured figures of the dataset, as a panel over the middle of the
// scene that m shows and hides. Until the figures are given it says that
// they are being computed.
class FiguresPanel : public TextPanel
{
public:
  FiguresPanel();

  // The volumes' names, and which of them the dataset lacks: their figures
  // are NA, and say why.
  void setDataset(const Dataset& dataset);

  void showFigures(const measure::DatasetFigures& figures);
  void showProblem(const std::string& why);
  // While the section plane cuts the models, one more line says that the
  // figures are still those of the whole models.
  void noteCut(bool cut);
  bool hasFigures() const { return this->HasFigures; }
  // The figures shown, for the barrel map; empty until they are given.
  const measure::DatasetFigures& figuresShown() const { return this->Figures; }
  const std::string& problem() const { return this->Problem; }

  static const char* const cutNote;

private:
  void show(const std::string& text);

  VolumeNames Names;
  bool NoControl = false;
  bool NoDeprived = false;
  bool HasFigures = false;
  measure::DatasetFigures Figures;
  std::string Problem;
  std::string Text;
  bool Cut = false;
};
}

#endif
