/*
 * Plays recorded key and mouse events into a viewer and checks how the section plane answers them:
 * how far it moves along its normal, when the camera moves instead, and what the help panel, the
 * figures panel and the pointer names say meanwhile. Every test makes its own viewer, so no plane
 * or camera carries over to the next. The start values are read before the events under test,
 * because plane and camera are live objects that those events change. Presses of c go round
 * through cut, flipped and off, so their number matters.
 */
#include "CaseName.h"
#include "FiguresPanel.h"
#include "FrameCapture.h"
#include "ModelTable.h"
#include "SectionPlaneSupport.h"
#include "TopView.h"

#include <vtkCamera.h>
#include <vtkPlane.h>
#include <vtkTextActor.h>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace
{
using Viewer = pexora::test::OffscreenViewer;
using pexora::test::cKey;
using pexora::test::downKey;
using pexora::test::section;
using pexora::test::upKey;

// The number after the position holds the modifier keys: 2 is ctrl, 0 is none.
const std::string ctrlWheelForward = "MouseWheelForwardEvent 400 400 2 0 0 0\n";
const std::string ctrlWheelBackward = "MouseWheelBackwardEvent 400 400 2 0 0 0\n";
// The pointer goes 80 pixels right and 30 up. The release ends the turning, so that events played
// afterwards do not go on with the drag.
const std::string leftDrag = "LeftButtonPressEvent 400 400 0 0 0 0\n"
                             "MouseMoveEvent 430 410 0 0 0 0\n"
                             "MouseMoveEvent 480 430 0 0 0 0\n"
                             "LeftButtonReleaseEvent 480 430 0 0 0 0\n";

std::array<double, 3> origin(Viewer& viewer)
{
  return pexora::test::planeOrigin(viewer);
}

std::array<double, 3> normal(Viewer& viewer)
{
  return pexora::test::planeNormal(viewer);
}

double distance(Viewer& viewer)
{
  return viewer.scene.renderer->GetActiveCamera()->GetDistance();
}
// The steps carry a sign: 1 is one step along the normal, -1 one against it, and 0 means the plane
// is back where it was.
struct MoveCase
{
  const char* name;
  std::string events;
  int steps; // of 1% of the field's depth along the normal
};

PEXORA_CASE_NAMED_BY(MoveCase, name);

class Move : public testing::TestWithParam<MoveCase>
{
};

TEST_P(Move, ThePlaneMovesAlongItsNormalAndTheCameraStays)
{
  const MoveCase& move = GetParam();
  Viewer viewer;
  // Up and Down need a plane to move, so c comes before the start values are read.
  viewer.play(cKey);
  const std::array<double, 3> before = origin(viewer);
  const std::array<double, 3> n = normal(viewer);
  const pexora::CameraState camera = pexora::cameraState(viewer.scene.renderer);
  double bounds[6];
  pexora::test::fieldBox(viewer).GetBounds(bounds);
  const double depth = pexora::depthAlong(bounds, n.data());
  // With a depth of 0 the expected shift would be 0 in each case, and a plane that stood still
  // would pass.
  EXPECT_GT(depth, 0);

  // play returns the console lines printed meanwhile; moving the plane prints none.
  EXPECT_TRUE(viewer.play(move.events).empty());
  const std::array<double, 3> after = origin(viewer);
  for (int i = 0; i < 3; ++i)
  {
    // With a depth of 200 and a normal of (0, 0, 1), three steps are 3 * 0.01 * 200 = 6 along z
    // and 0 along x and y. The tolerance grows with the depth too, so it suits models of any size.
    EXPECT_NEAR(after[i] - before[i], move.steps * 0.01 * depth * n[i], 1e-6 * depth) << i;
    EXPECT_EQ(normal(viewer)[i], n[i]);
  }
  const pexora::CameraState still = pexora::cameraState(viewer.scene.renderer);
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_EQ(still.position[i], camera.position[i]) << "not zoomed, not turned";
    EXPECT_EQ(still.focalPoint[i], camera.focalPoint[i]);
  }
  // The desk's state has to follow the plane exactly, not keep the point where c placed it.
  EXPECT_EQ(viewer.scene.desk->state().section.point, after);
}

