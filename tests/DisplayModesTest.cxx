/*
 * Plays recorded mouse and key events into an offscreen viewer and checks how each press steps the
 * display mode. One parameterised suite compares printed lines, label text and opacities, which
 * need no picture; a second one renders and counts coloured pixels. Two single tests check that a
 * middle drag also pans the camera and that the space bar redraws by itself. Tests that read a
 * Frame build the viewer with true, the others with false.
 */
#include "CaseName.h"
#include "ConsoleCapture.h"
#include "EventPlayback.h"
#include "FrameCapture.h"
#include "OffscreenViewer.h"
#include "Scene.h"
#include "SceneLayout.h"

#include <vtkCamera.h>
#include <vtkNew.h>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

namespace
{
using pexora::test::ConsoleCapture;
using pexora::test::Frame;

// Short event recordings, played into the real interactor and style.
const std::string middleClick = pexora::middleClickEvents;
// The 3 after the position holds both modifier bits, shift (1) and control (2); the result
// expected is that of a plain click.
const std::string ctrlShiftMiddleClick = "MiddleButtonPressEvent 200 600 3 0 0 0\n"
                                         "MiddleButtonReleaseEvent 200 600 3 0 0 0\n";
// Moves 60 pixels right in two steps at a constant height of 400, so the pan has no vertical part.
const std::string middleDrag = "MiddleButtonPressEvent 400 400 0 0 0 0\n"
                               "MouseMoveEvent 420 400 0 0 0 0\n"
                               "MouseMoveEvent 460 400 0 0 0 0\n"
                               "MiddleButtonReleaseEvent 460 400 0 0 0 0\n";
const std::string spacePress = "KeyPressEvent 400 400 0 32 1 space\n"
                               "CharEvent 400 400 0 32 1 space\n"
                               "KeyReleaseEvent 400 400 0 32 1 space\n";

using pexora::test::times;
using Viewer = pexora::test::OffscreenViewer;

struct PressCase
{
  // Ends up in the GoogleTest name, so it must be unique in its suite and hold no spaces or
  // punctuation.
  const char* name;
  std::string events;
  std::vector<std::string> printed;
  const char* label;
  double deprivedOpacity;
  double controlOpacity;
};

PEXORA_CASE_NAMED_BY(PressCase, name);

class DisplayModes : public testing::TestWithParam<PressCase>
{
};

TEST_P(DisplayModes, MiddlePressesStepThroughTheModes)
{
  const PressCase& expected = GetParam();
  Viewer viewer(false);
  EXPECT_EQ(viewer.play(expected.events), expected.printed);
  EXPECT_EQ(std::string(viewer.scene.displayModeCycler->modeLabel->GetInput()), expected.label);
  EXPECT_EQ(viewer.scene.deprivedProperty->GetOpacity(), expected.deprivedOpacity);
  EXPECT_EQ(viewer.scene.controlProperty->GetOpacity(), expected.controlOpacity);
  for (size_t i = 0; i < viewer.scene.barrelActors.size(); ++i)
  {
    // The long number is 0.6 stored as a float and widened to double, so an exact comparison with
    // 0.6 would fail. These opacities are the same in each case, whatever the mode.
    EXPECT_EQ(viewer.scene.barrelActors[i]->GetProperty()->GetOpacity(),
      i < 12 ? 1.0 : 0.6000000238418579);
  }
}

// The last number printed after n presses is n modulo 6: four presses give 4, six give 0. The
// space bar steps the same cycle as the middle button.
INSTANTIATE_TEST_SUITE_P(Recorded, DisplayModes,
  testing::Values(
    PressCase{ "FirstPress", middleClick, { "Stats:1" },
      "1: control transparent, deprived solid", 1.0, 0.5 },
    PressCase{ "ThirdPress", times(3, middleClick), { "Stats:1", "Stats:2", "Stats:3" },
      "3 control transparent, deprived transparent", 0.5, 0.5 },
    PressCase{ "FourthPressBarrelMap", times(4, middleClick),
      { "Stats:1", "Stats:2", "Stats:3", "Stats:4" }, "4 barrel map", 0.0, 0.0 },
    PressCase{ "SixthPressWrapsToZero", times(6, middleClick),
      { "Stats:1", "Stats:2", "Stats:3", "Stats:4", "Stats:5", "Stats:0" }, "0: control solid",
      0.0, 1.0 },
    PressCase{ "PressWithModifiers", ctrlShiftMiddleClick, { "Stats:1" },
      "1: control transparent, deprived solid", 1.0, 0.5 },
    PressCase{ "SpaceBar", times(2, spacePress), { "Stats:1", "Stats:2" },
      "2: control solid, deprived transparent", 0.5, 1.0 }),
  [](const testing::TestParamInfo<PressCase>& info) { return info.param.name; });

TEST(DisplayModesInteraction, MiddleDragStillPansTheCamera)
{
  Viewer viewer(false);
  vtkCamera* camera = viewer.scene.renderer->GetActiveCamera();
  const double yBefore = camera->GetFocalPoint()[1];
  // The press that begins a drag still steps the mode, once however many moves follow.
  EXPECT_EQ(viewer.play(middleDrag), std::vector<std::string>{ "Stats:1" });
  // Dragging right moves the scene right, so the camera looks further to -y.
  EXPECT_LT(camera->GetFocalPoint()[1], yBefore - 10);
  // A horizontal drag shifts the focal point along y alone, so x and z are compared exactly.
  EXPECT_EQ(camera->GetFocalPoint()[0], 0);
  EXPECT_EQ(camera->GetFocalPoint()[2], -1100);
}

TEST(DisplayModesInteraction, SpaceBarShowsTheNewModeAtOnce)
{
  Viewer viewer(true);
  Frame before(viewer.scene.window);
  // Mode 0 hides the deprived volume; a low count here shows that the red found later came with
  // the key.
  EXPECT_LT(before.count(pexora::test::isRed), 5000);
  viewer.play(spacePress);
  // No render of ours in between: the key itself has drawn mode 1.
  Frame after(viewer.scene.window);
  EXPECT_GT(after.count(pexora::test::isRed), 5000);
}

struct PictureCase
{
  const char* name;
  int presses;
  bool green;
  bool red;
};

PEXORA_CASE_NAMED_BY(PictureCase, name);

class DisplayModePictures : public testing::TestWithParam<PictureCase>
{
};

TEST_P(DisplayModePictures, VolumesShowAsTheModeSays)
{
  const PictureCase& expected = GetParam();
  Viewer viewer(true);
  viewer.play(times(expected.presses, middleClick));
  // Frame copies the last render without starting one, so the new mode must be drawn first.
  viewer.scene.window->Render();
  Frame frame(viewer.scene.window);
  // Saved before the checks, so the picture exists when one of them fails.
  frame.save(std::string("DisplayModes-") + expected.name + ".png");
  // The one-unit axes are a pixel or two, in red, green and blue: not counted.
  const std::array<int, 2> axes =
    pexora::test::worldToDisplay(viewer.scene.renderer, pexora::axesOrigin);
  // Half-width 3 leaves out 7 by 7 pixels, which lets the checks below demand exactly zero.
  const auto green = frame.countOutside(pexora::test::isGreen, axes[0], axes[1], 3);
  const auto red = frame.countOutside(pexora::test::isRed, axes[0], axes[1], 3);

  EXPECT_GT(frame.count(pexora::test::isPink), 2000) << "barrels";
  if (expected.green)
  {
    EXPECT_GT(green, 5000);
  }
  else
  {
    EXPECT_EQ(green, 0);
  }
  if (expected.red)
  {
    EXPECT_GT(red, 5000);
  }
  else
  {
    EXPECT_EQ(red, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(ReferenceScene, DisplayModePictures,
  testing::Values(PictureCase{ "ControlSolid", 0, true, false },
    PictureCase{ "BarrelMap", 4, false, false }, PictureCase{ "DeprivedSolid", 5, false, true }),
  [](const testing::TestParamInfo<PictureCase>& info) { return info.param.name; });
}
