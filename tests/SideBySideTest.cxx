#include "CaseName.h"
#include "ConsoleCapture.h"
#include "EventPlayback.h"
#include "FrameCapture.h"
#include "OffscreenViewer.h"
#include "SideBySide.h"
#include "TestPaths.h"
#include "TopView.h"

#include <vtkCamera.h>
#include <vtkImageData.h>
#include <vtkNew.h>
#include <vtkPNGReader.h>
#include <vtkPointData.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkTextActor.h>
#include <vtkUnsignedCharArray.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
using pexora::test::Frame;
using pexora::test::Rgb;
using Cell = std::array<double, 4>; // xmin, ymin, xmax, ymax in window fractions

const std::string lKey = pexora::test::key("l", 108);
const std::string tKey = pexora::test::key("t", 116);
const std::string hKey = pexora::test::key("h", 104);
const std::string f12Key = pexora::test::key("F12", 0);

// A key pressed with the pointer at x in the window.
std::string keyAt(const std::string& keySym, int keyCode, int x)
{
  std::string events = pexora::test::key(keySym, keyCode);
  for (std::size_t at = events.find(" 400 400 "); at != std::string::npos; at = events.find(" 400 400 ", at + 1))
  {
    events.replace(at, 9, " " + std::to_string(x) + " 400 ");
  }
  return events;
}

// A turn of the camera: a left drag that starts at x in the window.
std::string dragAt(int x)
{
  const std::string to = std::to_string(x + 80) + " 400 0 0 0 0\n";
  return "LeftButtonPressEvent " + std::to_string(x) + " 400 0 0 0 0\nMouseMoveEvent " + to +
    "LeftButtonReleaseEvent " + to;
}

// The reference data, and the small dataset made like it, by turns.
std::vector<pexora::ViewerDataset> datasets(std::size_t count)
{
  std::vector<pexora::ViewerDataset> shown;
  for (std::size_t v = 0; v < count; ++v)
  {
    pexora::ViewerDataset given;
    given.dataset = pexora::builtInDataset();
    given.folder = v % 2 ? pexora::test::smallDatasetDir : ".";
    given.name = "animal " + std::to_string(v + 1);
    shown.push_back(given);
  }
  return shown;
}

// The window of several datasets, offscreen, after its first frame.
class Window
{
public:
  explicit Window(std::size_t count)
    : shown(pexora::buildSideBySide(datasets(count)))
  {
    this->shown->window->SetOffScreenRendering(1);
    pexora::showFirstFrame(*this->shown);
  }

  std::vector<std::string> play(const std::string& events)
  {
    pexora::test::ConsoleCapture console;
    pexora::playEvents(this->shown->interactor, events);
    return console.lines();
  }

  std::array<double, 3> position(std::size_t view) const
  {
    return pexora::cameraState(this->shown->views[view].renderer).position;
  }

  Cell cell(std::size_t view) const
  {
    Cell cell;
    this->shown->views[view].renderer->GetViewport(cell.data());
    return cell;
  }

  pexora::test::ScratchHome home;
  pexora::test::ConsoleCapture loading;
  std::unique_ptr<pexora::SideBySide> shown;
};

// Pixels of a cell of a frame, or of a picture of width by height, for
// which the test holds.
template <typename Pixels>
int countIn(const Pixels& pixel, int width, int height, const Cell& cell, bool (*test)(const Rgb&))
{
  int count = 0;
  for (int y = static_cast<int>(cell[1] * height); y < static_cast<int>(cell[3] * height); ++y)
  {
    for (int x = static_cast<int>(cell[0] * width); x < static_cast<int>(cell[2] * width); ++x)
    {
      count += test(pixel(x, y)) ? 1 : 0;
    }
  }
  return count;
}

int countIn(const Frame& frame, const Cell& cell, bool (*test)(const Rgb&))
{
  return countIn([&frame](int x, int y) { return frame.pixel(x, y); }, frame.width(), frame.height(), cell, test);
}

// Pixels of a cell that differ clearly between two frames of one window.
int changedIn(const Frame& before, const Frame& after, const Cell& cell)
{
  int changed = 0;
  for (int y = static_cast<int>(cell[1] * before.height()); y < static_cast<int>(cell[3] * before.height()); ++y)
  {
    for (int x = static_cast<int>(cell[0] * before.width()); x < static_cast<int>(cell[2] * before.width()); ++x)
    {
      const Rgb a = before.pixel(x, y);
      const Rgb b = after.pixel(x, y);
      changed += std::max({ std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b) }) > 0.2 ? 1 : 0;
    }
  }
  return changed;
}

// A view shows the scene: the control volume and the barrels.
void expectScene(const Frame& frame, const Cell& cell, const std::string& what)
{
  EXPECT_GT(countIn(frame, cell, pexora::test::isGreen), 3000) << what;
  EXPECT_GT(countIn(frame, cell, pexora::test::isPink), 1000) << what;
}

