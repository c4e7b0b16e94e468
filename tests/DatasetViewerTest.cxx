// The viewer on a lab's dataset rather than the reference layout: four
// barrels with the lab's names, boxes 200 um wide in files whose unit is
// 100 um (one of them moved into place by its offset), a context model
// beside them and the two volumes under names of their own, or without the
// deprived one.

#include "BoxVrml.h"
#include "CaseName.h"
#include "ConsoleCapture.h"
#include "FrameCapture.h"
#include "OffscreenViewer.h"
#include "SceneDataset.h"

#include <vtkActor.h>
#include <vtkMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkTextActor.h>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
using pexora::DatasetRole;

// One row of the table that the tests both build a lab's dataset from and check the viewer
// against. LabField writes a box file for each row and fills a Dataset to match, LabViewer opens
// an off-screen viewer on it, and the tests compare actors, names, labels and figures with the
// same rows. The field has to exist before its viewer and outlive it, because it owns the folder
// the files lie in and makes it the working folder.
struct FieldModel
{
  const char* name;
  DatasetRole role;
  // The row letter and the arc are 0 for the models that are not barrels.
  char row;
  int arc;
  std::array<double, 3> low; // in the file's units
  std::array<double, 3> high;
  pexora::Colour colour;
  float opacity;
  std::array<double, 3> offset; // um
};

// The order matters: the tests take 0 to 3 as the barrels, 4 as the context model, 5 as the
// control volume and 6 as the deprived one. The deprived volume is last, so leaving it out moves
// no other index. SSp-bfd-D2 has the same box as SSp-bfd-C1 in its file and reaches its place only
// by its offset: 0 to 2 units become 0 to 200 um, then 300 to 500 um in x and y.
const FieldModel fieldModels[] = {
  { "SSp-bfd-C1", DatasetRole::Barrel, 'C', 1, { 0, 0, 0 }, { 2, 2, 2 }, { 0.2f, 0.4f, 1.0f }, 1.0f, {} },
  { "SSp-bfd-C2", DatasetRole::Barrel, 'C', 2, { 3, 0, 0 }, { 5, 2, 2 }, { 1.0f, 0.7f, 0.7f }, 0.6f, {} },
  { "SSp-bfd-D1", DatasetRole::Barrel, 'D', 1, { 0, 3, 0 }, { 2, 5, 2 }, { 1.0f, 0.9f, 0.3f }, 1.0f, {} },
  { "SSp-bfd-D2", DatasetRole::Barrel, 'D', 2, { 0, 0, 0 }, { 2, 2, 2 }, { 0.6f, 0.3f, 0.8f }, 1.0f,
    { 300, 300, 0 } },
  { "pia", DatasetRole::Context, 0, 0, { 7, 0, 0 }, { 9, 5, 1 }, { 0.5f, 0.5f, 0.5f }, 0.8f, {} },
  { "naive", DatasetRole::Control, 0, 0, { 0, 6, 0 }, { 5, 8, 1 }, { 0.0f, 0.8f, 0.2f }, 1.0f, {} },
  { "plucked", DatasetRole::Deprived, 0, 0, { 0, 9, 0 }, { 2, 11, 1 }, { 0.9f, 0.1f, 0.1f }, 0.0f, {} },
};

