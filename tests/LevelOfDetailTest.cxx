#include "ConsoleCapture.h"
#include "EventPlayback.h"
#include "FrameCapture.h"
#include "Scene.h"

#include <vtkMapper.h>
#include <vtkPolyData.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
using pexora::test::ConsoleCapture;

const char* const dragStart = "LeftButtonPressEvent 400 400 0 0 0 0\n"
                              "MouseMoveEvent 420 400 0 0 0 0\n"
                              "MouseMoveEvent 440 410 0 0 0 0\n";
const char* const dragEnd = "LeftButtonReleaseEvent 440 410 0 0 0 0\n";

vtkIdType drawnTriangles(vtkActor* actor)
{
  return vtkPolyData::SafeDownCast(actor->GetMapper()->GetInput())->GetNumberOfPolys();
}

class Drag : public testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(std::filesystem::exists("vrmlData")) << "run in the folder of the built viewer";
    this->scene = pexora::buildScene();
    this->fullTriangles = drawnTriangles(this->scene.controlActor);
    this->scene.window->SetOffScreenRendering(1);
    pexora::showFirstFrame(this->scene);
  }

  ConsoleCapture console;
  pexora::Scene scene;
  vtkIdType fullTriangles = 0;
};

// While the left button turns the camera the frames are light; the frame
// after the release is full resolution and in depth order again.
TEST_F(Drag, MovingFramesAreDecimatedAndStillFramesFull)
{
  EXPECT_TRUE(this->scene.renderer->GetLastRenderingUsedDepthPeeling());
  EXPECT_EQ(drawnTriangles(this->scene.controlActor), this->fullTriangles);

  pexora::playEvents(this->scene.interactor, dragStart);
  EXPECT_FALSE(this->scene.renderer->GetLastRenderingUsedDepthPeeling());
  EXPECT_LT(drawnTriangles(this->scene.controlActor), this->fullTriangles / 5);
  pexora::test::Frame moving(this->scene.window);
  moving.save("LevelOfDetail-moving.png");
  EXPECT_GT(moving.count(pexora::test::isGreen), 5000) << "the decimated volume is drawn";
  EXPECT_GT(moving.count(pexora::test::isPink), 2000) << "the decimated barrels are drawn";

  pexora::playEvents(this->scene.interactor, dragEnd);
  EXPECT_TRUE(this->scene.renderer->GetLastRenderingUsedDepthPeeling());
  EXPECT_EQ(drawnTriangles(this->scene.controlActor), this->fullTriangles);
}

// A volume at opacity 0 is left out of the frame altogether.
TEST_F(Drag, InvisibleVolumeIsNotDrawn)
{
  EXPECT_FALSE(this->scene.deprivedActor->GetVisibility());
  EXPECT_TRUE(this->scene.controlActor->GetVisibility());
  this->scene.displayModeCycler->advance();
  this->scene.window->Render();
  EXPECT_TRUE(this->scene.deprivedActor->GetVisibility());
}
}
