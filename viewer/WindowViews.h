#ifndef PEXORA_WINDOW_VIEWS_H
#define PEXORA_WINDOW_VIEWS_H

namespace pexora
{
// What the keys do to every view of a window of several datasets
// (SideBySide.h), for the key table's actions.
class WindowViews
{
public:
  virtual ~WindowViews() = default;

  // t: each view's top view, or back to its start camera.
  virtual void toggleTopViews() = 0;
  // l: each view its own copy of the camera, or all the first view's.
  virtual void toggleLink() = 0;
  // r: every view's camera shows all of its models.
  virtual void resetCameras() = 0;
  // m: the figures panel of the view under the display point, on and off;
  // the others' off.
  virtual void toggleFigures(int x, int y) = 0;
  virtual void hideFigures() = 0;
  // x: the page of the view under the display point.
  virtual void savePage(int x, int y) = 0;
};
}

#endif
