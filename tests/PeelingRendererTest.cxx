/*
 * Draws one still scene twice through the same renderer, first with narrowing on and then off, and
 * compares the two frames and the translucent boxes reported after each render. Before that, each
 * case clicks the middle button a set number of times to bring the scene to the wanted state. Each
 * frame and box is taken right after its own render, before the next one draws over it.
 */
#include "CaseName.h"
#include "FrameCapture.h"
#include "OffscreenViewer.h"
#include "PeelingRenderer.h"

#include <vtkActor.h>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

namespace
{
using pexora::test::Frame;
using pexora::test::Rgb;

// The box is x, y, width, height, with the far edges left out: { 10, 20, 5, 5 } holds x from 10 to
// 14, not 15.
bool inside(const std::array<int, 4>& box, const std::array<int, 2>& pixel)
{
  return pixel[0] >= box[0] && pixel[0] < box[0] + box[2] && pixel[1] >= box[1] &&
    pixel[1] < box[1] + box[3];
}

struct ModeCase
{
  const char* name;
  int mode;
};

PEXORA_CASE_NAMED_BY(ModeCase, name);

class PeelingRendererTest : public testing::TestWithParam<ModeCase>
{
};

// A still frame peeled only inside the translucent props' box is the frame
// peeled over the whole window, pixel for pixel, and the box leaves out part
// of the window while holding every translucent model.
TEST_P(PeelingRendererTest, BoxedPeelingDrawsTheWholeWindowsPicture)
{
  ASSERT_TRUE(std::filesystem::exists("vrmlData")) << "run in the folder of the built viewer";
  pexora::test::OffscreenViewer viewer;
  auto* renderer = pexora::PeelingRenderer::SafeDownCast(viewer.scene.renderer);
  ASSERT_NE(renderer, nullptr) << "the scene's renderer is " << viewer.scene.renderer->GetClassName();
  for (int i = 0; i < GetParam().mode; ++i)
  {
    viewer.play(pexora::middleClickEvents);
  }
  ASSERT_TRUE(renderer->GetUseDepthPeeling());

  renderer->NarrowingOn();
  viewer.scene.window->Render();
  const Frame boxed(viewer.scene.window);
  const std::array<int, 4> box = renderer->lastTranslucentBox();

  renderer->NarrowingOff();
  viewer.scene.window->Render();
  const Frame whole(viewer.scene.window);
  const std::array<int, 4> wholeBox = renderer->lastTranslucentBox();

  EXPECT_EQ(pexora::test::differingPixels(boxed, whole, 1.5), 0);
  EXPECT_EQ(wholeBox, (std::array<int, 4>{ 0, 0, whole.width(), whole.height() }));
  // Strictly smaller, because a box as large as the window would make the comparison of the two
  // pictures pass without any narrowing.
  EXPECT_LT(static_cast<long>(box[2]) * box[3], static_cast<long>(whole.width()) * whole.height())
    << "box " << box[0] << " " << box[1] << " " << box[2] << " " << box[3];
  for (vtkActor* model : viewer.scene.models)
  {
    // Hidden and opaque models may lie outside the box, so they are not held to it.
    if (!model->GetVisibility() || !model->HasTranslucentPolygonalGeometry())
    {
      continue;
    }
    const double* bounds = model->GetBounds();
    const double centre[3] = { 0.5 * (bounds[0] + bounds[1]), 0.5 * (bounds[2] + bounds[3]),
      0.5 * (bounds[4] + bounds[5]) };
    EXPECT_TRUE(inside(box, pexora::test::worldToDisplay(renderer, centre)));
  }
}

INSTANTIATE_TEST_SUITE_P(StillFrames, PeelingRendererTest,
  testing::Values(ModeCase{ "BarrelsOnly", 4 }, ModeCase{ "ControlTransparent", 1 },
    ModeCase{ "DeprivedTransparent", 2 }, ModeCase{ "BothTransparent", 3 }),
  [](const testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });
}