// The field's files in a fresh folder, the working folder while it lives,
// and its dataset.
class LabField
{
public:
  // The model named by unwritten stays in the dataset but gets no file, while a deprived volume
  // that is left out gets neither an entry nor a file. The folder is named by the process id, so
  // two fields must not live at once in one process: the second would clear the files of the
  // first.
  explicit LabField(bool withDeprived = true, double micrometresPerUnit = 100, const std::string& unwritten = "")
    : Previous(fs::current_path())
    , Path(fs::temp_directory_path() / ("pexora-lab-field-" + std::to_string(getpid())))
  {
    // A folder left by an earlier process with the same id would otherwise add its files to this
    // field.
    fs::remove_all(this->Path);
    fs::create_directories(this->Path / "meshes");
    this->dataset.animal = "mouse-7";
    this->dataset.group = "plucked C row";
    this->dataset.micrometresPerUnit = micrometresPerUnit;
    this->dataset.datasetFile = (this->Path / "pexora.toml").string();
    for (const FieldModel& field : fieldModels)
    {
      if (!withDeprived && field.role == DatasetRole::Deprived)
      {
        continue;
      }
      pexora::DatasetModel model;
      model.name = field.name;
      model.file = std::string("meshes/") + field.name + ".wrl";
      model.role = field.role;
      model.row = field.row;
      model.arc = field.arc;
      model.colour = field.colour;
      model.opacity = field.opacity;
      model.offset = field.offset;
      if (model.name != unwritten)
      {
        std::ofstream(this->Path / model.file) << pexora::test::boxVrml(field.low, field.high);
      }
      this->dataset.models.push_back(model);
    }
    // The models' files are relative paths, such as meshes/pia.wrl, and resolve from here once
    // this is the working folder.
    fs::current_path(this->Path);
  }
  ~LabField()
  {
    // The working folder belongs to the whole process, so it is put back before the field's folder
    // is removed; later tests would otherwise start in a folder that is gone.
    fs::current_path(this->Previous);
    fs::remove_all(this->Path);
  }
  // A copy would remove the folder in its destructor while the other field still uses it.
  LabField(const LabField&) = delete;
  LabField& operator=(const LabField&) = delete;

  pexora::Dataset dataset;

private:
  fs::path Previous;
  fs::path Path;
};

// Members are built in the order they are declared and destroyed in reverse: the field comes
// first, so that its files exist before the viewer is built from the dataset and until the viewer
// is gone.
struct LabViewer
{
  explicit LabViewer(bool withDeprived = true)
    : field(withDeprived)
    , viewer(field.dataset)
  {
  }
  LabField field;
  pexora::test::OffscreenViewer viewer;
};

std::array<double, 3> colorOf(vtkProperty* property)
{
  std::array<double, 3> color;
  property->GetColor(color.data());
  return color;
}

TEST(DatasetViewer, DrawsEachModelInItsFilesColourAndOpacity)
{
  LabViewer lab;
  const pexora::Scene& scene = lab.viewer.scene;
  ASSERT_EQ(scene.models.size(), std::size(fieldModels));
  EXPECT_EQ(scene.barrelActors.size(), 4u);
  EXPECT_EQ(scene.controlActor, scene.models[5]);
  EXPECT_EQ(scene.deprivedActor, scene.models[6]);
  for (std::size_t m = 0; m < std::size(fieldModels); ++m)
  {
    const FieldModel& field = fieldModels[m];
    vtkActor* actor = scene.models[m];
    EXPECT_TRUE(scene.renderer->HasViewProp(actor)) << field.name;
    // The colours widen from float to double and are compared exactly: 0.2f has to arrive as that
    // float's value, not as the double 0.2.
    const std::array<double, 3> expected = { field.colour.red, field.colour.green, field.colour.blue };
    EXPECT_EQ(colorOf(actor->GetProperty()), expected) << field.name;
    EXPECT_DOUBLE_EQ(actor->GetProperty()->GetOpacity(), field.opacity) << field.name;
  }
}

TEST(DatasetViewer, PlacesTheFilesInMicrometresWithTheirOffsets)
{
  LabViewer lab;
  const std::array<std::array<double, 6>, 2> expected = { {
    { 300, 500, 0, 200, 0, 200 }, // SSp-bfd-C2: its file's units times 100
    { 300, 500, 300, 500, 0, 200 }, // SSp-bfd-D2: moved by its offset
  } };
  for (std::size_t b = 0; b < expected.size(); ++b)
  {
    double bounds[6];
    // The index 2 * b + 1 picks models 1 and 3, SSp-bfd-C2 and SSp-bfd-D2. The bounds are those of
    // the mapper's input, so scale and offset must already be in the points and not in a transform
    // of the actor.
    lab.viewer.scene.models[2 * b + 1]->GetMapper()->GetInput()->GetBounds(bounds);
    for (int i = 0; i < 6; ++i)
    {
      EXPECT_NEAR(bounds[i], expected[b][i], 1e-9) << fieldModels[2 * b + 1].name << " bound " << i;
    }
  }
}

TEST(DatasetViewer, WarnsOfABarrelWhoseSizeSaysTheUnitsAreWrong)
{
  pexora::test::ConsoleCapture errors(std::cerr);
  // Millimetres taken for micrometres: 2 um wide barrels.
  LabField field(true, 1.0);
  pexora::test::OffscreenViewer viewer(field.dataset);
  const std::vector<std::string> lines = errors.lines();
  // One line for each of the four barrels; the context model and the two volumes add none, though
  // they are scaled the same way.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Warning: meshes/SSp-bfd-C1.wrl: 2 um across: is `units` right?");
}

