#include "ConsoleCapture.h"
#include "DirectBufferMapper.h"
#include "EventPlayback.h"
#include "FrameCapture.h"
#include "Scene.h"
#include "TestPaths.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkMapper.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>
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
    this->scene = pexora::buildScene(pexora::builtInDataset(), ".");
    this->fullTriangles = drawnTriangles(this->scene.controlActor);
    this->scene.window->SetOffScreenRendering(1);
    pexora::showFirstFrame(this->scene);
    // The viewer takes the copies as they come; these drags need them there.
    this->scene.levelOfDetail->prepare();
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
  fs::copy_file(std::string(pexora::test::testDataDir) + "/damaged/empty_faces.wrl",
    folder / "vrmlData" / "BarrelC1.vrml");
  fs::current_path(folder);

  {
    ConsoleCapture out(std::cout);
    ConsoleCapture err(std::cerr);
    pexora::Scene scene = pexora::buildScene(pexora::builtInDataset(), ".");
    scene.window->SetOffScreenRendering(1);
    pexora::showFirstFrame(scene);
    scene.levelOfDetail->prepare();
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

// A strip of `triangles` triangles.
vtkSmartPointer<vtkPolyData> strip(int triangles)
{
  vtkNew<vtkPoints> points;
  vtkNew<vtkCellArray> cells;
  for (int i = 0; i < triangles + 2; ++i)
  {
    points->InsertNextPoint(i / 2, i % 2, 0);
  }
  for (vtkIdType i = 0; i < triangles; ++i)
  {
    const vtkIdType corners[3] = { i, i + 1, i + 2 };
    cells->InsertNextCell(3, corners);
  }
  vtkNew<vtkPolyData> strip;
  strip->SetPoints(points);
  strip->SetPolys(cells);
  return strip;
}

// One model of `triangles` triangles under a level of detail whose copy of
// 10 triangles is there once `ready` says so, in a window of its own.
class OneModel
{
public:
  explicit OneModel(vtkIdType triangles)
  {
    this->fullMapper->SetInputData(strip(triangles));
    this->model->SetMapper(this->fullMapper);
    this->renderer->AddActor(this->model);
    this->window->SetOffScreenRendering(1);
    this->window->AddRenderer(this->renderer);
    this->interactor->SetRenderWindow(this->window);
    this->levelOfDetail->watch(
      this->model, [this] { ++this->asked; return strip(10); }, [this] { return this->ready; });
    this->renderer->AddObserver(vtkCommand::StartEvent, this->levelOfDetail);
  }

  void render(bool moving)
  {
    this->window->SetDesiredUpdateRate(moving ? this->interactor->GetDesiredUpdateRate()
                                              : this->interactor->GetStillUpdateRate());
    this->window->Render();
  }

  vtkPolyData* drawn() { return vtkPolyData::SafeDownCast(this->model->GetMapper()->GetInput()); }

  vtkNew<vtkPolyDataMapper> fullMapper;
  vtkNew<vtkActor> model;
  vtkNew<vtkRenderer> renderer;
  vtkNew<vtkRenderWindow> window;
  vtkNew<vtkRenderWindowInteractor> interactor;
  vtkNew<pexora::LevelOfDetail> levelOfDetail;
  bool ready = false;
  int asked = 0;
};

// Until a model's decimated copy is there, moving frames draw it in full
// rather than wait for it; the copy is taken for the first moving frame
// after it came.
TEST(CoarseCopy, MovingFramesDrawInFullUntilItIsThere)
{
  OneModel scene(1000);
  scene.render(true);
  EXPECT_EQ(scene.asked, 0) << "not there yet: not asked for";
  EXPECT_EQ(scene.drawn()->GetNumberOfPolys(), 1000);
  EXPECT_FALSE(scene.levelOfDetail->poll());

  scene.ready = true;
  scene.render(true);
  EXPECT_EQ(scene.asked, 1);
  EXPECT_EQ(scene.drawn()->GetNumberOfPolys(), 10);
  EXPECT_TRUE(scene.levelOfDetail->poll()) << "every copy is in";

  scene.render(false);
  EXPECT_EQ(scene.drawn()->GetNumberOfPolys(), 1000) << "still frames are drawn in full";
  EXPECT_EQ(scene.asked, 1) << "asked once";
}

// A model too large to keep a moving frame light is drawn as the outline of
// its bounding box until its copy is there.
TEST(CoarseCopy, ALargeModelIsItsBoxUntilItIsThere)
{
  const vtkIdType triangles = pexora::LevelOfDetail::largestInFull + 1;
  OneModel scene(triangles);
  scene.render(true);
  EXPECT_EQ(scene.drawn()->GetNumberOfPolys(), 0);
  EXPECT_EQ(scene.drawn()->GetNumberOfLines(), 12) << "the edges of a box";
  double box[6];
  scene.drawn()->GetBounds(box);
  double full[6];
  scene.fullMapper->GetInput()->GetBounds(full);
  for (int i = 0; i < 6; ++i)
  {
    EXPECT_EQ(box[i], full[i]);
  }

  scene.ready = true;
  scene.render(true);
  EXPECT_EQ(scene.drawn()->GetNumberOfPolys(), 10);
  scene.render(false);
  EXPECT_EQ(scene.drawn()->GetNumberOfPolys(), triangles);
}

// Notes what each frame drew of a model, at the frame's end before the level
// of detail (observing at a lower priority) puts its full mapper back.
class DrawnAtEnd : public vtkCommand
{
public:
  static DrawnAtEnd* New() { return new DrawnAtEnd; }
  void Execute(vtkObject*, unsigned long, void*) override
  {
    this->drawn.push_back(vtkPolyData::SafeDownCast(this->model->GetMapper()->GetInput()));
  }
  vtkActor* model = nullptr;
  std::vector<vtkPolyData*> drawn;
};

// With the full detail staged, a model too large for a light frame is drawn
// as its box in still frames too until its buffers are built, which takes
// steps between frames; then still frames draw it in full. Between frames
// its actor holds its full mapper, whatever the frame drew.
TEST(StagedFullDetail, ALargeModelIsItsBoxUntilItsBuffersAreBuilt)
{
  const vtkIdType triangles = pexora::LevelOfDetail::largestInFull + 1;
  vtkNew<pexora::DirectBufferMapper> full;
  full->SetInputData(strip(triangles));
  vtkNew<vtkActor> model;
  model->SetMapper(full);
  vtkNew<vtkRenderer> renderer;
  renderer->AddActor(model);
  vtkNew<vtkRenderWindow> window;
  window->SetOffScreenRendering(1);
  window->AddRenderer(renderer);
  vtkNew<vtkRenderWindowInteractor> interactor;
  interactor->SetRenderWindow(window);
  window->SetDesiredUpdateRate(interactor->GetStillUpdateRate());
  vtkNew<pexora::LevelOfDetail> levelOfDetail;
  levelOfDetail->watch(model, [] { return vtkSmartPointer<vtkPolyData>(); }, [] { return false; });
  renderer->AddObserver(vtkCommand::StartEvent, levelOfDetail);
  renderer->AddObserver(vtkCommand::EndEvent, levelOfDetail);
  vtkNew<DrawnAtEnd> frames;
  frames->model = model;
  renderer->AddObserver(vtkCommand::EndEvent, frames, 1.0);

  levelOfDetail->stageFullDetail();
  EXPECT_TRUE(levelOfDetail->waitsForFullDetail(model));
  EXPECT_FALSE(levelOfDetail->buildNextFullDetail()) << "nothing is built before the first frame";

  window->Render();
  ASSERT_EQ(frames->drawn.size(), 1u);
  EXPECT_EQ(frames->drawn[0]->GetNumberOfPolys(), 0);
  EXPECT_EQ(frames->drawn[0]->GetNumberOfLines(), 12) << "the edges of its box, in a still frame";
  EXPECT_EQ(model->GetMapper(), full.Get()) << "its full mapper between frames";

  int steps = 0;
  while (levelOfDetail->buildNextFullDetail())
  {
    ++steps;
  }
  EXPECT_EQ(steps, 2) << "fewer ids than a slice: the normals, then the rest";
  EXPECT_FALSE(levelOfDetail->waitsForFullDetail(model));
  EXPECT_TRUE(full->uploaded());

  window->Render();
  ASSERT_EQ(frames->drawn.size(), 2u);
  EXPECT_EQ(frames->drawn[1]->GetNumberOfPolys(), triangles) << "then the full detail";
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