struct LayoutCase
{
  const char* name;
  std::size_t views;
  std::array<int, 2> windowSize;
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
    if (v >= expected.views)
    {
      const int area = static_cast<int>((cell[2] - cell[0]) * size[0] * (cell[3] - cell[1]) * size[1]);
      EXPECT_GT(countIn(frame, cell, pexora::test::isWhite), 0.99 * area) << "blank cell " << v;
      continue;
    }
    EXPECT_EQ(window.cell(v), cell) << "view " << v;
    expectScene(frame, cell, "view " + std::to_string(v));
    EXPECT_EQ(std::string(window.shown->names[v]->GetInput()), "animal " + std::to_string(v + 1));
    // The name in black at the top of the view, in the middle.
    const double middle = (cell[0] + cell[2]) / 2;
    const Cell top{ middle - 0.1, cell[3] - 0.04, middle + 0.1, cell[3] };
    EXPECT_GT(countIn(frame, top, pexora::test::isBlack), 30) << "name of view " << v;
  }
}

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
  EXPECT_EQ(window.position(1), start);
  window.play(dragAt(300));
  EXPECT_NE(window.position(0), start);
  EXPECT_EQ(window.position(0), window.position(1));
}

TEST(SideBySide, TopViewInEveryView)
{
  Window window(2);
  window.play(lKey);
  window.play(tKey);
  for (const pexora::Scene& view : window.shown->views)
  {
    EXPECT_TRUE(view.desk->topView.active());
    // Looking straight down on the field.
    EXPECT_LT(view.renderer->GetActiveCamera()->GetDirectionOfProjection()[2], -0.99);
  }
  window.play(tKey);
  EXPECT_EQ(window.position(0), window.position(1));
  EXPECT_FALSE(window.shown->views[1].desk->topView.active());
}

TEST(SideBySide, OnePressStepsEveryViewsMode)
{
  Window window(2);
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
  const auto pixel = [&](int x, int y) {
    const unsigned char* p = scalars->GetPointer(components * (y * dims[0] + x));
    return Rgb{ p[0] / 255.0, p[1] / 255.0, p[2] / 255.0 };
  };
  for (std::size_t v = 0; v < 2; ++v)
  {
    EXPECT_GT(countIn(pixel, dims[0], dims[1], window.cell(v), pexora::test::isGreen), 9 * 3000) << v;
    EXPECT_GT(countIn(pixel, dims[0], dims[1], window.cell(v), pexora::test::isPink), 9 * 1000) << v;
  }
}

TEST(SideBySide, HelpOverTheWindowListsItsKeys)
{
  Window window(2);
  const Cell middle{ 0.4, 0.4, 0.6, 0.6 };
  const Frame before(window.shown->window);
  window.play(hKey);
  EXPECT_TRUE(window.shown->desk->help.shown());
  const Frame shown(window.shown->window);
  shown.save("SideBySide-help.png");
  // Its lines of text over the middle of the window, where the views meet.
  EXPECT_GT(countIn(shown, middle, pexora::test::isBlack), countIn(before, middle, pexora::test::isBlack) + 1500);
}

// m shows the figures panel of the view under the pointer, over the middle
// of that view, and hides the other's.
TEST(SideBySide, FiguresOfTheViewUnderThePointer)
{
  Window window(2);
  const Frame before(window.shown->window);
  EXPECT_TRUE(window.play(keyAt("m", 109, 1200)).empty());
  EXPECT_FALSE(window.shown->views[0].desk->figures.shown());
  EXPECT_TRUE(window.shown->views[1].desk->figures.shown());
  const Frame shown(window.shown->window);
  shown.save("SideBySide-figures.png");
  // The panel (its title and "Computing figures ...", or the figures) over
  // the middle of the right view; the left one as it was.
  EXPECT_LT(changedIn(before, shown, { 0.2, 0.47, 0.3, 0.53 }), 50);
  EXPECT_GT(changedIn(before, shown, { 0.7, 0.47, 0.8, 0.53 }), 2000);

  window.play(keyAt("m", 109, 400));
  EXPECT_TRUE(window.shown->views[0].desk->figures.shown());
  EXPECT_FALSE(window.shown->views[1].desk->figures.shown());
  window.play(hKey);
  EXPECT_FALSE(window.shown->views[0].desk->figures.shown());
}

// x saves the page of the view under the pointer: one page, one line.
TEST(SideBySide, PageOfTheViewUnderThePointer)
{
  Window window(2);
  pexora::test::ConsoleCapture console;
  pexora::playEvents(window.shown->interactor, keyAt("x", 120, 1200));
  for (pexora::Scene& view : window.shown->views)
  {
    view.pageSaver->finishSaving();
  }
  const std::vector<std::string> lines = console.lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("Saved page:", 0), 0u) << lines[0];
}

// Each view names what lies under the pointer in it, and nothing in another
// view: the control volume over barrel D2 in mode 0, from above.
TEST(SideBySide, EachViewNamesItsOwnModels)
{
  Window window(2);
  window.play(tKey);
  for (std::size_t under = 0; under < 2; ++under)
  {
    const pexora::Scene& view = window.shown->views[under];
    const std::size_t d2 = static_cast<std::size_t>(
      std::find_if(view.dataset.models.begin(), view.dataset.models.end(),
        [](const pexora::DatasetModel& model) { return model.name == "D2"; }) -
      view.dataset.models.begin());
    const std::array<int, 2> p = pexora::test::worldToDisplay(view.renderer, view.models.at(d2)->GetCenter());
    for (std::size_t asked = 0; asked < 2; ++asked)
    {
      EXPECT_EQ(window.shown->views[asked].pointerNames->nameAt(p[0], p[1]), asked == under ? "control" : "")
        << "view " << asked << " asked at " << p[0] << ", " << p[1];
    }
  }
}
}
