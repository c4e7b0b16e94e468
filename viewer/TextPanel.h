#ifndef PEXORA_TEXT_PANEL_H
#define PEXORA_TEXT_PANEL_H

class vtkTextActor;

namespace pexora
{
// Styles a text as a panel over the middle of the scene: dark fixed-width
// text that keeps columns aligned, on nearly opaque white in a thin frame,
// placed in viewport fractions so that it stays in the middle of a window of
// any size and of a picture of it. Hidden until shown.
void styleAsPanel(vtkTextActor* text, int fontSize);
}

#endif
