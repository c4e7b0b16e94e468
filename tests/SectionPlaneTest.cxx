#include "CaseName.h"
#include "FrameCapture.h"
#include "SectionPlaneSupport.h"

#include <vtkActor2DCollection.h>
#include <vtkBoundingBox.h>
#include <vtkCamera.h>
#include <vtkMapper.h>
#include <vtkDataArray.h>
#include <vtkImageData.h>
#include <vtkNew.h>
#include <vtkPNGReader.h>
#include <vtkPlane.h>
#include <vtkPointData.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
using pexora::test::Frame;
using pexora::test::Rgb;
using Viewer = pexora::test::OffscreenViewer;

using pexora::test::cKey;
using pexora::test::section;

// The inside of the control volume, its green at half strength.
bool isDarkGreen(const Rgb& c)
{
  return c.g > 0.06 && c.g < 0.5 && c.g - c.r > 0.05 && c.g - c.b > 0.05;
}

// Anything drawn over the white background.
bool isDrawn(const Rgb& c)
{
  return c.r + c.g + c.b < 2.85;
}

// The screen's box around the field, and which of its sides of the plane's
// edge-on trace is cut away, seen from a camera turned a quarter round the
// view-up since c was pressed: the plane is then seen edge-on, a vertical
// line through the screen.
struct EdgeOnView
{
  int box[4]; // x0, y0, x1, y1
  int line;   // x of the plane
  bool cutLeft;
};

EdgeOnView turnToEdgeOn(Viewer& viewer)
{
  vtkRenderer* renderer = viewer.scene.renderer;
  vtkCamera* camera = renderer->GetActiveCamera();
  camera->Azimuth(90);
  // In perspective the plane is seen edge-on only from a camera within it.
  const std::array<double, 3> o = pexora::test::planeOrigin(viewer);
  const std::array<double, 3> n = pexora::test::planeNormal(viewer);
  double eye[3];
  double focus[3];
  camera->GetPosition(eye);
  camera->GetFocalPoint(focus);
  const double off = n[0] * (o[0] - eye[0]) + n[1] * (o[1] - eye[1]) + n[2] * (o[2] - eye[2]);
  camera->SetFocalPoint(focus[0] + off * n[0], focus[1] + off * n[1], focus[2] + off * n[2]);
  camera->SetPosition(eye[0] + off * n[0], eye[1] + off * n[1], eye[2] + off * n[2]);
  renderer->ResetCameraClippingRange();
  // The labels, texts and the trace are no models: out of the count.
  vtkActor2DCollection* texts = renderer->GetActors2D();
  texts->InitTraversal();
  while (vtkActor2D* text = texts->GetNextActor2D())
  {
    text->SetVisibility(0);
  }
  viewer.scene.c1Label->SetVisibility(0);
  viewer.scene.e3Label->SetVisibility(0);
  viewer.scene.axesActor->SetVisibility(0);
  section(viewer).trace()->SetVisibility(0);

  const vtkBoundingBox field = pexora::test::fieldBox(viewer);
  EdgeOnView view{ { 800, 800, 0, 0 }, 0, false };
  for (int corner = 0; corner < 8; ++corner)
  {
    double point[3];
    field.GetCorner(corner, point);
    const auto at = pexora::test::worldToDisplay(renderer, point);
    view.box[0] = std::max(0, std::min(view.box[0], at[0]));
    view.box[1] = std::max(0, std::min(view.box[1], at[1]));
    view.box[2] = std::min(800, std::max(view.box[2], at[0]));
    view.box[3] = std::min(800, std::max(view.box[3], at[1]));
  }
  view.line = pexora::test::worldToDisplay(renderer, o.data())[0];
  const double behind[3] = { o[0] - n[0] * 100, o[1] - n[1] * 100, o[2] - n[2] * 100 };
  view.cutLeft = pexora::test::worldToDisplay(renderer, behind)[0] < view.line;
  return view;
}

// Drawn pixels within the field's box on one side of the plane, a few
// pixels off its line.
int drawnBeside(const Frame& frame, const EdgeOnView& view, bool left)
{
  constexpr int margin = 4;
  return left ? frame.count(isDrawn, view.box[0], view.box[1], view.line - margin, view.box[3])
              : frame.count(isDrawn, view.line + margin, view.box[1], view.box[2], view.box[3]);
}

// Pixels of the picture F12 saved (its console line given) for which the
// test holds.
int pictureCount(const std::string& savedLine, bool (*test)(const Rgb&))
{
  const std::string prefix = "Saved picture:";
  EXPECT_EQ(savedLine.rfind(prefix, 0), 0u) << savedLine;
  std::string path = savedLine.substr(prefix.size());
  path.erase(0, path.find_first_not_of(' '));
  vtkNew<vtkPNGReader> reader;
  reader->SetFileName(path.c_str());
  reader->Update();
  vtkDataArray* pixels = reader->GetOutput()->GetPointData()->GetScalars();
  int count = 0;
  for (vtkIdType p = 0; pixels && p < pixels->GetNumberOfTuples(); ++p)
  {
    const Rgb c{ pixels->GetComponent(p, 0) / 255, pixels->GetComponent(p, 1) / 255,
      pixels->GetComponent(p, 2) / 255 };
    count += test(c) ? 1 : 0;
  }
  return count;
}

