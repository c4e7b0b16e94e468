/*
 * Plays key presses to an offscreen viewer and checks the help panel both by its state and text
 * and by counting coloured pixels in the frame. The first frame, taken before the panel is up, is
 * the measure for the later ones. The listing tests need no viewer: they build panels directly and
 * search their text for the keys each kind of window should list.
 */
#include "CaseName.h"
#include "FrameCapture.h"
#include "HelpPanel.h"
#include "OffscreenViewer.h"

#include <vtkTextActor.h>

#include <gtest/gtest.h>

#include <string>

namespace
{
using pexora::test::Frame;
using pexora::test::Rgb;

const std::string hKey = pexora::test::key("h", 104);

bool isDark(const Rgb& c)
{
  return c.r < 0.5 && c.g < 0.5 && c.b < 0.5;
}

// The middle of the window, where the panel lies over the barrels and the
// control volume.
constexpr int middle[4] = { 120, 300, 680, 500 };

// 560 by 200, so 112000 pixels; the panel counts as covering it when more than 0.8 of them, 89600,
// are pale.
constexpr int middleArea = (middle[2] - middle[0]) * (middle[3] - middle[1]);

bool isPale(const Rgb& c)
{
  return c.r > 0.85 && c.g > 0.85 && c.b > 0.85;
}

int countInMiddle(const Frame& frame, bool (*test)(const Rgb&))
{
  return frame.count(test, middle[0], middle[1], middle[2], middle[3]);
}

// The "h: help" hint in the upper left corner.
int hintPixels(const Frame& frame)
{
  // Rows count upwards from the bottom, so the top 40 begin at height() - 40.
  return frame.count(isDark, 0, frame.height() - 40, 120, frame.height());
}

TEST(HelpPanel, HShowsThePanelOverTheSceneAndHAgainHidesIt)
{
  pexora::test::OffscreenViewer viewer;
  const Frame before(viewer.scene.window);
  // Without this, the later check for fewer than 100 green pixels would also pass on a scene that
  // had drawn no volume.
  EXPECT_GT(countInMiddle(before, pexora::test::isGreen), 10000) << "the control volume";
  EXPECT_GT(hintPixels(before), 30) << "the hint";

  EXPECT_TRUE(viewer.play(hKey).empty());
  const Frame shown(viewer.scene.window);
  shown.save("HelpPanel-shown.png");
  EXPECT_TRUE(viewer.scene.desk->help.shown());
  // Covered by the panel's nearly opaque white, with its lines of text on it.
  EXPECT_LT(countInMiddle(shown, pexora::test::isGreen), 100);
  EXPECT_GT(countInMiddle(shown, isPale), 0.8 * middleArea) << countInMiddle(before, isPale);
  EXPECT_GT(countInMiddle(shown, pexora::test::isBlack), 3000) << countInMiddle(before, pexora::test::isBlack);
  EXPECT_GT(hintPixels(shown), 30);
  const std::string text = viewer.scene.desk->help.panel()->GetInput();
  for (const char* control : { "left drag", "middle click", "space", "F12", "e or q" })
  {
    EXPECT_NE(text.find(control), std::string::npos) << control;
  }

  viewer.play(hKey);
  const Frame hidden(viewer.scene.window);
  EXPECT_FALSE(viewer.scene.desk->help.shown());
  // Equal counts rather than limits, so even a few pixels left over from the panel fail.
  EXPECT_EQ(countInMiddle(hidden, pexora::test::isGreen), countInMiddle(before, pexora::test::isGreen));
  EXPECT_EQ(countInMiddle(hidden, isPale), countInMiddle(before, isPale));
}

TEST(HelpPanel, OtherKeysLeaveItHidden)
{
  pexora::test::OffscreenViewer viewer;
  viewer.play(pexora::test::key("g", 103));
  EXPECT_FALSE(viewer.scene.desk->help.shown());
  const Frame frame(viewer.scene.window);
  EXPECT_GT(countInMiddle(frame, pexora::test::isGreen), 10000);
}

// The panel lists the keys of its window: a window of several datasets side
// by side (SideBySide.h) has keys of its own and lacks others.
struct ListedCase
{
  const char* effect;
  bool inOne;
  bool inSeveral;
};

PEXORA_CASE_NAMED_BY(ListedCase, effect);

class HelpLists : public testing::TestWithParam<ListedCase>
{
};

TEST_P(HelpLists, TheKeysOfItsWindow)
{
  const ListedCase& row = GetParam();
  pexora::HelpPanel one;
  pexora::HelpPanel several;
  several.listSeveralViews();
  // Matched as a substring, so a phrase must not occur inside another entry: "save the view as a
  // web page" is not found in "save the view under the pointer as a web page".
  EXPECT_EQ(std::string(one.panel()->GetInput()).find(row.effect) != std::string::npos, row.inOne);
  EXPECT_EQ(std::string(several.panel()->GetInput()).find(row.effect) != std::string::npos, row.inSeveral);
}

// No name generator here: the phrases hold spaces and apostrophes, which GoogleTest does not allow
// in test names.
INSTANTIATE_TEST_SUITE_P(Rows, HelpLists,
  testing::Values(ListedCase{ "unlink the views' cameras", false, true },
    ListedCase{ "reset every view's camera", false, true },
    ListedCase{ "reset the camera to show everything", true, false },
    ListedCase{ "figures, on and off", true, false }, ListedCase{ "barrel maps of the figures", true, false },
    ListedCase{ "save the view as a web page", true, false },
    ListedCase{ "names the barrel or volume under it", true, true },
    ListedCase{ "next display mode", true, true }, ListedCase{ "top view; again", true, true },
    ListedCase{ "save the view as a picture", true, true },
    ListedCase{ "figures of the view under the pointer", false, true },
    ListedCase{ "save the view under the pointer as a web page", false, true }));
}
