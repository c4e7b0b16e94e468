#include "ConsoleCapture.h"
#include "EventPlayback.h"
#include "FrameCapture.h"
#include "Scene.h"

#include <vtkMapper.h>
#include <vtkPolyData.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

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

// A model whose faces were partly empty (the kind that once crashed the
// decimation in the viewer) is shown without them and turns like the rest.
TEST(DamagedModel, IsShownWithoutItsEmptyFacesAndTurns)
{
  namespace fs = std::filesystem;
  const fs::path data = fs::absolute("vrmlData");
  ASSERT_TRUE(fs::exists(data)) << "run in the folder of the built viewer";
  const fs::path home = fs::current_path();
  const fs::path folder = fs::temp_directory_path() / ("pexora-empty-faces-" + std::to_string(getpid()));
  fs::create_directories(folder / "vrmlData");
  for (const auto& entry : fs::directory_iterator(data))
  {
    fs::create_symlink(entry.path(), folder / "vrmlData" / entry.path().filename());
  }
  fs::remove(folder / "vrmlData" / "BarrelC1.vrml");
  fs::copy_file(std::string(PEXORA_TEST_DATA_DIR) + "/damaged/empty_faces.wrl",
    folder / "vrmlData" / "BarrelC1.vrml");
  fs::current_path(folder);

  {
    ConsoleCapture out(std::cout);
    ConsoleCapture err(std::cerr);
    pexora::Scene scene = pexora::buildScene();
    scene.window->SetOffScreenRendering(1);
    pexora::showFirstFrame(scene);
    EXPECT_EQ(drawnTriangles(scene.barrelActors[0]), 2);
    EXPECT_EQ(err.lines(),
      std::vector<std::string>{ "Showing vrmlData/BarrelC1.vrml without 4 damaged faces" });

    pexora::playEvents(scene.interactor, dragStart);
    EXPECT_FALSE(scene.renderer->GetLastRenderingUsedDepthPeeling()) << "a moving frame";
    EXPECT_LT(drawnTriangles(scene.controlActor), 100000);
    pexora::test::Frame moving(scene.window);
    EXPECT_GT(moving.count(pexora::test::isPink), 2000);
    pexora::playEvents(scene.interactor, dragEnd);
    EXPECT_TRUE(scene.renderer->GetLastRenderingUsedDepthPeeling());
  }
  fs::current_path(home);
  fs::remove_all(folder);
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
