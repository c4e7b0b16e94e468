#ifndef PEXORA_VIEW_TEXTS_H
#define PEXORA_VIEW_TEXTS_H

// The texts of a view in a window of several datasets (SideBySide.h).

#include <vtkSmartPointer.h>

#include <string>

class vtkTextActor;

namespace pexora
{
// A text placed in pixels of the viewer's own window (800 by 800) is placed
// in fractions of a square view of `side` pixels instead, as far from the
// view's nearer edges as it is from the window's: a label near the right
// edge still fits a smaller view. In fractions, a picture of the window
// (F12) keeps it in place.
void placeInView(vtkTextActor* text, int side);

// A panel's text in a view smaller than the viewer's own window, smaller
// as the view is.
void scaleToView(vtkTextActor* text, int side);

// The credit, once in a window of several views: at the middle of its
// lower edge, below the views' labels.
vtkSmartPointer<vtkTextActor> makeWindowCredit();

// The dataset's name at the top of its view, in the middle.
vtkSmartPointer<vtkTextActor> makeViewName(const std::string& name);
}

#endif
