// The viewer on the mouse-like field the build writes: 33 barrels, two
// volumes and a context model in OBJ, STL and PLY files with a lab's names,
// in millimetres, described by its pexora.toml. Every file shows, every
// barrel is named under the pointer and has its drawn, named cell in the
// barrel map.

#include "DatasetFile.h"
#include "FrameCapture.h"
#include "OffscreenViewer.h"

#include <vtkActor.h>
#include <vtkMapper.h>
#include <vtkPolyData.h>
#include <vtkRenderWindow.h>
#include <vtkTextActor.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// Written by the build beside the test programs.
constexpr const char* fieldFolder = "mouseField";

// The field's scene, built in the field's folder as the viewer builds it
// when started there.
class FieldViewer
{
public:
  FieldViewer()
    : Previous(fs::current_path())
    , read(pexora::readDataset(fieldFolder))
  {
    if (!this->read.dataset)
    {
      return;
    }
    fs::current_path(this->read.folder);
    this->viewer = std::make_unique<pexora::test::OffscreenViewer>(*this->read.dataset);
  }
  ~FieldViewer() { fs::current_path(this->Previous); }
  FieldViewer(const FieldViewer&) = delete;
  FieldViewer& operator=(const FieldViewer&) = delete;

  std::vector<std::size_t> barrels() const { return pexora::barrelIndices(*this->read.dataset); }

private:
  fs::path Previous;

public:
  pexora::DatasetRead read;
  std::unique_ptr<pexora::test::OffscreenViewer> viewer;
};

TEST(MouseFieldViewer, EveryFileShowsWithOneReadLineEach)
{
  FieldViewer field;
  ASSERT_TRUE(field.read.dataset) << field.read.error;
  const pexora::Dataset& dataset = *field.read.dataset;
  ASSERT_EQ(field.barrels().size(), 33u);
  std::vector<std::string> expected;
  for (const pexora::DatasetModel& model : dataset.models)
  {
    expected.push_back("Read File:" + model.file);
  }
  EXPECT_EQ(field.viewer->loading.lines(), expected);
  const pexora::Scene& scene = field.viewer->scene;
  ASSERT_EQ(scene.models.size(), dataset.models.size());
  for (std::size_t m = 0; m < dataset.models.size(); ++m)
  {
    auto* geometry = vtkPolyData::SafeDownCast(scene.models[m]->GetMapper()->GetInputDataObject(0, 0));
    ASSERT_NE(geometry, nullptr) << dataset.models[m].file;
    EXPECT_GT(geometry->GetNumberOfPolys(), 0) << dataset.models[m].file;
  }
}

// Mode 4 hides both volumes: from above, the barrels are what the pointer
// meets first, the context slab lies under them.
TEST(MouseFieldViewer, EveryBarrelIsNamedUnderThePointerFromAbove)
{
  FieldViewer field;
  ASSERT_TRUE(field.read.dataset) << field.read.error;
  pexora::Scene& scene = field.viewer->scene;
  for (int press = 0; press < 4; ++press)
  {
    scene.displayModeCycler->advance();
  }
  scene.desk->topView.toggle();
  scene.window->Render();
  const pexora::test::Frame frame(scene.window);
  EXPECT_GT(frame.count(pexora::test::isPink), 33 * 20) << "every barrel shows some pink from above";
  for (const std::size_t b : field.barrels())
  {
    const std::array<int, 2> p = pexora::test::worldToDisplay(scene.renderer, scene.models[b]->GetCenter());
    EXPECT_EQ(scene.pointerNames->nameAt(p[0], p[1]), field.read.dataset->models[b].name);
  }
}

TEST(MouseFieldViewer, TheBarrelMapHasANamedCellForEveryBarrel)
{
  FieldViewer field;
  ASSERT_TRUE(field.read.dataset) << field.read.error;
  pexora::Scene& scene = field.viewer->scene;
  scene.desk->map->step();
  scene.window->Render();
  const pexora::test::Frame frame(scene.window);
  const std::vector<std::size_t> barrels = field.barrels();
  for (std::size_t b = 0; b < barrels.size(); ++b)
  {
    const std::string name = field.read.dataset->models[barrels[b]].name;
    // Its cell is drawn where the barrel is: not the white background.
    const std::array<int, 2> p =
      pexora::test::worldToDisplay(scene.renderer, scene.models[barrels[b]]->GetCenter());
    EXPECT_FALSE(pexora::test::isWhite(frame.pixel(p[0], p[1]))) << name;
    vtkTextActor* text = scene.desk->map->nameText(b);
    ASSERT_NE(text, nullptr) << name;
    EXPECT_EQ(std::string(text->GetInput()), name);
    EXPECT_TRUE(text->GetVisibility()) << name;
    EXPECT_EQ(scene.desk->map->outline(b), nullptr) << name << " was read, so it is not drawn as absent";
  }
}
}
