#ifndef PEXORA_HELP_PANEL_H
#define PEXORA_HELP_PANEL_H

#include <vtkNew.h>
#include <vtkTextActor.h>

class vtkRenderer;

namespace pexora
{
// The controls, as a panel over the middle of the scene that h shows and
// hides, and a small hint in the upper left corner that says so.
class HelpPanel
{
public:
  HelpPanel();

  void addTo(vtkRenderer* renderer);
  void toggle();
  void hide();
  bool shown() const;

  vtkTextActor* panel() const { return this->Panel; }
  vtkTextActor* hint() const { return this->Hint; }

private:
  vtkNew<vtkTextActor> Panel;
  vtkNew<vtkTextActor> Hint;
};
}

#endif