struct NameCase
{
  const char* name;
  std::size_t model;
  int modePresses; // the deprived volume is shown from mode 1 on
};

PEXORA_CASE_NAMED_BY(NameCase, name);

// The second value is an index into fieldModels and equally into the scene's models.
const NameCase nameCases[] = {
  { "Barrel", 0, 0 },
  { "BarrelMovedByItsOffset", 3, 0 },
  { "Context", 4, 0 },
  { "Control", 5, 0 },
  { "Deprived", 6, 1 },
};

class NamesUnderThePointer : public testing::TestWithParam<NameCase>
{
};

// From above, where no model hides another.
TEST_P(NamesUnderThePointer, AreTheDatasets)
{
  LabViewer lab;
  pexora::Scene& scene = lab.viewer.scene;
  for (int press = 0; press < GetParam().modePresses; ++press)
  {
    // The deprived volume starts with opacity 0, so its case moves on to mode 1 before the pointer
    // can find it.
    scene.displayModeCycler->advance();
  }
  scene.desk->topView.toggle();
  scene.window->Render();
  // The frame is rendered first so that the projection uses the top view's camera. The boxes do
  // not overlap in x and y, so the pixel at a model's centre belongs to that model alone.
  const std::array<int, 2> p =
    pexora::test::worldToDisplay(scene.renderer, scene.models[GetParam().model]->GetCenter());
  EXPECT_EQ(scene.pointerNames->nameAt(p[0], p[1]), fieldModels[GetParam().model].name);
}

// The case names become part of the test names, where GoogleTest takes no spaces or punctuation;
// hence the run-together words.
INSTANTIATE_TEST_SUITE_P(Models, NamesUnderThePointer, testing::ValuesIn(nameCases),
  [](const testing::TestParamInfo<NameCase>& info) { return info.param.name; });

TEST(DatasetViewer, TheBarrelMapNamesItsCellsAsTheDatasetDoes)
{
  LabViewer lab;
  pexora::Scene& scene = lab.viewer.scene;
  scene.desk->map->step();
  scene.window->Render();
  // The map counts barrels in the dataset's order, so b also finds the barrel's row in
  // fieldModels.
  for (std::size_t b = 0; b < 4; ++b)
  {
    vtkTextActor* name = scene.desk->map->nameText(b);
    EXPECT_EQ(std::string(name->GetInput()), fieldModels[b].name);
    EXPECT_TRUE(name->GetVisibility()) << fieldModels[b].name;
  }
  EXPECT_EQ(scene.models[4]->GetProperty()->GetOpacity(), 0.0) << "the context model is not mapped";
}

TEST(DatasetViewer, TheBarrelMapDrawsABarrelThatWasNotReadAsAnOutlineWhereItsRowAndArcPutIt)
{
  LabField field(true, 100, "SSp-bfd-D2");
  pexora::test::OffscreenViewer viewer(field.dataset);
  pexora::Scene& scene = viewer.scene;
  scene.desk->map->step();
  scene.window->Render();
  for (std::size_t b = 0; b < 3; ++b)
  {
    // Barrels whose files were read have no outline.
    EXPECT_EQ(scene.desk->map->outline(b), nullptr) << fieldModels[b].name;
  }
  vtkActor* outline = scene.desk->map->outline(3);
  ASSERT_TRUE(outline && outline->GetVisibility());
  // C1, C2 and D1 lie 300 um apart by arc and by row: D2 is where the
  // fourth corner is, 200 um wide as they are.
  const double* centre = outline->GetCenter();
  // The centres of C1, C2 and D1 are (100, 100), (400, 100) and (100, 400), so one step along the
  // arc and one along the row from C1 gives (400, 400).
  EXPECT_NEAR(centre[0], 400, 1e-6);
  EXPECT_NEAR(centre[1], 400, 1e-6);
  const double* bounds = outline->GetBounds();
  EXPECT_NEAR(bounds[1] - bounds[0], 200, 1);
  EXPECT_EQ(std::string(scene.desk->map->valueText(3)->GetInput()), "NA");
  EXPECT_EQ(std::string(scene.desk->map->nameText(3)->GetInput()), "SSp-bfd-D2");
  EXPECT_TRUE(scene.desk->map->nameText(3)->GetVisibility());
  scene.desk->map->step();
  // Stepping goes on until the map is no longer active; the limit of five ends the test with a
  // failure, not an endless loop, if the map never closes.
  for (int step = 0; step < 5 && scene.desk->map->active(); ++step)
  {
    scene.desk->map->step();
  }
  EXPECT_FALSE(outline->GetVisibility()) << "the map is left";
}

