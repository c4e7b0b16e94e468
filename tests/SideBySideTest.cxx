/*
 * Opens windows of two to four datasets and checks their layout, the linking of their cameras, the
 * keys that act on all views, and the saved picture. Events go in through the window, and their
 * effect is read from camera positions, from the state of the views and from pixels counted within
 * a view's cell. A frame to compare with has to be taken before the events whose effect is
 * measured. The views start linked, and l switches the linking off and on again.
 */
#include "CaseName.h"
#include "SideBySideWindow.h"

#include <vtkCamera.h>
#include <vtkImageData.h>
#include <vtkNew.h>
#include <vtkPNGReader.h>
#include <vtkPointData.h>
#include <vtkTextActor.h>
#include <vtkUnsignedCharArray.h>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace
{
using namespace pexora::test;

struct LayoutCase
{
  const char* name;
  std::size_t views;
  std::array<int, 2> windowSize;
  // Corners as left, bottom, right, top, in fractions of the window and counted from the bottom,
  // so { 0, 0.5, 0.5, 1 } is the upper left quarter.
  std::vector<Cell> cells; // the views' cells, then the blank ones
};

PEXORA_CASE_NAMED_BY(LayoutCase, name);

class Layout : public testing::TestWithParam<LayoutCase>
{
};

TEST_P(Layout, EachViewSquareInItsCellWithItsSceneAndName)
{
  const LayoutCase& expected = GetParam();
  Window window(expected.views);
  const int* size = window.shown->window->GetSize();
  EXPECT_EQ((std::array<int, 2>{ size[0], size[1] }), expected.windowSize);
  const Frame frame(window.shown->window);
  frame.save(std::string("SideBySide-") + expected.name + ".png");
  for (std::size_t v = 0; v < expected.cells.size(); ++v)
  {
    const Cell& cell = expected.cells[v];
    // Cells past the number of views are blank: with three views, cell 3 has no scene or name that
    // could be asked for.
    if (v >= expected.views)
    {
      // In pixels: a quarter of the 1000 by 1000 window is 250000, of which more than 247500 must
      // be white.
      const int area = static_cast<int>((cell[2] - cell[0]) * size[0] * (cell[3] - cell[1]) * size[1]);
      EXPECT_GT(countIn(frame, cell, pexora::test::isWhite), 0.99 * area) << "blank cell " << v;
      continue;
    }
    EXPECT_EQ(window.cell(v), cell) << "view " << v;
    expectScene(frame, cell, "view " + std::to_string(v));
    EXPECT_EQ(std::string(window.shown->names[v]->GetInput()), "animal " + std::to_string(v + 1));
    // The name in black at the top of the view, in the middle.
    const double middle = (cell[0] + cell[2]) / 2;
    // For the left of two views the middle is 0.25, so the strip runs from 0.15 to 0.35 across and
    // from 0.96 to 1 up, 320 by 32 pixels in the 1600 by 800 window.
    const Cell top{ middle - 0.1, cell[3] - 0.04, middle + 0.1, cell[3] };
    EXPECT_GT(countIn(frame, top, pexora::test::isBlack), 30) << "name of view " << v;
  }
}

// Two views stand side by side; three and four share a grid of two by two filled from the upper
// left, so three leave the lower right cell blank.
INSTANTIATE_TEST_SUITE_P(Views, Layout,
  testing::Values(LayoutCase{ "Two", 2, { 1600, 800 }, { { 0, 0, 0.5, 1 }, { 0.5, 0, 1, 1 } } },
    LayoutCase{ "Three", 3, { 1000, 1000 },
      { { 0, 0.5, 0.5, 1 }, { 0.5, 0.5, 1, 1 }, { 0, 0, 0.5, 0.5 }, { 0.5, 0, 1, 0.5 } } },
    LayoutCase{ "Four", 4, { 1000, 1000 },
      { { 0, 0.5, 0.5, 1 }, { 0.5, 0.5, 1, 1 }, { 0, 0, 0.5, 0.5 }, { 0.5, 0, 1, 0.5 } } }));

TEST(SideBySide, ReadsEveryDatasetsFiles)
{
  Window window(2);
  const std::vector<std::string> lines = window.loading.lines();
  ASSERT_EQ(lines.size(), 42u);
  EXPECT_EQ(lines.front(), "Read File:vrmlData/BarrelC1.vrml");
  EXPECT_EQ(lines[21], "Read File:" + std::string(pexora::test::smallDatasetDir) + "/vrmlData/BarrelC1.vrml");
}

TEST(SideBySide, TurningOneViewTurnsThemAll)
{
  Window window(2);
  const Frame before(window.shown->window);
  const std::array<double, 3> start = window.position(0);
  // In a window 1600 wide, x = 1100 lies over the right view; the left one has to follow.
  EXPECT_TRUE(window.play(dragAt(1100)).empty());
  EXPECT_NE(window.position(1), start);
  EXPECT_EQ(window.position(0), window.position(1));
  const Frame after(window.shown->window);
  EXPECT_GT(changedIn(before, after, window.cell(0)), 2000);
  EXPECT_GT(changedIn(before, after, window.cell(1)), 2000);
  expectScene(after, window.cell(0), "left view");
  expectScene(after, window.cell(1), "right view");
}

TEST(SideBySide, UnlinkedViewsTurnAloneUntilLinkedAgain)
{
  Window window(2);
  window.play(lKey);
  // Taken after l, so that the changes counted below come from the drag alone.
  const Frame before(window.shown->window);
  const std::array<double, 3> start = window.position(0);
  window.play(dragAt(1100));
  EXPECT_EQ(window.position(0), start);
  EXPECT_NE(window.position(1), start);
  const Frame after(window.shown->window);
  EXPECT_LT(changedIn(before, after, window.cell(0)), 50);
  EXPECT_GT(changedIn(before, after, window.cell(1)), 2000);

  // Linked again, both views take the left one's camera and turn together.
  window.play(lKey);
  // The left camera was not moved by the drag over the right view, so taking it over brings the
  // right view back to the start.
  EXPECT_EQ(window.position(1), start);
  window.play(dragAt(300));
  EXPECT_NE(window.position(0), start);
  EXPECT_EQ(window.position(0), window.position(1));
}

TEST(SideBySide, TopViewInEveryView)
{
  Window window(2);
  // Unlinked first: the key itself must reach both views, not one view's camera carry the other
  // along.
  window.play(lKey);
  window.play(tKey);
  for (const pexora::Scene& view : window.shown->views)
  {
    EXPECT_TRUE(view.desk->topView.active());
    // Looking straight down on the field.
    EXPECT_LT(view.renderer->GetActiveCamera()->GetDirectionOfProjection()[2], -0.99);
  }
  window.play(tKey);
  // Neither view was turned alone, so both cameras agree again once the top view is left.
  EXPECT_EQ(window.position(0), window.position(1));
  EXPECT_FALSE(window.shown->views[1].desk->topView.active());
}

TEST(SideBySide, OnePressStepsEveryViewsMode)
{
  Window window(2);
  // One line for the window, though both views step. The middle click and the space bar move the
  // same mode on, from 1 to 2.
  EXPECT_EQ(window.play(pexora::middleClickEvents), std::vector<std::string>{ "Stats:1" });
  EXPECT_EQ(window.play(pexora::test::key("space", 32)), std::vector<std::string>{ "Stats:2" });
  for (const pexora::Scene& view : window.shown->views)
  {
    EXPECT_EQ(view.displayModeCycler->modeIndex, 2);
    EXPECT_EQ(std::string(view.displayModeCycler->modeLabel->GetInput()), "2: control solid, deprived transparent");
    EXPECT_EQ(view.deprivedProperty->GetOpacity(), 0.5);
  }
}

TEST(SideBySide, PictureOfTheWholeWindow)
{
  Window window(2);
  const std::vector<std::string> printed = window.play(f12Key);
  ASSERT_EQ(printed.size(), 1u);
  const std::string prefix = "Saved picture:";
  ASSERT_EQ(printed[0].rfind(prefix, 0), 0u) << printed[0];
  vtkNew<vtkPNGReader> reader;
  reader->SetFileName(printed[0].substr(prefix.size()).c_str());
  reader->Update();
  vtkImageData* image = reader->GetOutput();
  int dims[3];
  image->GetDimensions(dims);
  EXPECT_EQ(dims[0], 3 * 1600);
  EXPECT_EQ(dims[1], 3 * 800);
  auto* scalars = vtkUnsignedCharArray::SafeDownCast(image->GetPointData()->GetScalars());
  ASSERT_NE(scalars, nullptr);
  const int components = scalars->GetNumberOfComponents();
  // Finds a pixel in the flat array, row by row from the bottom, as the cells count. With 3
  // components and a width of 4800, the pixel at x = 10, y = 2 starts at 3 * (2 * 4800 + 10) =
  // 28830.
  const auto pixel = [&](int x, int y) {
    const unsigned char* p = scalars->GetPointer(components * (y * dims[0] + x));
    return Rgb{ p[0] / 255.0, p[1] / 255.0, p[2] / 255.0 };
  };
  for (std::size_t v = 0; v < 2; ++v)
  {
    // The picture is three times the window's size each way, so one window pixel becomes 9 and the
    // limits grow with it: 9 * 3000 = 27000 green pixels.
    EXPECT_GT(countIn(pixel, dims[0], dims[1], window.cell(v), pexora::test::isGreen), 9 * 3000) << v;
    EXPECT_GT(countIn(pixel, dims[0], dims[1], window.cell(v), pexora::test::isPink), 9 * 1000) << v;
  }
}
}
