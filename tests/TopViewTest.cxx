/*
 * Plays keys, drags and wheel steps into an offscreen viewer and checks what the t key does to the
 * camera, by the camera's numbers and by the rendered pixels. One test presses t once and
 * measures, through barrelsOnScreen, where the barrels land. The others press t twice, with a drag
 * or zoom before or between, and compare cameras through expectSameCamera. Each test builds its
 * own OffscreenViewer, and the start camera has to be read before the first event is played,
 * because the events move that same camera.
 */
#include "CaseName.h"
#include "FrameCapture.h"
#include "ModelTable.h"
#include "OffscreenViewer.h"
#include "TopView.h"

#include <vtkCamera.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>

namespace
{
using pexora::CameraState;
using pexora::test::Frame;

const std::string tKey = pexora::test::key("t", 116);
const std::string leftDrag = "LeftButtonPressEvent 400 400 0 0 0 0\n"
                             "MouseMoveEvent 430 410 0 0 0 0\n"
                             "MouseMoveEvent 480 430 0 0 0 0\n"
                             "LeftButtonReleaseEvent 480 430 0 0 0 0\n";
const std::string wheelForward = "MouseWheelForwardEvent 400 400 0 0 0 0\n";

// Where each barrel's middle lands on the screen, by name ("C1").
std::map<std::string, std::array<int, 2>> barrelsOnScreen(const pexora::Scene& scene)
{
  std::map<std::string, std::array<int, 2>> screen;
  for (size_t i = 0; i < pexora::barrelCount(); ++i)
  {
    const std::string name = pexora::modelTable[i].name;
    // The index serves both tables, so the first barrelCount() rows of modelTable must be the
    // barrels, in the order of barrelActors.
    screen[name] =
      pexora::test::worldToDisplay(scene.renderer, scene.barrelActors[i]->GetCenter());
  }
  return screen;
}

// Compares without a tolerance: going back must restore stored numbers, since turning the camera
// back by calculation would leave rounding errors. The clipping range counts too.
void expectSameCamera(const CameraState& actual, const CameraState& expected)
{
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_EQ(actual.position[i], expected.position[i]) << "position " << i;
    EXPECT_EQ(actual.focalPoint[i], expected.focalPoint[i]) << "focal point " << i;
    EXPECT_EQ(actual.viewUp[i], expected.viewUp[i]) << "view-up " << i;
  }
  EXPECT_EQ(actual.viewAngle, expected.viewAngle);
  EXPECT_EQ(actual.clippingRange[0], expected.clippingRange[0]);
  EXPECT_EQ(actual.clippingRange[1], expected.clippingRange[1]);
}

