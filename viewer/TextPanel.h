#ifndef PEXORA_TEXT_PANEL_H
#define PEXORA_TEXT_PANEL_H

#include <vtkNew.h>
#include <vtkTextActor.h>

class vtkRenderer;

namespace pexora
{
// A text as a panel over the middle of the scene that a key shows and hides:
// dark fixed-width text that keeps columns aligned, on nearly opaque white in
// a thin frame, placed in viewport fractions so that it stays in the middle
// of a window of any size and of a picture of it. Hidden until shown.
class TextPanel
{
public:
  explicit TextPanel(int fontSize);

  void addTo(vtkRenderer* renderer);
  void toggle();
  void hide();
  bool shown() const;

  vtkTextActor* panel() const { return this->Panel; }

protected:
  vtkNew<vtkTextActor> Panel;
};
}

#endif
