#ifndef PEXORA_VIEW_STATE_H
#define PEXORA_VIEW_STATE_H

#include <array>
#include <functional>

namespace pexora
{
// The camera the keys put the scene in: the start camera, however turned
// since, or the top view (t).
enum class ShownView
{
  Start,
  Top,
};

// The panel over the middle of the scene; one at a time.
enum class OpenPanel
{
  None,
  Help,
  Figures,
};

// The section plane (c) in the scene's coordinates: what lies on the
// normal's side of the point is kept. Flipped: c was pressed twice, and the
// normal points towards where the camera was then.
struct SectionView
{
  bool on = false;
  bool flipped = false;
  std::array<double, 3> point{ 0, 0, 0 };
  std::array<double, 3> normal{ 0, 0, 1 };
};

// What the viewer shows as its input left it: the display mode, the view,
// the panel, the barrel map and the section plane. The input (Desk) gives
// it; the page (x) and the barrel map read it rather than the parts that
// show it.
struct ViewState
{
  int mode = 0; // into displayModes (DisplayModeTable.h)
  ShownView view = ShownView::Start;
  OpenPanel panel = OpenPanel::None;
  int map = -1; // into mapFigures (MapFigures.h); -1 for none
  SectionView section;
};

// Asked at the moment it is needed: the middle button steps the mode
// without a key.
using ViewStateSource = std::function<ViewState()>;
}

#endif
