#ifndef PEXORA_HELP_PANEL_H
#define PEXORA_HELP_PANEL_H

#include "TextPanel.h"

namespace pexora
{
// The controls, the key table's help lines (KeyTable.h), as a panel over
// the middle of the scene that h shows and hides, and a small hint in the
// upper left corner that says so.
class HelpPanel : public TextPanel
{
public:
  HelpPanel();

  // The hint and the panel.
  void addTo(vtkRenderer* renderer);
  // The hint alone, for the frames before the scene is complete.
  void addHintTo(vtkRenderer* renderer);

  // The keys of a window of several views (SideBySide.h) instead.
  void listSeveralViews();

  vtkTextActor* hint() const { return this->Hint; }

private:
  vtkNew<vtkTextActor> Hint;
};
}

#endif
