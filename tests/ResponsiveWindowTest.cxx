#include "CaseName.h"
#include "ConsoleCapture.h"
#include "FrameCapture.h"
#include "OffscreenViewer.h"
#include "ResponsiveInteractor.h"
#include "Scene.h"
#include "SlicedMapper.h"
#include "WindowInput.h"

#include <vtkCallbackCommand.h>
#include <vtkCamera.h>
#include <vtkMapper.h>
#include <vtkNew.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkTextActor.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace
{
using pexora::test::ConsoleCapture;
using pexora::test::countOnScreen;

// Whether each frame drawn was a still one or a moving one, by the update
// rate it was drawn at (a frame without translucent surfaces says nothing
// of its peeling).
struct FrameLog
{
  vtkRenderWindowInteractor* interactor;
  std::vector<bool> still;
};

void logFrame(vtkObject* window, unsigned long, void* clientData, void*)
{
  auto* log = static_cast<FrameLog*>(clientData);
  log->still.push_back(static_cast<vtkRenderWindow*>(window)->GetDesiredUpdateRate() <
    log->interactor->GetDesiredUpdateRate());
}

// The viewer's scene in a window on the screen, as a user sees it, after its
// first frame and whatever the window's appearing asked for. Without the
// names under the pointer: a pointer at rest would draw frames of its own.
class ShownViewer
{
public:
  ShownViewer()
  {
    this->scene = pexora::buildScene(pexora::builtInDataset(), ".");
    this->scene.interactor->RemoveObserver(this->scene.pointerNames);
    this->scene.interactor->Initialize();
    pexora::showFirstFrame(this->scene);
    pexora::test::syncWithServer(this->scene.window);
    this->scene.interactor->ProcessEvents();
    this->frames.interactor = this->scene.interactor;
    this->frameLogger->SetCallback(logFrame);
    this->frameLogger->SetClientData(&this->frames);
    this->scene.window->AddObserver(vtkCommand::EndEvent, this->frameLogger);
  }

  vtkRenderWindow* window() const { return this->scene.window; }

  pexora::test::ScratchHome home;
  ConsoleCapture loading;
  pexora::Scene scene;
  vtkNew<vtkCallbackCommand> frameLogger;
  FrameLog frames;
};

// Space pressed four times quicker than a frame is drawn: the presses are not
// queued up behind a frame each.
TEST(ResponsiveWindow, QuickPressesStepEveryModeAndDrawOnce)
{
  ShownViewer viewer;
  ConsoleCapture console;
  for (int i = 0; i < 4; ++i)
  {
    pexora::test::queueKey(viewer.window(), "space");
  }
  viewer.scene.interactor->ProcessEvents();

  EXPECT_EQ(console.lines(), (std::vector<std::string>{ "Stats:1", "Stats:2", "Stats:3", "Stats:4" }));
  EXPECT_EQ(viewer.frames.still, std::vector<bool>{ true });
  EXPECT_EQ(std::string(viewer.scene.displayModeCycler->modeLabel->GetInput()), "4 barrel map");
  // The one frame is the last mode's: barrels, no volume.
  // The axes' green line is a pixel or two.
  EXPECT_LT(countOnScreen(viewer.window(), pexora::test::isGreen), 20);
  EXPECT_GT(countOnScreen(viewer.window(), pexora::test::isPink), 2000);
}

// Sends a space key once, as the first model of a frame is drawn.
struct KeyDuringFrame
{
  vtkRenderWindow* window;
  bool sent = false;
};

void sendKeyOnce(vtkObject*, unsigned long, void* clientData, void*)
{
  auto* key = static_cast<KeyDuringFrame*>(clientData);
  if (!key->sent)
  {
    key->sent = true;
    pexora::test::queueKey(key->window, "space");
  }
}

// A key that arrives while a still frame is drawn does not wait for it: the
// half-drawn frame is dropped, the key is handled and a moving frame shows
// its mode at once; once input rests the still frame follows.
TEST(ResponsiveWindow, StillFrameGivesWayToAKey)
{
  ShownViewer viewer;
  const pexora::FramePacing* pacing = pexora::framePacing(viewer.scene.interactor);
  ASSERT_NE(pacing, nullptr);
  ASSERT_GT(countOnScreen(viewer.window(), pexora::test::isGreen), 5000) << "mode 0 is shown";
  for (int i = 0; i < 4; ++i)
  {
    viewer.scene.displayModeCycler->advance();
  }

  KeyDuringFrame key{ viewer.window() };
  vtkNew<vtkCallbackCommand> sender;
  sender->SetCallback(sendKeyOnce);
  sender->SetClientData(&key);
  // Ahead of the viewer's own look for input at the same moment.
  viewer.scene.barrelActors[0]->GetMapper()->AddObserver(vtkCommand::StartEvent, sender, 1.0);
  ConsoleCapture console;
  viewer.scene.interactor->Render(); // the still frame of mode 4

  ASSERT_TRUE(key.sent);
  EXPECT_EQ(pacing->stillFramesAborted, 1);
  EXPECT_GT(countOnScreen(viewer.window(), pexora::test::isGreen), 5000)
    << "the last whole frame stays on the screen";

  viewer.frames.still.clear();
  viewer.scene.interactor->ProcessEvents();
  EXPECT_EQ(console.lines(), std::vector<std::string>{ "Stats:5" });
  // On a loaded machine the moving frame may take longer than the rest, and
  // the still frame follows it at once.
  ASSERT_FALSE(viewer.frames.still.empty());
  EXPECT_FALSE(viewer.frames.still.front()) << "a moving frame first";
  EXPECT_LT(countOnScreen(viewer.window(), pexora::test::isGreen), 20);
  EXPECT_GT(countOnScreen(viewer.window(), pexora::test::isRed), 5000) << "mode 5, deprived solid";

  std::this_thread::sleep_for(pexora::rest + std::chrono::milliseconds(50));
  viewer.scene.interactor->ProcessEvents();
  EXPECT_TRUE(viewer.scene.renderer->GetLastRenderingUsedDepthPeeling()) << "the still frame";
  EXPECT_EQ(pacing->stillFramesAborted, 1);
  EXPECT_GT(countOnScreen(viewer.window(), pexora::test::isRed), 5000);
}

// A key that arrives while a volume is drawn does not wait for the whole
// volume: the draw stops after the slice it arrived in, and the key's
// moving frame follows.
TEST(ResponsiveWindow, StillFrameGivesWayInsideAVolume)
{
  ShownViewer viewer;
  const pexora::FramePacing* pacing = pexora::framePacing(viewer.scene.interactor);
  ASSERT_NE(pacing, nullptr);
  auto* control = pexora::SlicedMapper::SafeDownCast(viewer.scene.controlActor->GetMapper());
  ASSERT_NE(control, nullptr);
  ASSERT_GT(countOnScreen(viewer.window(), pexora::test::isGreen), 5000) << "mode 0 is shown";
  ASSERT_EQ(countOnScreen(viewer.window(), pexora::test::isRed), 0);

  KeyDuringFrame key{ viewer.window() };
  vtkNew<vtkCallbackCommand> sender;
  sender->SetCallback(sendKeyOnce);
  sender->SetClientData(&key);
  // After the first slice, ahead of the viewer's own look for input.
  control->AddObserver(pexora::SlicedMapper::SliceDrawnEvent, sender, 1.0);
  ConsoleCapture console;
  viewer.scene.renderer->GetActiveCamera()->Azimuth(1); // the still frame is drawn anew
  viewer.scene.interactor->Render();

  ASSERT_TRUE(key.sent);
  EXPECT_EQ(pacing->stillFramesAborted, 1);
  EXPECT_EQ(control->GetSlicesDrawn(), 1) << "the control volume stopped after its first slice";
  EXPECT_EQ(countOnScreen(viewer.window(), pexora::test::isRed), 0)
    << "the last whole frame stays on the screen";

  viewer.frames.still.clear();
  viewer.scene.interactor->ProcessEvents();
  EXPECT_EQ(console.lines(), std::vector<std::string>{ "Stats:1" });
  ASSERT_FALSE(viewer.frames.still.empty());
  EXPECT_FALSE(viewer.frames.still.front()) << "a moving frame first";
  EXPECT_GT(countOnScreen(viewer.window(), pexora::test::isRed), 5000) << "mode 1, deprived solid";
}

// Without input waiting, a key's frame is the still frame, drawn at once.
TEST(ResponsiveWindow, LonePressDrawsTheStillFrame)
{
  ShownViewer viewer;
  ConsoleCapture console;
  pexora::test::queueKey(viewer.window(), "space");
  viewer.scene.interactor->ProcessEvents();
  EXPECT_EQ(console.lines(), std::vector<std::string>{ "Stats:1" });
  EXPECT_EQ(viewer.frames.still, std::vector<bool>{ true });
  EXPECT_GT(countOnScreen(viewer.window(), pexora::test::isRed), 5000) << "mode 1, deprived solid";
}
struct AnswerCase
{
  const char* name;
  const char* keySym;
  bool (*pixels)(const pexora::test::Rgb&); // of the change
  int change;                                // at least this many more, or fewer
};
PEXORA_CASE_NAMED_BY(AnswerCase, name);

class KeyAnswer : public testing::TestWithParam<AnswerCase>
{
};

// The key's change is what the screen shows.
void expectChangeShown(const AnswerCase& c, int before, vtkRenderWindow* window)
{
  const int after = countOnScreen(window, c.pixels);
  if (c.change < 0)
  {
    EXPECT_LE(after - before, c.change);
  }
  else
  {
    EXPECT_GE(after - before, c.change);
  }
}

// A key that changes what is shown does not wait for a whole still frame:
// a moving frame shows the change at once, and the still frame follows at
// rest.
TEST_P(KeyAnswer, MovingFrameAtOnceStillFrameAtRest)
{
  const AnswerCase& c = GetParam();
  ShownViewer viewer;
  ASSERT_GT(countOnScreen(viewer.window(), pexora::test::isGreen), 5000) << "mode 0 is shown";
  const int before = countOnScreen(viewer.window(), c.pixels);

  viewer.frames.still.clear();
  pexora::test::queueKey(viewer.window(), c.keySym);
  viewer.scene.interactor->ProcessEvents();
  // On a loaded machine the moving frame may take longer than the rest, and
  // the still frame follows it at once.
  ASSERT_FALSE(viewer.frames.still.empty());
  EXPECT_FALSE(viewer.frames.still.front()) << "a moving frame first";
  expectChangeShown(c, before, viewer.window());

  std::this_thread::sleep_for(pexora::rest + std::chrono::milliseconds(50));
  viewer.scene.interactor->ProcessEvents();
  EXPECT_TRUE(viewer.frames.still.back()) << "then the still frame";
  expectChangeShown(c, before, viewer.window());
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyAnswer,
  // The panels cover the control volume; the figures panel, still computing,
  // is a line of text. The top view shows the volumes from above, larger.
  testing::Values(AnswerCase{ "help", "h", pexora::test::isGreen, -10000 },
    AnswerCase{ "figures", "m", pexora::test::isBlack, 150 },
    AnswerCase{ "top_view", "t", pexora::test::isGreen, 20000 },
    AnswerCase{ "barrel_map", "b", pexora::test::isGreen, -10000 }),
  [](const testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });
}
