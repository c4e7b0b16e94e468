/*
 * Builds the viewer's whole scene and checks it in two ways: by asking the VTK objects for their
 * colours, positions and order, and by rendering off screen and counting pixels of a colour.
 * ReferenceScene builds a new scene for each of its tests and needs the current folder to hold
 * vrmlData. The last test does the same in an empty folder, where the files are missing but
 * labels, axes and texts must still appear. Expected values are compared exactly where the scene
 * is asked, and with wide margins where pixels are counted.
 */
#include "ConsoleCapture.h"
#include "FrameCapture.h"
#include "Scene.h"
#include "SceneLayout.h"
#include "ScratchFolder.h"

#include <vtkCamera.h>
#include <vtkMapper.h>
#include <vtkPolyData.h>
#include <vtkPropCollection.h>
#include <vtkTextProperty.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>

namespace
{
using pexora::test::ConsoleCapture;
using pexora::test::Frame;
namespace fs = std::filesystem;

// In the order of reading: 19 barrels, then the deprived and the control volume, so the first 19
// entries share their index with barrelActors. Rows C, D and E take indices 0 to 11, row B and the
// three straddlers 12 to 18. The paths are relative, just as the console lines show them.
const std::vector<std::string> modelFiles = { "vrmlData/BarrelC1.vrml",
  "vrmlData/BarrelC2.vrml", "vrmlData/BarrelC3.vrml", "vrmlData/BarrelC4.vrml",
  "vrmlData/BarrelD1.vrml", "vrmlData/BarrelD2.vrml", "vrmlData/BarrelD3.vrml",
  "vrmlData/BarrelD4.vrml", "vrmlData/BarrelE1.vrml", "vrmlData/BarrelE2.vrml",
  "vrmlData/BarrelE3.vrml", "vrmlData/BarrelE4.vrml", "vrmlData/BarrelB1.vrml",
  "vrmlData/BarrelB2.vrml", "vrmlData/BarrelB3.vrml", "vrmlData/BarrelB4.vrml",
  "vrmlData/BarrelDE.vrml", "vrmlData/BarrelGA.vrml", "vrmlData/BarrelBE.vrml",
  "vrmlData/deprivedHighresVolNormPer60.vrml", "vrmlData/controlHighresVolNormPer60.vrml" };

std::array<double, 3> colorOf(vtkProperty* property)
{
  std::array<double, 3> color;
  property->GetColor(color.data());
  return color;
}

// VTK hands out a pointer to three doubles. Copied into an array, they are compared by value and
// printed on failure; two pointers would be compared as addresses.
std::array<double, 3> triple(const double* v)
{
  return { v[0], v[1], v[2] };
}

// The members are destroyed in reverse order, so the console capture, declared first, is in place
// before SetUp and ends after the scene is gone.
class ReferenceScene : public testing::Test
{
protected:
  void SetUp() override
  {
    // A fatal failure in SetUp keeps GoogleTest from running the test body, which would otherwise
    // use a scene that was not built.
    ASSERT_TRUE(fs::exists("vrmlData")) << "run in the folder of the built viewer";
    this->scene = pexora::buildScene(pexora::builtInDataset(), ".");
    // Taken right after the build, so the list holds what reading the files printed and nothing
    // from later steps.
    this->lines = this->console.lines();
    // Must come before the first render, which would otherwise open a window on the display.
    this->scene.window->SetOffScreenRendering(1);
  }

