#include "KeyTable.h"

#include "Desk.h"
#include "DisplayModes.h"
#include "PageSaver.h"
#include "PictureSaver.h"
#include "ResponsiveInteractor.h"
#include "SectionPlane.h"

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
}

void toggleFigures(Desk& desk, vtkRenderWindowInteractor*)
{
  desk.figures.toggle();
  desk.help.hide();
}

void toggleTopView(Desk& desk, vtkRenderWindowInteractor*)
{
  desk.topView.toggle();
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

void writePage(Desk& desk, vtkRenderWindowInteractor*)
{
  if (desk.pages)
  {
    desk.pages->startSaving();
  }
}

// A still frame takes several tenths of a second: the keys that change what
// is shown answer at once.
const KeyRow keyRows[] = {
  { nullptr, "left drag", "turn the camera", nullptr, KeyAnswer::None, false, false },
  { nullptr, "middle drag, shift + left drag", "move the camera", nullptr, KeyAnswer::None, false, false },
  { nullptr, "right drag, or the wheel", "zoom", nullptr, KeyAnswer::None, false, false },
  { nullptr, "ctrl + left drag", "spin around the view direction", nullptr, KeyAnswer::None, false, false },
  { nullptr, "pointer at rest", "names the barrel or volume under it", nullptr, KeyAnswer::None, false, false },
  { nullptr, "middle click", "next display mode", nullptr, KeyAnswer::None, false, false },
  { "space", "space", "next display mode", stepMode, KeyAnswer::Render, true, false },
  { "h", "h", "this help, on and off", toggleHelp, KeyAnswer::AtOnce, false, false },
  // m is also the style's animation toggle, which would ask for moving
  // frames for good.
  { "m", "m", "figures, on and off", toggleFigures, KeyAnswer::AtOnce, false, true },
  { "t", "t", "top view; again: the start view", toggleTopView, KeyAnswer::AtOnce, false, false },
  { "b", "b", "barrel maps of the figures, in turn", stepMap, KeyAnswer::AtOnce, false, false },
  { "c", "c", "section plane: on, flipped, off", stepSection, KeyAnswer::AtOnce, false, false },
  // The style does nothing with the arrows; kept from it all the same, so
  // that they only ever move the plane.
  { "Up", "Up", "section plane deeper, by 1%", sectionDeeper, KeyAnswer::None, false, true },
  { "Down", "Down", "section plane back, by 1%", sectionBack, KeyAnswer::None, false, true },
  { nullptr, "ctrl + wheel", "section plane, as Up / Down", nullptr, KeyAnswer::None, false, false },
  { "F12", "F12", "save the view as a picture", writePicture, KeyAnswer::None, false, false },
  { "x", "x", "save the view as a web page", writePage, KeyAnswer::None, false, false },
  { nullptr, "r", "reset the camera to show everything", nullptr, KeyAnswer::None, false, false },
  { nullptr, "s / w", "surfaces / wireframe", nullptr, KeyAnswer::None, false, false },
  { nullptr, "f", "fly to the point under the pointer", nullptr, KeyAnswer::None, false, false },
  { nullptr, "3", "stereo on and off", nullptr, KeyAnswer::None, false, false },
  { nullptr, "e or q", "quit", nullptr, KeyAnswer::None, false, false },
};
}

const KeyRows keyTable = { std::begin(keyRows), std::end(keyRows) };
}
