/*
 * Steps an offscreen viewer through its display modes and checks that the legend names just the
 * volumes each mode shows. One table of modes drives both tests: the first compares visibility and
 * coloured pixels with the row, the second expects no name in any mode. Frames are read right
 * after the presses, so a legend that updated late would fail.
 */
#include "CaseName.h"
#include "FrameCapture.h"
#include "OffscreenViewer.h"
#include "ScratchFolder.h"

#include <vtkTextActor.h>

#include <gtest/gtest.h>

#include <string>

namespace
{
using pexora::test::Frame;

const std::string spaceKey = pexora::test::key("space", 32);

// Above the mode label at (550, 50), clear of the volumes from the start camera.
int inLegend(const Frame& frame, bool (*test)(const pexora::test::Rgb&))
{
  return frame.count(test, 545, 60, 660, 100);
}

struct ModeCase
{
  const char* name;
  // Presses since the viewer opened, not since the row before.
  int presses;
  bool control;
  bool deprived;
};

// Rows stay in rising order of presses, as the test only steps forward. The sixth press is back at
// the first mode.
const ModeCase modes[] = {
  { "ControlSolid", 0, true, false },
  { "ControlTransparentDeprivedSolid", 1, true, true },
  { "ControlSolidDeprivedTransparent", 2, true, true },
  { "BothTransparent", 3, true, true },
  { "BarrelMap", 4, false, false },
  { "DeprivedSolid", 5, false, true },
  { "AroundToControlSolid", 6, true, false },
};

void expectLegend(const pexora::test::OffscreenViewer& viewer, const ModeCase& mode)
{
  vtkTextActor* control = viewer.scene.desk->legend->line(0);
  vtkTextActor* deprived = viewer.scene.desk->legend->line(1);
  EXPECT_EQ(std::string(control->GetInput()), "control");
  EXPECT_EQ(std::string(deprived->GetInput()), "deprived");
  EXPECT_EQ(control->GetVisibility() != 0, mode.control);
  EXPECT_EQ(deprived->GetVisibility() != 0, mode.deprived);

  // No render of ours: the presses themselves have drawn the frame.
  const Frame frame(viewer.scene.window);
  if (mode.control)
  {
    EXPECT_GT(inLegend(frame, pexora::test::isGreen), 40);
  }
  else
  {
    // Demanding zero works only while the camera keeps the volumes out of the counted box.
    EXPECT_EQ(inLegend(frame, pexora::test::isGreen), 0);
  }
  if (mode.deprived)
  {
    EXPECT_GT(inLegend(frame, pexora::test::isRed), 40);
  }
  else
  {
    EXPECT_EQ(inLegend(frame, pexora::test::isRed), 0);
  }
}

struct PressCase
{
  const char* name;
  std::string press;
};

PEXORA_CASE_NAMED_BY(PressCase, name);

class Legend : public testing::TestWithParam<PressCase>
{
};

// One viewer steps through the modes; the legend is checked after each press.
TEST_P(Legend, FollowsTheModeAtOnce)
{
  pexora::test::OffscreenViewer viewer;
  int presses = 0;
  for (const ModeCase& mode : modes)
  {
    SCOPED_TRACE(mode.name);
    // Plays just the presses still missing: none for the first row (0 - 0), then one for each.
    viewer.play(pexora::test::times(mode.presses - presses, GetParam().press));
    presses = mode.presses;
    expectLegend(viewer, mode);
  }
}

INSTANTIATE_TEST_SUITE_P(Presses, Legend,
  testing::Values(PressCase{ "MiddleClick", pexora::middleClickEvents },
    PressCase{ "SpaceBar", spaceKey }),
  [](const testing::TestParamInfo<PressCase>& info) { return info.param.name; });

// A volume whose file gave nothing is not named, whatever the mode says.
TEST(LegendWithoutData, NamesNoVolume)
{
  // Declared before the viewer, so it is destroyed after it.
  pexora::test::ScratchFolder emptyFolder;
  pexora::test::OffscreenViewer viewer;
  // Uses only the rows' names and number; each pass checks, then presses once, so the row at index
  // i is seen after i presses.
  for (const ModeCase& mode : modes)
  {
    SCOPED_TRACE(mode.name);
    EXPECT_FALSE(viewer.scene.desk->legend->line(0)->GetVisibility());
    EXPECT_FALSE(viewer.scene.desk->legend->line(1)->GetVisibility());
    const Frame frame(viewer.scene.window);
    EXPECT_EQ(inLegend(frame, pexora::test::isGreen), 0);
    EXPECT_EQ(inLegend(frame, pexora::test::isRed), 0);
    viewer.play(pexora::middleClickEvents);
  }
}
}