void render(Viewer& viewer, bool moving)
{
  vtkRenderWindowInteractor* interactor = viewer.scene.interactor;
  viewer.scene.window->SetDesiredUpdateRate(
    moving ? interactor->GetDesiredUpdateRate() : interactor->GetStillUpdateRate());
  viewer.scene.window->Render();
}

struct CutCase
{
  const char* name;
  std::string before; // keys before c: display mode, view
  int presses;        // of c: 1 cut, 2 flipped
  bool moving;        // drawn from the decimated copies, without peeling
};

PEXORA_CASE_NAMED_BY(CutCase, name);

class Cut : public testing::TestWithParam<CutCase>
{
};

TEST_P(Cut, NothingOfTheCutHalfIsDrawnSeenEdgeOn)
{
  const CutCase& cut = GetParam();
  Viewer viewer;
  viewer.play(cut.before);
  if (cut.moving)
  {
    viewer.scene.levelOfDetail->prepare();
  }
  viewer.play(pexora::test::times(cut.presses, cKey));
  EXPECT_TRUE(section(viewer).on());
  EXPECT_EQ(section(viewer).view().flipped, cut.presses == 2);

  const EdgeOnView view = turnToEdgeOn(viewer);
  render(viewer, cut.moving);
  EXPECT_NE(viewer.scene.renderer->GetLastRenderingUsedDepthPeeling(), cut.moving);
  const Frame frame(viewer.scene.window);
  frame.save(std::string("SectionPlane-") + cut.name + ".png");
  EXPECT_LE(drawnBeside(frame, view, view.cutLeft), 10) << "the cut side";
  EXPECT_GT(drawnBeside(frame, view, !view.cutLeft), 3000) << "the kept side";
}

INSTANTIATE_TEST_SUITE_P(Views, Cut,
  testing::Values(CutCase{ "Start", "", 1, false }, CutCase{ "StartFlipped", "", 2, false },
    CutCase{ "Moving", "", 1, true }, CutCase{ "MovingFlipped", "", 2, true },
    CutCase{ "Mode3BothTranslucent", pexora::test::times(3, pexora::middleClickEvents), 1, false },
    CutCase{ "Mode4BarrelsAlone", pexora::test::times(4, pexora::middleClickEvents), 1, false },
    CutCase{ "TopView", pexora::test::key("t", 116), 1, false },
    CutCase{ "TopViewFlipped", pexora::test::key("t", 116), 2, false }),
  [](const testing::TestParamInfo<CutCase>& info) { return info.param.name; });

TEST(SectionPlane, TheInsideShowsDarkerAndTheTraceIsDrawn)
{
  Viewer viewer;
  const Frame whole(viewer.scene.window);
  viewer.play(cKey);
  const Frame cut(viewer.scene.window);
  cut.save("SectionPlane-cut.png");
  EXPECT_GT(cut.count(isDarkGreen), whole.count(isDarkGreen) + 5000) << "the control volume's inside";
  EXPECT_GT(cut.count(pexora::test::isBlack), whole.count(pexora::test::isBlack) + 300) << "the trace";
  EXPECT_TRUE(section(viewer).trace()->GetVisibility());
  for (vtkActor* model : viewer.scene.models)
  {
    ASSERT_NE(model->GetBackfaceProperty(), nullptr);
    EXPECT_NEAR(model->GetBackfaceProperty()->GetDiffuseColor()[1],
      0.5 * model->GetProperty()->GetDiffuseColor()[1], 1e-9);
  }
}

TEST(SectionPlane, AThirdCGivesTheUncutFrameBack)
{
  Viewer viewer;
  const Frame whole(viewer.scene.window);
  viewer.play(pexora::test::times(3, cKey));
  const Frame back(viewer.scene.window);
  EXPECT_FALSE(section(viewer).on());
  EXPECT_FALSE(section(viewer).trace()->GetVisibility());
  EXPECT_LE(pexora::test::differingPixels(whole, back, 2.5), 20);
  for (vtkActor* model : viewer.scene.models)
  {
    EXPECT_EQ(model->GetBackfaceProperty(), nullptr);
    EXPECT_EQ(model->GetMapper()->GetNumberOfClippingPlanes(), 0);
  }
}

// The picture is the window's frame: the cut as shown, the inside and all.
TEST(SectionPlane, F12SavesTheCutAsShown)
{
  Viewer viewer;
  std::filesystem::create_directories(viewer.home.path() / "Pictures");
  const std::vector<std::string> whole = viewer.play(pexora::test::key("F12", 0));
  viewer.play(cKey);
  const std::vector<std::string> cut = viewer.play(pexora::test::key("F12", 0));
  ASSERT_EQ(whole.size(), 1u);
  ASSERT_EQ(cut.size(), 1u);
  const int scale = 9; // three times the window's size each way
  EXPECT_GT(pictureCount(cut[0], isDarkGreen), pictureCount(whole[0], isDarkGreen) + scale * 5000);
}
}