INSTANTIATE_TEST_SUITE_P(Input, Move,
  testing::Values(MoveCase{ "Up", upKey, 1 }, MoveCase{ "Down", downKey, -1 },
    MoveCase{ "UpThreeTimes", pexora::test::times(3, upKey), 3 },
    MoveCase{ "UpThenDown", upKey + downKey, 0 },
    MoveCase{ "CtrlWheelForward", ctrlWheelForward, 1 },
    MoveCase{ "CtrlWheelBackward", ctrlWheelBackward, -1 }),
  [](const testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

TEST(SectionPlane, WithoutAPlaneTheArrowsDoNothingAndCtrlWheelZooms)
{
  Viewer viewer;
  const pexora::CameraState start = pexora::cameraState(viewer.scene.renderer);
  const double startDistance = distance(viewer);
  EXPECT_TRUE(viewer.play(upKey + downKey).empty());
  EXPECT_FALSE(section(viewer).on());
  const pexora::CameraState arrows = pexora::cameraState(viewer.scene.renderer);
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_EQ(arrows.position[i], start.position[i]);
  }
  viewer.play(ctrlWheelForward);
  EXPECT_FALSE(section(viewer).on());
  EXPECT_LT(distance(viewer), startDistance) << "zoomed";
}

TEST(SectionPlane, WithAPlaneThePlainWheelStillZooms)
{
  Viewer viewer;
  viewer.play(cKey);
  const std::array<double, 3> placed = origin(viewer);
  const double startDistance = distance(viewer);
  viewer.play("MouseWheelForwardEvent 400 400 0 0 0 0\n");
  EXPECT_EQ(origin(viewer), placed);
  EXPECT_LT(distance(viewer), startDistance) << "zoomed";
}

TEST(SectionPlane, ThePlaneStaysInTheSceneWhenTheCameraTurns)
{
  Viewer viewer;
  viewer.play(cKey);
  const pexora::SectionView placed = viewer.scene.desk->state().section;
  EXPECT_TRUE(placed.on);
  EXPECT_FALSE(placed.flipped);
  // The pointer leads into the camera's own values, so they are compared before the drag below
  // turns the camera.
  const double* direction = viewer.scene.renderer->GetActiveCamera()->GetDirectionOfProjection();
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_NEAR(placed.normal[i], direction[i], 1e-9) << "facing the camera";
  }
  viewer.play(leftDrag);
  // The top view is a second way of moving the camera, and the plane must hold through both.
  viewer.play(pexora::test::key("t", 116));
  const pexora::SectionView turned = viewer.scene.desk->state().section;
  EXPECT_EQ(turned.point, placed.point);
  EXPECT_EQ(turned.normal, placed.normal);
}

TEST(SectionPlane, TheHelpPanelListsItsKeys)
{
  Viewer viewer;
  viewer.play(pexora::test::key("h", 104));
  const std::string text = viewer.scene.desk->help.panel()->GetInput();
  // The line break before a key's name ties it to the start of a line, so a c inside some word
  // does not count.
  for (const char* control : { "\n c ", "\n Up ", "\n Down ", "ctrl + wheel", "section plane" })
  {
    EXPECT_NE(text.find(control), std::string::npos) << control;
  }
}

TEST(SectionPlane, TheFiguresPanelSaysItsFiguresAreOfTheWholeModelsWhileCut)
{
  Viewer viewer;
  const std::string note = pexora::FiguresPanel::cutNote;
  const std::string mKey = pexora::test::key("m", 109);
  viewer.play(mKey);
  // Reads the panel afresh at each call, since a press of c changes its text.
  auto text = [&viewer] { return std::string(viewer.scene.desk->figures.panel()->GetInput()); };
  EXPECT_EQ(text().find(note), std::string::npos);
  viewer.play(cKey);
  EXPECT_NE(text().find(note), std::string::npos);
  viewer.play(cKey);
  EXPECT_NE(text().find(note), std::string::npos) << "flipped";
  viewer.play(cKey);
  EXPECT_EQ(text().find(note), std::string::npos) << "off";
}

// A barrel wholly in the cut-away half is not named under the pointer: what
// is drawn there is.
TEST(SectionPlane, APointerOverWhatIsCutAwayDoesNotNameIt)
{
  Viewer viewer;
  struct Named
  {
    std::string name;
    std::array<int, 2> at;
    vtkActor* barrel;
  };
  // Holds the barrels that are named at their centre before the cut. One hidden behind another is
  // left out: it would not be named afterwards either, and so would show nothing about the cut.
  std::vector<Named> named;
  for (std::size_t i = 0; i < viewer.scene.barrelActors.size(); ++i)
  {
    vtkActor* barrel = viewer.scene.barrelActors[i];
    // Relies on the actors and the model table having the same order.
    const std::string name = pexora::modelTable[i].name;
    const auto at = pexora::test::worldToDisplay(viewer.scene.renderer, barrel->GetCenter());
    if (viewer.scene.pointerNames->nameAt(at[0], at[1]) == name)
    {
      named.push_back({ name, at, barrel });
    }
  }
  viewer.play(cKey);
  int cutAway = 0;
  for (const Named& shown : named)
  {
    const vtkBoundingBox box(shown.barrel->GetBounds());
    bool wholly = true;
    for (int corner = 0; corner < 8; ++corner)
    {
      double point[3];
      box.GetCorner(corner, point);
      // The function is negative on the side the normal points away from, which is cut away. With
      // the plane at z = 0 and a normal of (0, 0, -1), a corner at z = 5 gives -5. A box whose
      // eight corners are all negative lies wholly on that side.
      wholly = wholly && section(viewer).plane()->EvaluateFunction(point) < 0;
    }
    if (wholly)
    {
      ++cutAway;
      EXPECT_NE(viewer.scene.pointerNames->nameAt(shown.at[0], shown.at[1]), shown.name);
    }
  }
  // Without such a barrel the loop would have checked nothing.
  EXPECT_GT(cutAway, 0) << "a named barrel lies wholly in the near half";
}
}
