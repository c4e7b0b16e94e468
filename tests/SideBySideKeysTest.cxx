#include "SideBySideWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

// The keys and the pointer in a window of several datasets, over one view
// or all of them.
namespace
{
using namespace pexora::test;

TEST(SideBySideKeys, HelpOverTheWindowListsItsKeys)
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
TEST(SideBySideKeys, FiguresOfTheViewUnderThePointer)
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
TEST(SideBySideKeys, PageOfTheViewUnderThePointer)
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
TEST(SideBySideKeys, EachViewNamesItsOwnModels)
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