  ConsoleCapture console;
  std::vector<std::string> lines;
  pexora::Scene scene;
};

TEST_F(ReferenceScene, ReadsTheTwentyOneFilesInOrder)
{
  std::vector<std::string> expected;
  for (const std::string& file : modelFiles)
  {
    expected.push_back("Read File:" + file);
  }
  // Comparing the whole list also shows that no file was reported as having no object.
  EXPECT_EQ(this->lines, expected);
}

TEST_F(ReferenceScene, PropsInRendererOrder)
{
  vtkPropCollection* props = this->scene.renderer->GetViewProps();
  // The scene's 32 (the section plane's trace, hidden until c, last), the
  // barrel map's (a rim, a value and a name for each barrel, its colour bar
  // and its note; hidden until b), the pointer's name.
  constexpr int mapProps = 3 * 19 + 2;
  // 33 is the scene's 32 and the pointer's name; with the map's 3 * 19 + 2 = 59 that makes 92.
  ASSERT_EQ(props->GetNumberOfItems(), 33 + mapProps);
  std::vector<vtkProp*> order;
  // The collection keeps a cursor that has to be reset before GetNextProp, which gives null after
  // the last prop. The copy into a vector allows access by index.
  props->InitTraversal();
  while (vtkProp* prop = props->GetNextProp())
  {
    order.push_back(prop);
  }
  for (int i = 0; i < 19; ++i)
  {
    EXPECT_EQ(order[i], this->scene.barrelActors[i]);
  }
  EXPECT_EQ(order[19], this->scene.deprivedActor);
  EXPECT_EQ(order[20], this->scene.controlActor);
  EXPECT_EQ(order[21], this->scene.c1Label);
  EXPECT_EQ(order[22], this->scene.e3Label);
  EXPECT_EQ(order[23], this->scene.axesActor);
  EXPECT_EQ(order[24], this->scene.creditActor);
  EXPECT_EQ(order[25], this->scene.displayModeCycler->modeLabel);
  EXPECT_EQ(order[26], this->scene.desk->help.hint());
  EXPECT_EQ(order[27], this->scene.desk->help.panel());
  EXPECT_EQ(order[28], this->scene.desk->figures.panel());
  EXPECT_EQ(order[29], this->scene.desk->legend->line(0));
  EXPECT_EQ(order[30], this->scene.desk->legend->line(1));
  EXPECT_EQ(order[31], this->scene.desk->section->trace());
  EXPECT_FALSE(order[31]->GetVisibility());
  const pexora::BarrelMap& map = *this->scene.desk->map;
  // Three props for each barrel, from index 32: rim, value, name. Barrel 18 takes 86, 87 and 88,
  // so the colour bar is at 89, the note at 90 and the pointer's name at 91.
  for (int b = 0; b < 19; ++b)
  {
    EXPECT_FALSE(order[32 + 3 * b]->GetVisibility()) << "rim " << b;
    EXPECT_EQ(order[33 + 3 * b], map.valueText(b));
    EXPECT_FALSE(order[34 + 3 * b]->GetVisibility()) << "name " << b;
  }
  EXPECT_EQ(order[32 + 3 * 19], map.colorBar());
  EXPECT_EQ(order[33 + 3 * 19], map.note());
  EXPECT_EQ(order[32 + mapProps], this->scene.pointerNames->label());
}

TEST_F(ReferenceScene, BarrelsArePinkWithRowBAndStraddlersSeeThrough)
{
  // These digits are 0.7 held as a float and widened to double, as is 0.6000000238418579 below for
  // 0.6. The comparison is exact, so writing 0.7 here would fail.
  const std::array<double, 3> pink = { 1.0, 0.699999988079071, 0.699999988079071 };
  for (int i = 0; i < 19; ++i)
  {
    vtkActor* barrel = this->scene.barrelActors[i];
    EXPECT_EQ(colorOf(barrel->GetProperty()), pink) << modelFiles[i];
    EXPECT_EQ(barrel->GetProperty()->GetOpacity(), i < 12 ? 1.0 : 0.6000000238418579)
      << modelFiles[i];
    // With scalar visibility on, the mapper could colour the barrel by scalars in the data and the
    // property's pink would not show.
    EXPECT_FALSE(barrel->GetMapper()->GetScalarVisibility());
    ASSERT_NE(barrel->GetMapper()->GetInput(), nullptr) << modelFiles[i];
  }
}

TEST_F(ReferenceScene, VolumesStartInModeZero)
{
  vtkProperty* deprived = this->scene.deprivedActor->GetProperty();
  vtkProperty* control = this->scene.controlActor->GetProperty();
  // The actor must hold the very property object the scene keeps, or a change made through the
  // scene's pointer would not reach the drawn volume.
  EXPECT_EQ(deprived, this->scene.deprivedProperty);
  EXPECT_EQ(control, this->scene.controlProperty);

  const std::array<double, 3> red = { 1, 0, 0 };
  const std::array<double, 3> green = { 0, 1, 0 };
  // The three colours are read one by one, because GetColor would return a weighted mix of them
  // and could hide a wrong one.
  EXPECT_EQ(triple(deprived->GetAmbientColor()), red);
  EXPECT_EQ(triple(deprived->GetDiffuseColor()), red);
  EXPECT_EQ(triple(deprived->GetSpecularColor()), red);
  EXPECT_EQ(deprived->GetOpacity(), 0.0);
  EXPECT_EQ(triple(control->GetAmbientColor()), green);
  EXPECT_EQ(triple(control->GetDiffuseColor()), green);
  EXPECT_EQ(triple(control->GetSpecularColor()), green);
  EXPECT_EQ(control->GetOpacity(), 1.0);
  EXPECT_EQ(this->scene.displayModeCycler->modeLabel->GetInput(), std::string("0: control solid"));
}

TEST_F(ReferenceScene, ControlVolumeIsOneUnitUp)
{
  std::array<double, 6> fileBounds, drawnBounds;
  // The mapper's input gives the bounds as they are in the file, the actor's bounds include its
  // position. The difference between them is the shift under test.
  this->scene.controlActor->GetMapper()->GetInput()->GetBounds(fileBounds.data());
  this->scene.controlActor->GetBounds(drawnBounds.data());
  EXPECT_EQ(drawnBounds[0], fileBounds[0]);
  EXPECT_EQ(drawnBounds[2], fileBounds[2]);
  EXPECT_DOUBLE_EQ(drawnBounds[4], fileBounds[4] + 1);
  EXPECT_DOUBLE_EQ(drawnBounds[5], fileBounds[5] + 1);

  // The deprived volume has no shift, so here all six bounds must agree exactly.
  this->scene.deprivedActor->GetMapper()->GetInput()->GetBounds(fileBounds.data());
  this->scene.deprivedActor->GetBounds(drawnBounds.data());
  EXPECT_EQ(drawnBounds, fileBounds);
}

TEST_F(ReferenceScene, LabelsAxesAndCredit)
{
  struct LabelCase
  {
    vtkFollower* label;
    std::array<double, 3> position;
  };
  for (const LabelCase& c : { LabelCase{ this->scene.c1Label, { -800, 377, -650 } },
         LabelCase{ this->scene.e3Label, { 761, -415, -650 } } })
  {
    EXPECT_EQ(triple(c.label->GetPosition()), c.position);
    EXPECT_EQ(triple(c.label->GetScale()), (std::array<double, 3>{ 100, 100, 100 }));
    EXPECT_EQ(colorOf(c.label->GetProperty()),
      (std::array<double, 3>{ 1.0, 0.699999988079071, 0.699999988079071 }));
  }

  // Axes of unit length from (0, 0, -700), coloured by the mapper's scalars.
  std::array<double, 6> axesBounds;
  this->scene.axesActor->GetBounds(axesBounds.data());
  // The unit length shows in the bounds: from 0 to 1 in x and y, and from -700 to -699 in z.
  EXPECT_EQ(axesBounds, (std::array<double, 6>{ 0, 1, 0, 1, -700, -699 }));
  EXPECT_TRUE(this->scene.axesActor->GetMapper()->GetScalarVisibility());

  vtkTextActor* credit = this->scene.creditActor;
  const std::string text = credit->GetInput();
  EXPECT_EQ(text.substr(0, 7), "Pexora\n");
  // Two line breaks make three lines of text.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
  EXPECT_EQ(credit->GetTextScaleMode(), vtkTextActor::TEXT_SCALE_MODE_PROP);
  EXPECT_EQ(triple(credit->GetPositionCoordinate()->GetValue()), (std::array<double, 3>{ 90, 50, 0 }));
  EXPECT_EQ(triple(credit->GetTextProperty()->GetColor()), (std::array<double, 3>{ 0, 0, 0 }));
  // In the scale mode checked above, the text is fitted to the actor's rectangle, so this size is
  // not the one seen on screen.
  EXPECT_EQ(credit->GetTextProperty()->GetFontSize(), 60);
}

TEST_F(ReferenceScene, WindowAndCamera)
{
  EXPECT_EQ(this->scene.window->GetSize()[0], 800);
  EXPECT_EQ(this->scene.window->GetSize()[1], 800);
  EXPECT_EQ(std::string(this->scene.window->GetWindowName()), "Pexora");
  EXPECT_EQ(triple(this->scene.renderer->GetBackground()), (std::array<double, 3>{ 1, 1, 1 }));
  EXPECT_TRUE(this->scene.interactor->GetInteractorStyle()->IsA("vtkInteractorStyleTrackballCamera"));

  vtkCamera* camera = this->scene.renderer->GetActiveCamera();
  // The camera looks along the x axis from 5000 units away, level with its focal point at z =
  // -1100 and with z pointing up.
  EXPECT_EQ(triple(camera->GetPosition()), (std::array<double, 3>{ 5000, 0, -1100 }));
  EXPECT_EQ(triple(camera->GetFocalPoint()), (std::array<double, 3>{ 0, 0, -1100 }));
  EXPECT_EQ(triple(camera->GetViewUp()), (std::array<double, 3>{ 0, 0, 1 }));
  // The range reaches past the far side of the field, 5000 units and more away.
  EXPECT_GT(camera->GetClippingRange()[1], 5800);
}

TEST_F(ReferenceScene, FirstFrameShowsTheWholeScene)
{
  // Has to come before the frame is read, since the pixels are those of the last render.
  pexora::showFirstFrame(this->scene);
  Frame frame(this->scene.window);
  // Saved ahead of the checks, so that the picture is there to look at when one of them fails.
  frame.save("SceneTest-first-frame.png");
  // The pixel boxes below are given for a window of 800 by 800; at another size they would miss
  // their texts.
  ASSERT_EQ(frame.width(), 800);
  ASSERT_EQ(frame.height(), 800);

  EXPECT_GT(frame.count(pexora::test::isPink), 2000) << "barrels";
  EXPECT_GT(frame.count(pexora::test::isGreen), 5000) << "control volume";
  const std::array<int, 2> axes =
    pexora::test::worldToDisplay(this->scene.renderer, pexora::axesOrigin);
  // The x axis is red and is drawn near the origin, so red is allowed close to that point.
  // Anywhere else it would come from the deprived volume, whose opacity is 0 at the start.
  EXPECT_EQ(frame.countOutside(pexora::test::isRed, axes[0], axes[1], 3), 0)
    << "deprived volume is invisible";
  EXPECT_GT(frame.count(pexora::test::isWhite), 800 * 800 / 4) << "background";

  // Both labels face the camera from the first frame on: pink text at their places.
  for (vtkFollower* label : { this->scene.c1Label.Get(), this->scene.e3Label.Get() })
  {
    // The label starts at its world position, so the box reaches 5 pixels before that point and 60
    // by 50 pixels beyond it. The barrels are pink too, hence a box around the text instead of a
    // count over the whole frame.
    const std::array<int, 2> at = pexora::test::worldToDisplay(this->scene.renderer, label->GetPosition());
    EXPECT_GT(frame.count(pexora::test::isPink, at[0] - 5, at[1] - 5, at[0] + 60, at[1] + 50), 100)
      << "label at " << at[0] << "," << at[1];
  }
  // The credit text, and the mode label at the bottom right, are black.
  EXPECT_GT(frame.count(pexora::test::isBlack, 90, 50, 490, 450), 200) << "credit text";
  // The mode label's 10-point glyphs are thin: anti-aliased, they are grey.
  const auto isDark = [](const pexora::test::Rgb& c) { return c.r < 0.6 && c.g < 0.6 && c.b < 0.6; };
  EXPECT_GT(frame.count(isDark, 550, 50, 800, 70), 20) << "mode label";
}

TEST(SceneWithoutData, ReportsEveryFileAndStillShowsLabelsAxesAndTexts)
{
  // Must come first: it makes an empty folder the current one, and buildScene is told to look in
  // ".". Being declared first, it is also removed last, after the scene.
  pexora::test::ScratchFolder emptyFolder;
  ConsoleCapture console;
  pexora::Scene scene = pexora::buildScene(pexora::builtInDataset(), ".");

  std::vector<std::string> expected;
  for (const std::string& file : modelFiles)
  {
    expected.push_back("Read File:" + file);
    expected.push_back("No Object aviable!");
  }
  // Two lines for each of the 21 files, 42 in all, so a missing file does not stop the reading of
  // the next.
  EXPECT_EQ(console.lines(), expected);

  scene.window->SetOffScreenRendering(1);
  pexora::showFirstFrame(scene);
  Frame frame(scene.window);
  // The one-unit axes are a pixel or two; their y axis is green.
  const std::array<int, 2> axes = pexora::test::worldToDisplay(scene.renderer, pexora::axesOrigin);
  // Without the control volume, the y axis is the one green thing expected, so green further from
  // the origin would be a mistake.
  EXPECT_EQ(frame.countOutside(pexora::test::isGreen, axes[0], axes[1], 3), 0);
  // No barrel is drawn here, so all the pink in the frame has to come from the two labels and no
  // box is needed.
  EXPECT_GT(frame.count(pexora::test::isPink), 100) << "labels";
  EXPECT_GT(frame.count(pexora::test::isBlack, 90, 50, 490, 450), 200) << "credit text";
}
}
