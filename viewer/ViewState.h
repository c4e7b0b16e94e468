#ifndef PEXORA_VIEW_STATE_H
#define PEXORA_VIEW_STATE_H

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

// What the viewer shows as its input left it: the display mode, the view,
// the panel and the barrel map. The input (Desk) gives it; the page (x) and
// the barrel map read it rather than the parts that show it.
struct ViewState
{
  int mode = 0; // into displayModes (DisplayModeTable.h)
  ShownView view = ShownView::Start;
  OpenPanel panel = OpenPanel::None;
  int map = -1; // into mapFigures (MapFigures.h); -1 for none
};

// Asked at the moment it is needed: the middle button steps the mode
// without a key.
using ViewStateSource = std::function<ViewState()>;
}

#endif