TEST(TopView, TLooksDownOnTheFieldWithTheRowsLeftToRight)
{
  pexora::test::OffscreenViewer viewer;
  // The barrel map mode: only the barrels, so each shows where it lies.
  viewer.play(pexora::test::times(4, pexora::middleClickEvents));
  viewer.play(tKey);
  EXPECT_TRUE(viewer.scene.desk->topView.active());

  vtkCamera* camera = viewer.scene.renderer->GetActiveCamera();
  const double* direction = camera->GetDirectionOfProjection();
  EXPECT_NEAR(direction[0], 0, 1e-9);
  EXPECT_NEAR(direction[1], 0, 1e-9);
  EXPECT_NEAR(direction[2], -1, 1e-9);
  double bounds[6];
  viewer.scene.renderer->ComputeVisiblePropBounds(bounds);
  EXPECT_GT(camera->GetPosition()[2], bounds[5]) << "above everything";

  const auto screen = barrelsOnScreen(viewer.scene);
  const Frame frame(viewer.scene.window);
  frame.save("TopView-barrel-map.png");
  for (const auto& [name, at] : screen)
  {
    SCOPED_TRACE(name);
    // In the window, and drawn there: clipping keeps the whole field.
    EXPECT_GT(at[0], 20);
    EXPECT_LT(at[0], frame.width() - 20);
    EXPECT_GT(at[1], 20);
    EXPECT_LT(at[1], frame.height() - 20);
    EXPECT_GT(frame.count(pexora::test::isPink, at[0] - 2, at[1] - 2, at[0] + 3, at[1] + 3), 20);
  }
  // Each row runs from arc 1 on the left to arc 4 on the right, level.
  const char* rows = "BCDE";
  for (int row = 0; row < 4; ++row)
  {
    SCOPED_TRACE(std::string("row ") + rows[row]);
    for (int arc = 1; arc < 4; ++arc)
    {
      // at() throws on a name that is not in the map, so a renamed barrel ends the test instead of
      // being compared as a point at 0, 0.
      const auto& left = screen.at(std::string(1, rows[row]) + std::to_string(arc));
      const auto& right = screen.at(std::string(1, rows[row]) + std::to_string(arc + 1));
      EXPECT_GT(right[0] - left[0], 40);
      EXPECT_LT(std::abs(right[1] - left[1]), 25);
    }
  }
  // Rows B to E from top to bottom, as barrel maps are drawn.
  for (int row = 0; row < 3; ++row)
  {
    const std::string upper = std::string(1, rows[row]) + "2";
    const std::string lower = std::string(1, rows[row + 1]) + "2";
    // Display y grows upwards, so the upper row has the larger value.
    EXPECT_GT(screen.at(upper)[1] - screen.at(lower)[1], 40) << upper << " above " << lower;
  }
  // The straddlers lie left of arc 1.
  EXPECT_LT(screen.at("GA")[0], screen.at("C1")[0]);
  EXPECT_LT(screen.at("DE")[0], screen.at("D1")[0]);
  // The field fills the window rather than a corner of it.
  EXPECT_GT(screen.at("E4")[0] - screen.at("BE")[0], 400);
}

struct ReturnCase
{
  const char* name;
  std::string inTopView;
};

PEXORA_CASE_NAMED_BY(ReturnCase, name);

class TopViewReturn : public testing::TestWithParam<ReturnCase>
{
};

TEST_P(TopViewReturn, TAgainGivesExactlyTheStartCamera)
{
  pexora::test::OffscreenViewer viewer;
  const CameraState start = pexora::cameraState(viewer.scene.renderer);
  const Frame startFrame(viewer.scene.window);

  viewer.play(tKey);
  const CameraState top = pexora::cameraState(viewer.scene.renderer);
  // Without this check a t key that does nothing would pass the comparison with the start camera
  // below.
  EXPECT_GT(std::abs(top.position[2] - start.position[2]), 1000) << "moved to the top view";
  viewer.play(GetParam().inTopView);

  viewer.play(tKey);
  EXPECT_FALSE(viewer.scene.desk->topView.active());
  expectSameCamera(pexora::cameraState(viewer.scene.renderer), start);
  const Frame back(viewer.scene.window);
  // Equal counts of pink and green pixels show that the picture came back too, and not just the
  // camera's numbers.
  EXPECT_EQ(back.count(pexora::test::isPink), startFrame.count(pexora::test::isPink));
  EXPECT_EQ(back.count(pexora::test::isGreen), startFrame.count(pexora::test::isGreen));

  // And t once more is the top view again.
  viewer.play(tKey);
  // The top view is the same as the first time even after a drag or zoom in it: those changes are
  // dropped, not remembered.
  expectSameCamera(pexora::cameraState(viewer.scene.renderer), top);
}

INSTANTIATE_TEST_SUITE_P(Keys, TopViewReturn,
  testing::Values(ReturnCase{ "Untouched", "" }, ReturnCase{ "TurnedInBetween", leftDrag },
    ReturnCase{ "ZoomedInBetween", pexora::test::times(3, wheelForward) }),
  [](const testing::TestParamInfo<ReturnCase>& info) { return info.param.name; });

TEST(TopView, TurningFirstStillReturnsToTheStartCamera)
{
  pexora::test::OffscreenViewer viewer;
  // Read before the drag, so the second t has to lead back to the camera the viewer opened with,
  // not to the dragged one that was current when t was first pressed.
  const CameraState start = pexora::cameraState(viewer.scene.renderer);
  viewer.play(leftDrag);
  viewer.play(tKey);
  viewer.play(tKey);
  expectSameCamera(pexora::cameraState(viewer.scene.renderer), start);
}
}
