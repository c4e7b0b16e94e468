#ifndef PEXORA_FIGURES_PANEL_H
#define PEXORA_FIGURES_PANEL_H

#include "Figures.h"

#include <vtkNew.h>
#include <vtkTextActor.h>

#include <string>

class vtkRenderer;

namespace pexora
{
// The measured figures of the dataset, as a panel over the middle of the
// scene that m shows and hides. Until the figures are given it says that
// they are being computed.
class FiguresPanel
{
public:
  FiguresPanel();

  void addTo(vtkRenderer* renderer);
  void toggle();
  void hide();
  bool shown() const;

  void showFigures(const measure::DatasetFigures& figures);
  void showProblem(const std::string& why);
  bool hasFigures() const { return this->HasFigures; }

  vtkTextActor* panel() const { return this->Panel; }

private:
  vtkNew<vtkTextActor> Panel;
  bool HasFigures = false;
};
}

#endif
