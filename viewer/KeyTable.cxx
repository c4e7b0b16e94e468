#include "KeyTable.h"

#include "Desk.h"
#include "DisplayModes.h"
#include "PageSaver.h"
#include "PictureSaver.h"
#include "ResponsiveInteractor.h"
#include "SectionPlane.h"
#include "WindowViews.h"

#include <vtkRenderWindowInteractor.h>

#include <iterator>

namespace pexora
{
namespace
{
// Middle-button-less trackpads reach the display modes through the space
// bar, which the trackball style leaves free. Unlike the button, the key
// does not move the camera, so it renders once to show the change.
void stepMode(Desk& desk, vtkRenderWindowInteractor*)
{
  if (desk.modes)
  {
    desk.modes->advance();
  }
}

// The two panels lie in the same place: one at a time.
void toggleHelp(Desk& desk, vtkRenderWindowInteractor*)
{
  desk.help.toggle();
  desk.figures.hide();
  if (desk.views)
  {
    desk.views->hideFigures();
  }
}

void toggleFigures(Desk& desk, vtkRenderWindowInteractor* interactor)
{
  if (desk.views)
  {
    const int* at = interactor->GetEventPosition();
    desk.views->toggleFigures(at[0], at[1]);
  }
  else
  {
    desk.figures.toggle();
  }
  desk.help.hide();
}

void toggleTopView(Desk& desk, vtkRenderWindowInteractor*)
{
  if (desk.views)
  {
    desk.views->toggleTopViews();
    return;
  }
  desk.topView.toggle();
}

void toggleLink(Desk& desk, vtkRenderWindowInteractor*)
{
  if (desk.views)
  {
    desk.views->toggleLink();
  }
}

// The style resets the camera of the view under the pointer as well, after
// this: linked, that is every view's.
void resetCameras(Desk& desk, vtkRenderWindowInteractor*)
{
  if (desk.views)
  {
    desk.views->resetCameras();
  }
}

void stepMap(Desk& desk, vtkRenderWindowInteractor*)
{
  desk.map->step();
}

// The figures panel says, while the plane cuts, that its figures do not.
void stepSection(Desk& desk, vtkRenderWindowInteractor*)
{
  desk.section->step();
  desk.figures.noteCut(desk.section->on());
}

// Without a plane the arrows do nothing, as before: no frame is drawn.
void moveSection(vtkRenderWindowInteractor* interactor, Desk& desk, int steps)
{
  if (desk.section->move(steps))
  {
    answerAtOnce(interactor);
    interactor->Render();
  }
}

void sectionDeeper(Desk& desk, vtkRenderWindowInteractor* interactor)
{
  moveSection(interactor, desk, 1);
}

void sectionBack(Desk& desk, vtkRenderWindowInteractor* interactor)
{
  moveSection(interactor, desk, -1);
}

void writePicture(Desk&, vtkRenderWindowInteractor* interactor)
{
  savePicture(interactor->GetRenderWindow());
}

void writePage(Desk& desk, vtkRenderWindowInteractor* interactor)
{
  if (desk.views)
  {
    const int* at = interactor->GetEventPosition();
    desk.views->savePage(at[0], at[1]);
  }
  else if (desk.pages)
  {
    desk.pages->startSaving();
  }
}

// A still frame takes several tenths of a second: the keys that change what
// is shown answer at once.
const KeyRow keyRows[] = {
  { nullptr, "left drag", "turn the camera", nullptr, KeyAnswer::None, false, false, KeyViews::Any },
  { nullptr, "middle drag, shift + left drag", "move the camera", nullptr, KeyAnswer::None, false, false, KeyViews::Any },
  { nullptr, "right drag, or the wheel", "zoom", nullptr, KeyAnswer::None, false, false, KeyViews::Any },
  { nullptr, "ctrl + left drag", "spin around the view direction", nullptr, KeyAnswer::None, false, false, KeyViews::Any },
  { nullptr, "pointer at rest", "names the barrel or volume under it", nullptr, KeyAnswer::None, false, false, KeyViews::Any },
  { nullptr, "middle click", "next display mode", nullptr, KeyAnswer::None, false, false, KeyViews::Any },
  { "space", "space", "next display mode", stepMode, KeyAnswer::Render, true, false, KeyViews::Any },
  { "h", "h", "this help, on and off", toggleHelp, KeyAnswer::AtOnce, false, false, KeyViews::Any },
  // m is also the style's animation toggle, which would ask for moving
  // frames for good.
  { "m", "m", "figures, on and off", toggleFigures, KeyAnswer::AtOnce, false, true, KeyViews::One },
  { "m", "m", "figures of the view under the pointer, on and off", toggleFigures, KeyAnswer::AtOnce, false, true,
    KeyViews::Several },
  { "t", "t", "top view; again: the start view", toggleTopView, KeyAnswer::AtOnce, false, false, KeyViews::Any },
  { "l", "l", "unlink the views' cameras; again: link them", toggleLink, KeyAnswer::Render, false, false,
    KeyViews::Several },
  { "b", "b", "barrel maps of the figures, in turn", stepMap, KeyAnswer::AtOnce, false, false, KeyViews::One },
  { "c", "c", "section plane: on, flipped, off", stepSection, KeyAnswer::AtOnce, false, false, KeyViews::One },
  // The style does nothing with the arrows; kept from it all the same, so
  // that they only ever move the plane.
  { "Up", "Up", "section plane deeper, by 1%", sectionDeeper, KeyAnswer::None, false, true, KeyViews::One },
  { "Down", "Down", "section plane back, by 1%", sectionBack, KeyAnswer::None, false, true, KeyViews::One },
  { nullptr, "ctrl + wheel", "section plane, as Up / Down", nullptr, KeyAnswer::None, false, false, KeyViews::One },
  { "F12", "F12", "save the view as a picture", writePicture, KeyAnswer::None, false, false, KeyViews::Any },
  { "x", "x", "save the view as a web page", writePage, KeyAnswer::None, false, false, KeyViews::One },
  { "x", "x", "save the view under the pointer as a web page", writePage, KeyAnswer::None, false, false,
    KeyViews::Several },
  { nullptr, "r", "reset the camera to show everything", nullptr, KeyAnswer::None, false, false, KeyViews::One },
  { "r", "r", "reset every view's camera to show everything", resetCameras, KeyAnswer::Render, false, false,
    KeyViews::Several },
  { nullptr, "s / w", "surfaces / wireframe", nullptr, KeyAnswer::None, false, false, KeyViews::Any },
  { nullptr, "f", "fly to the point under the pointer", nullptr, KeyAnswer::None, false, false, KeyViews::Any },
  { nullptr, "3", "stereo on and off", nullptr, KeyAnswer::None, false, false, KeyViews::Any },
  { nullptr, "e or q", "quit", nullptr, KeyAnswer::None, false, false, KeyViews::Any },
};
}

const KeyRows keyTable = { std::begin(keyRows), std::end(keyRows) };

bool servesWindow(const KeyRow& row, bool severalViews)
{
  return row.views == KeyViews::Any || (row.views == KeyViews::Several) == severalViews;
}
}
