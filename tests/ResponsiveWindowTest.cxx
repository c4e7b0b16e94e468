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

// Whether each frame drawn was a still one (depth-peeled) or a moving one.
struct FrameLog
{
  vtkRenderer* renderer;
  std::vector<bool> still;
};

void logFrame(vtkObject*, unsigned long, void* clientData, void*)
{
  auto* log = static_cast<FrameLog*>(clientData);
  log->still.push_back(log->renderer->GetLastRenderingUsedDepthPeeling());
}

// The viewer's scene in a window on the screen, as a user sees it, after its
// first frame and whatever the window's appearing asked for. Without the
// names under the pointer: a pointer at rest would draw frames of its own.
class ShownViewer
{
public:
  ShownViewer()
  {
    this->scene = pexora::buildScene();
    this->scene.interactor->RemoveObserver(this->scene.pointerNames);
    this->scene.interactor->Initialize();
    pexora::showFirstFrame(this->scene);
    pexora::test::syncWithServer(this->scene.window);
    this->scene.interactor->ProcessEvents();
    this->frames.renderer = this->scene.renderer;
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
}
