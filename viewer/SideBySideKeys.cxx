/*
 * Carries out the window's key actions on its views. Top views and camera resets go to every view,
 * while figures and page saving pick the view whose viewport holds the pointer.
 */
#include "SideBySide.h"

#include <vtkRenderer.h>

// What the keys do to every view of a window of several (WindowViews.h).
namespace pexora
{
void SideBySide::toggleTopViews()
{
  for (Scene& view : this->views)
  {
    view.desk->topView.toggle();
  }
}

void SideBySide::toggleFigures(int x, int y)
{
  // Keeps the flags already set, so each view's figures are started once and later presses just
  // toggle the panel.
  this->FiguresAsked.resize(this->views.size(), false);
  for (std::size_t v = 0; v < this->views.size(); ++v)
  {
    Scene& view = this->views[v];
    // Panels of views away from the pointer are hidden; over a blank cell this hides them all.
    if (!view.renderer->IsInViewport(x, y))
    {
      view.desk->figures.hide();
      continue;
    }
    if (!this->FiguresAsked[v])
    {
      this->FiguresAsked[v] = true;
      view.desk->startFigures(view.dataset, view.models, view.modelFiles, this->interactor);
    }
    view.desk->figures.toggle();
  }
}

void SideBySide::hideFigures()
{
  for (Scene& view : this->views)
  {
    view.desk->figures.hide();
  }
}

void SideBySide::savePage(int x, int y)
{
  for (Scene& view : this->views)
  {
    if (view.renderer->IsInViewport(x, y))
    {
      view.pageSaver->startSaving();
    }
  }
}

void SideBySide::toggleLink()
{
  this->cameras.toggle();
}

void SideBySide::resetCameras()
{
  for (Scene& view : this->views)
  {
    view.renderer->ResetCamera();
  }
}
}