TEST(DatasetViewer, TitleAndLegendNameTheAnimalAndTheVolumes)
{
  LabViewer lab;
  const pexora::Scene& scene = lab.viewer.scene;
  EXPECT_EQ(std::string(scene.window->GetWindowName()), "Pexora: mouse-7 (plucked C row)");
  pexora::Legend& legend = *scene.desk->legend;
  // Stacked upwards, read from the top in the dataset's order.
  EXPECT_EQ(std::string(legend.line(0)->GetInput()), "plucked");
  EXPECT_EQ(std::string(legend.line(1)->GetInput()), "naive");
  EXPECT_EQ(std::string(legend.line(2)->GetInput()), "mouse-7, plucked C row");
  EXPECT_TRUE(legend.line(2)->GetVisibility());
  // The mode's label has the control volume's own name in place of the word control.
  EXPECT_EQ(std::string(scene.displayModeCycler->modeLabel->GetInput()), "0: naive solid");
}

TEST(DatasetViewer, WithoutADeprivedVolumeTheModesCycleAndItsFiguresAreNA)
{
  LabViewer lab(false);
  pexora::Scene& scene = lab.viewer.scene;
  ASSERT_EQ(scene.models.size(), std::size(fieldModels) - 1);
  EXPECT_FALSE(scene.renderer->HasViewProp(scene.deprivedActor));
  // The labels start at mode 1 because the loop advances before it reads, and the sixth advance
  // wraps round to mode 0. The word deprived stays in them, as no volume gives it another name.
  const char* labels[] = { "1: naive transparent, deprived solid", "2: naive solid, deprived transparent",
    "3 naive transparent, deprived transparent", "4 barrel map", "5 deprived solid", "0: naive solid" };
  const double controlOpacity[] = { 0.5, 1.0, 0.5, 0.0, 0.0, 1.0 };
  for (std::size_t mode = 0; mode < std::size(labels); ++mode)
  {
    scene.displayModeCycler->advance();
    scene.window->Render();
    EXPECT_EQ(std::string(scene.displayModeCycler->modeLabel->GetInput()), labels[mode]);
    EXPECT_DOUBLE_EQ(scene.controlActor->GetProperty()->GetOpacity(), controlOpacity[mode]) << labels[mode];
  }

  const pexora::FiguresWork::Models models = pexora::figuresModels(scene.dataset, scene.models);
  // The figures are measured here and handed straight to the panel, so its text can be read on the
  // next line.
  scene.desk->figures.showFigures(
    pexora::measure::measureDataset(models.control, models.deprived, models.barrels));
  const std::string text = scene.desk->figures.panel()->GetInput();
  EXPECT_NE(text.find("deprived  NA: the dataset has no deprived volume"), std::string::npos) << text;
  EXPECT_NE(text.find("deprived vs naive"), std::string::npos) << text;
  EXPECT_NE(text.find("SSp-bfd-D2"), std::string::npos) << text;
}

TEST(VolumeNames, TheBuiltInNamesGiveTheLabelsAsTheyAre)
{
  const pexora::VolumeNames names = pexora::volumeNames(pexora::builtInDataset());
  for (const pexora::DisplayMode& mode : pexora::displayModes)
  {
    // The labels are written with the words control and deprived, which are also the built-in
    // names, so replacing them must change nothing.
    EXPECT_EQ(pexora::withVolumeNames(mode.label, names), mode.label);
  }
  EXPECT_EQ(pexora::windowTitle(pexora::builtInDataset()), "Pexora");
  // Only whole words are replaced: controls keeps its text although it begins with control.
  EXPECT_EQ(pexora::withVolumeNames("control, deprived; controls", { "ipsi", "contra" }), "ipsi, contra; controls");
}
}
