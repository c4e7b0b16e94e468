#include "CaseName.h"
#include "FrameCapture.h"
#include "ModelTable.h"
#include "OffscreenViewer.h"
#include "PointerNames.h"
#include "ScratchFolder.h"

#include <vtkCallbackCommand.h>
#include <vtkNew.h>
#include <vtkTextActor.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace
{
using pexora::test::Frame;
using Point = std::array<int, 2>;

const std::string tKey = pexora::test::key("t", 116);

std::string at(const char* event, const Point& p)
{
  return std::string(event) + " " + std::to_string(p[0]) + " " + std::to_string(p[1]) +
    " 0 0 0 0\n";
}

// Runs the interactor's own event loop for the given time, in which its
// one-shot timers fire as in the viewer.
void runEventLoop(vtkRenderWindowInteractor* interactor, int milliseconds)
{
  struct Exit
  {
    vtkRenderWindowInteractor* interactor;
    int timer;
  };
  Exit exit{ interactor, interactor->CreateOneShotTimer(milliseconds) };
  vtkNew<vtkCallbackCommand> onTimer;
  onTimer->SetClientData(&exit);
  onTimer->SetCallback([](vtkObject*, unsigned long, void* clientData, void* callData) {
    const auto* e = static_cast<Exit*>(clientData);
    if (callData && *static_cast<int*>(callData) == e->timer)
    {
      e->interactor->TerminateApp();
    }
  });
  // Passive: while a button is held the trackball style has the focus, and
  // only passive observers see any event.
  onTimer->PassiveObserverOn();
  const unsigned long tag = interactor->AddObserver(vtkCommand::TimerEvent, onTimer);
  interactor->Start();
  interactor->RemoveObserver(tag);
}

// The offscreen viewer, whose pointer can rest once. VTK 9.1's X
// interactors share one event loop, which a terminated interactor leaves for
// good, and only from inside the running loop: one rest per viewer, and a
// viewer that never rested runs the loop briefly as it goes, or a later
// viewer's loop would visit its interactor after it is gone.
class Viewer : public pexora::test::OffscreenViewer
{
public:
  ~Viewer() { runEventLoop(this->scene.interactor, 0); }

  // A little longer than a rest.
  void rest()
  {
    runEventLoop(this->scene.interactor, pexora::PointerNames::restMilliseconds + 300);
  }
};

Point barrelOnScreen(const pexora::Scene& scene, const std::string& name)
{
  for (size_t i = 0; i < pexora::barrelCount(); ++i)
  {
    if (pexora::modelTable[i].name == name)
    {
      return pexora::test::worldToDisplay(scene.renderer, scene.barrelActors[i]->GetCenter());
    }
  }
  ADD_FAILURE() << "no barrel " << name;
  return { 0, 0 };
}

// The name's text while it is shown, else "".
std::string shownName(const pexora::Scene& scene)
{
  vtkTextActor* label = scene.pointerNames->label();
  return label->GetVisibility() ? label->GetInput() : "";
}

// Black pixels right of and above the pointer, where the name goes.
int blackBesidePointer(const Frame& frame, const Point& p)
{
  return frame.count(pexora::test::isBlack, p[0] + 8, p[1], p[0] + 80, p[1] + 30);
}

struct Place
{
  const char* name;
  int modePresses;
  std::function<Point(const pexora::Scene&)> where;
  const char* expected;
  // What is drawn under the pointer, for the name to agree with.
  bool (*drawn)(const pexora::test::Rgb&);
};

PEXORA_CASE_NAMED_BY(Place, name);

Point deprivedCentre(const pexora::Scene& scene)
{
  return pexora::test::worldToDisplay(scene.renderer, scene.deprivedActor->GetCenter());
}

// All from above, in the top view. The volumes lie over the middle of the
// field, D2 among other barrels; the straddler GA lies outside them. Where
// the mode hides both volumes, the barrel below them is named.
const Place places[] = {
  { "BarrelBelowHiddenVolumes", 4, [](const pexora::Scene& s) { return barrelOnScreen(s, "D2"); }, "D2",
    pexora::test::isPink },
  { "Straddler", 4, [](const pexora::Scene& s) { return barrelOnScreen(s, "GA"); }, "GA",
    pexora::test::isPink },
  { "ControlOverABarrel", 0, [](const pexora::Scene& s) { return barrelOnScreen(s, "D2"); }, "control",
    pexora::test::isGreen },
  { "Deprived", 5, deprivedCentre, "deprived", pexora::test::isRed },
  { "Background", 0, [](const pexora::Scene&) { return Point{ 700, 700 }; }, "",
    pexora::test::isWhite },
};

class PointerNames : public testing::TestWithParam<Place>
{
};

TEST_P(PointerNames, RestingPointerShowsWhatIsUnderIt)
{
  const Place& place = GetParam();
  Viewer viewer;
  pexora::Scene& scene = viewer.scene;
  viewer.play(pexora::test::times(place.modePresses, pexora::middleClickEvents));
  viewer.play(tKey);
  const Point p = place.where(scene);
  const Frame before(scene.window);
  ASSERT_TRUE(place.drawn(before.pixel(p[0], p[1]))) << "drawn under the pointer at " << p[0]
                                                    << ", " << p[1];

  viewer.play(at("MouseMoveEvent", p));
  EXPECT_EQ(shownName(scene), "") << "not before the pointer rests";
  viewer.rest();
  EXPECT_EQ(shownName(scene), place.expected);

  // The X events the loop handled leave the offscreen buffer undefined:
  // draw the window as it now is.
  scene.window->Render();
  const Frame after(scene.window);
  after.save(std::string("PointerNames-") + place.name + ".png");
  if (*place.expected)
  {
    EXPECT_GT(blackBesidePointer(after, p), blackBesidePointer(before, p) + 15);
    EXPECT_TRUE(place.drawn(after.pixel(p[0], p[1]))) << "the name does not cover the point";
  }
  else
  {
    EXPECT_EQ(blackBesidePointer(after, p), blackBesidePointer(before, p));
  }
}

INSTANTIATE_TEST_SUITE_P(Places, PointerNames, testing::ValuesIn(places),
  [](const testing::TestParamInfo<Place>& info) { return info.param.name; });

struct Cover
{
  const char* name;
  char key;
  int keyCode;
};

PEXORA_CASE_NAMED_BY(Cover, name);

class PanelOverTheScene : public testing::TestWithParam<Cover>
{
};

// The pointer rests in the middle of the window, over a model,
// where the panels lie: the name would be printed over the panel's text.
TEST_P(PanelOverTheScene, NamesNothing)
{
  Viewer viewer;
  pexora::Scene& scene = viewer.scene;
  const Point middle = { 400, 400 };
  ASSERT_NE(scene.pointerNames->nameAt(middle[0], middle[1]), "") << "a model lies there";
  const int picks = scene.pointerNames->picks();
  viewer.play(pexora::test::key(std::string(1, GetParam().key), GetParam().keyCode));
  viewer.play(at("MouseMoveEvent", middle));
  viewer.rest();
  EXPECT_EQ(shownName(scene), "");
  EXPECT_EQ(scene.pointerNames->picks(), picks);
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelOverTheScene,
  testing::Values(Cover{ "Help", 'h', 104 }, Cover{ "Figures", 'm', 109 }),
  [](const testing::TestParamInfo<Cover>& info) { return info.param.name; });

// In the barrel map from above, every barrel's middle names that barrel.
TEST(PointerNamesPick, EveryBarrelFromAbove)
{
  Viewer viewer;
  viewer.play(pexora::test::times(4, pexora::middleClickEvents));
  viewer.play(tKey);
  for (size_t i = 0; i < pexora::barrelCount(); ++i)
  {
    const std::string name = pexora::modelTable[i].name;
    const Point p = barrelOnScreen(viewer.scene, name);
    EXPECT_EQ(viewer.scene.pointerNames->nameAt(p[0], p[1]), name);
  }
}

// The name shown over the model read from a file.
std::string nameOfFile(const std::string& path)
{
  for (const pexora::Model& model : pexora::modelTable)
  {
    if (std::filesystem::path(path).filename() == model.file)
    {
      return model.name;
    }
  }
  return "";
}

TEST(PointerNamesPick, BarrelNamesFromTheirFiles)
{
  EXPECT_EQ(nameOfFile("vrmlData/BarrelD2.vrml"), "D2");
  EXPECT_EQ(nameOfFile("vrmlData/BarrelGA.vrml"), "GA");
  EXPECT_EQ(nameOfFile("BarrelBE.vrml"), "BE");
}

struct AfterRest
{
  const char* name;
  std::function<std::string(const Point&)> events;
};

PEXORA_CASE_NAMED_BY(AfterRest, name);

class PointerNameHides : public testing::TestWithParam<AfterRest>
{
};

// Once shown, the name goes at once, in the very next frame.
TEST_P(PointerNameHides, AtOnce)
{
  Viewer viewer;
  viewer.play(pexora::test::times(4, pexora::middleClickEvents));
  viewer.play(tKey);
  const Point p = barrelOnScreen(viewer.scene, "D2");
  viewer.play(at("MouseMoveEvent", p));
  viewer.rest();
  ASSERT_EQ(shownName(viewer.scene), "D2");
  viewer.scene.window->Render(); // see RestingPointerShowsWhatIsUnderIt
  const int shown = blackBesidePointer(Frame(viewer.scene.window), p);

  viewer.play(GetParam().events(p));
  EXPECT_EQ(shownName(viewer.scene), "");
  EXPECT_LT(blackBesidePointer(Frame(viewer.scene.window), p), shown - 15);
}

INSTANTIATE_TEST_SUITE_P(Events, PointerNameHides,
  testing::Values(AfterRest{ "Move",
                    [](const Point& p) {
                      return at("MouseMoveEvent", { p[0] + 3, p[1] });
                    } },
    AfterRest{ "LeavingTheWindow", [](const Point& p) { return at("LeaveEvent", p); } }),
  [](const testing::TestParamInfo<AfterRest>& info) { return info.param.name; });

struct Drag
{
  const char* name;
  const char* lastEvent;
  int picks;
  const char* shown;
};

PEXORA_CASE_NAMED_BY(Drag, name);

class PointerNamesWithButton : public testing::TestWithParam<Drag>
{
};

// While a button is held the camera is being turned: no pick and no name,
// until the button is released and the pointer rests again.
TEST_P(PointerNamesWithButton, PickOnlyOnceReleased)
{
  Viewer viewer;
  viewer.play(pexora::test::times(4, pexora::middleClickEvents));
  viewer.play(tKey);
  const Point p = barrelOnScreen(viewer.scene, "D2");
  const int picks = viewer.scene.pointerNames->picks();

  viewer.play(at("LeftButtonPressEvent", p) + at(GetParam().lastEvent, p));
  viewer.rest();
  EXPECT_EQ(viewer.scene.pointerNames->picks(), picks + GetParam().picks);
  EXPECT_EQ(shownName(viewer.scene), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Drags, PointerNamesWithButton,
  testing::Values(Drag{ "Held", "MouseMoveEvent", 0, "" },
    Drag{ "Released", "LeftButtonReleaseEvent", 1, "D2" }),
  [](const testing::TestParamInfo<Drag>& info) { return info.param.name; });

// Where the display mode hides the control volume and nothing lies below
// it, nothing is named.
TEST(PointerNamesOverAHiddenVolume, NothingBelowIt)
{
  Viewer viewer;
  viewer.play(tKey);
  const Frame controlShown(viewer.scene.window);
  viewer.play(pexora::test::times(4, pexora::middleClickEvents));
  const Frame barrelsOnly(viewer.scene.window);
  // A point the control volume covers, between the barrels.
  Point p{ -1, -1 };
  for (int y = 100; y < 700 && p[0] < 0; y += 7)
  {
    for (int x = 100; x < 700 && p[0] < 0; x += 7)
    {
      if (controlShown.count(pexora::test::isGreen, x - 3, y - 3, x + 4, y + 4) == 49 &&
        barrelsOnly.count(pexora::test::isWhite, x - 3, y - 3, x + 4, y + 4) == 49)
      {
        p = { x, y };
      }
    }
  }
  ASSERT_GE(p[0], 0) << "no part of the control volume clear of the barrels";
  EXPECT_EQ(viewer.scene.pointerNames->nameAt(p[0], p[1]), "");
  viewer.play(pexora::test::times(2, pexora::middleClickEvents));
  EXPECT_EQ(viewer.scene.pointerNames->nameAt(p[0], p[1]), "control") << "shown again in mode 0";
}

// Many moves, one pick: the pointer is named only once it rests.
TEST(PointerNamesWhileMoving, OnePickAfterManyMoves)
{
  Viewer viewer;
  const int picks = viewer.scene.pointerNames->picks();
  std::string moves;
  for (int x = 300; x < 500; x += 5)
  {
    moves += at("MouseMoveEvent", { x, 400 });
  }
  viewer.play(moves);
  EXPECT_EQ(viewer.scene.pointerNames->picks(), picks);
  viewer.rest();
  EXPECT_EQ(viewer.scene.pointerNames->picks(), picks + 1);
}

// A picture (F12) shows the scene, not the name under the pointer.
TEST(PointerNamesInPictures, NotInTheSavedPicture)
{
  Viewer viewer;
  viewer.play(pexora::test::times(4, pexora::middleClickEvents));
  viewer.play(tKey);
  viewer.play(at("MouseMoveEvent", barrelOnScreen(viewer.scene, "D2")));
  viewer.rest();
  ASSERT_EQ(shownName(viewer.scene), "D2");

  // Whether the name is drawn, frame by frame, while the picture is made.
  struct Watch
  {
    vtkTextActor* label;
    std::vector<bool> drawn;
  } watch{ viewer.scene.pointerNames->label(), {} };
  vtkNew<vtkCallbackCommand> onFrame;
  onFrame->SetClientData(&watch);
  onFrame->SetCallback([](vtkObject*, unsigned long, void* clientData, void*) {
    auto* w = static_cast<Watch*>(clientData);
    w->drawn.push_back(w->label->GetVisibility() != 0);
  });
  viewer.scene.renderer->AddObserver(vtkCommand::StartEvent, onFrame);
  const std::vector<std::string> lines = viewer.play(pexora::test::key("F12", 0));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("Saved picture:", 0), 0u) << lines[0];
  ASSERT_FALSE(watch.drawn.empty());
  for (const bool drawn : watch.drawn)
  {
    EXPECT_FALSE(drawn);
  }
}

// Without any model file the pointer rests over nothing to name.
TEST(PointerNamesWithoutData, NameNothing)
{
  pexora::test::ScratchFolder emptyFolder;
  Viewer viewer;
  viewer.play(at("MouseMoveEvent", { 400, 400 }));
  viewer.rest();
  EXPECT_EQ(viewer.scene.pointerNames->picks(), 1);
  EXPECT_EQ(shownName(viewer.scene), "");
}
}
