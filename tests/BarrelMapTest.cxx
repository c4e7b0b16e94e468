// The barrel map on a field of boxes whose figures are known exactly: each
// barrel a 2 x 2 x 2 box, 3 apart in rows of five; the control volume spans
// x 1..4 (a third in C1's column, a third in C2's, a third between), the
// deprived one lies in C1's column and overlaps the control by 0.25.

#include "BarrelMap.h"
#include "BoxVrml.h"
#include "CaseName.h"
#include "DisplayModeTable.h"
#include "FrameCapture.h"
#include "MapColors.h"
#include "MapFigures.h"
#include "ModelTable.h"
#include "OffscreenViewer.h"
#include "PictureSaver.h"
#include "TestPaths.h"

#include <vtkCallbackCommand.h>
#include <vtkPNGReader.h>
#include <vtkImageData.h>
#include <vtkScalarBarActor.h>
#include <vtkScalarsToColors.h>
#include <vtkTextActor.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
using pexora::test::Frame;
using pexora::test::Rgb;

const std::string bKey = pexora::test::key("b", 98);
const std::string tKey = pexora::test::key("t", 116);

using pexora::test::boxVrml;

// The box field in a fresh folder, the working folder while it lives.
class BoxField
{
public:
  explicit BoxField(const std::string& openBarrel = "")
    : Previous(fs::current_path())
    , Path(fs::temp_directory_path() / ("pexora-box-field-" + std::to_string(getpid())))
  {
    fs::remove_all(this->Path);
    fs::create_directories(this->Path / "vrmlData");
    for (std::size_t k = 0; k < pexora::barrelCount(); ++k)
    {
      const double x = 3.0 * static_cast<double>(k % 5);
      const double y = 3.0 * static_cast<double>(k / 5);
      write(pexora::modelTable[k].file, boxVrml({ x, y, 0 }, { x + 2, y + 2, 2 }, openBarrel == pexora::modelTable[k].name));
    }
    write(pexora::modelTable[pexora::controlIndex].file, boxVrml({ 1, 0.5, 0 }, { 4, 1.5, 1 }));
    write(pexora::modelTable[pexora::deprivedIndex].file, boxVrml({ 0.5, 0.5, 0.5 }, { 1.5, 1.5, 2.5 }));
    fs::current_path(this->Path);
  }
  ~BoxField()
  {
    fs::current_path(this->Previous);
    fs::remove_all(this->Path);
  }
  BoxField(const BoxField&) = delete;
  BoxField& operator=(const BoxField&) = delete;

private:
  void write(const std::string& file, const std::string& text) const
  {
    std::ofstream(this->Path / "vrmlData" / file) << text;
  }

  fs::path Previous;
  fs::path Path;
};

// The viewer on the box field, with its figures measured and given to the
// panel (unless told not to), as the work on them does.
struct FieldViewer
{
  explicit FieldViewer(const std::string& openBarrel = "", bool withFigures = true)
    : field(openBarrel)
  {
    if (withFigures)
    {
      const pexora::FiguresWork::Models models = pexora::figuresModels(viewer.scene.dataset, viewer.scene.models);
      viewer.scene.desk->figures.showFigures(
        pexora::measure::measureDataset(models.control, models.deprived, models.barrels));
    }
  }
  BoxField field;
  pexora::test::OffscreenViewer viewer;
};

std::size_t barrelIndex(const std::string& name)
{
  const std::size_t index = pexora::modelIndex(name);
  EXPECT_LT(index, pexora::barrelCount()) << name;
  return index;
}

// The colour most pixels have in a square around a barrel's projected centre:
// the value's and the name's letters take a few of them.
Rgb barrelColorOnScreen(const pexora::Scene& scene, const Frame& frame, const std::string& name, int scale = 1)
{
  const std::array<int, 2> at =
    pexora::test::worldToDisplay(scene.renderer, scene.barrelActors[barrelIndex(name)]->GetCenter());
  std::map<std::array<int, 3>, int> counts;
  const int half = 8 * scale;
  for (int y = at[1] * scale - half; y <= at[1] * scale + half; ++y)
  {
    for (int x = at[0] * scale - half; x <= at[0] * scale + half; ++x)
    {
      const Rgb c = frame.pixel(x, y);
      ++counts[{ static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
        static_cast<int>(std::lround(c.b * 255)) }];
    }
  }
  auto most = counts.begin();
  for (auto it = counts.begin(); it != counts.end(); ++it)
  {
    if (it->second > most->second)
    {
      most = it;
    }
  }
  return { most->first[0] / 255.0, most->first[1] / 255.0, most->first[2] / 255.0 };
}

void expectColor(const Rgb& actual, const std::array<double, 3>& expected, double tolerance, const std::string& what)
{
  EXPECT_NEAR(actual.r, expected[0], tolerance) << what << " red";
  EXPECT_NEAR(actual.g, expected[1], tolerance) << what << " green";
  EXPECT_NEAR(actual.b, expected[2], tolerance) << what << " blue";
}

std::string modeLabel(const pexora::Scene& scene)
{
  return scene.displayModeCycler->modeLabel->GetInput();
}

bool contains(const std::string& text, const std::string& part)
{
  return text.find(part) != std::string::npos;
}

constexpr std::array<double, 3> white = { 1, 1, 1 };

void expectPrinted(const std::string& text, char sign, double value)
{
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text[0], sign) << text;
  EXPECT_NEAR(std::stod(text), value, 0.5) << text;
  EXPECT_EQ(text.size() - text.find('.'), 2u) << text;
}

TEST(BarrelMap, DifferenceMapColoursEachBarrelByItsChange)
{
  FieldViewer field;
  const pexora::Scene& scene = field.viewer.scene;
  field.viewer.play(bKey);
  ASSERT_EQ(scene.desk->map->figure(), 0);
  const Frame frame(scene.window);
  frame.save(std::string(pexora::test::testOutputDir) + "/BarrelMap-difference.png");

  // C1: deprived 100 %, control a third: +66.7 points, the largest change,
  // so the full red end. C2: a third of the control, no deprived: -33.3,
  // half-way to blue. The others hold neither volume: white.
  expectColor(barrelColorOnScreen(scene, frame, "C1"), pexora::divergingHigh, 0.02, "C1");
  const Rgb c2 = barrelColorOnScreen(scene, frame, "C2");
  EXPECT_GT(c2.b - c2.r, 0.1) << "C2 is blue";
  EXPECT_GT(c2.r, pexora::divergingLow[0] + 0.2) << "C2 is a lighter blue than the end";
  EXPECT_LT(c2.r, 0.9) << "C2 is no white";
  for (const char* name : { "C3", "C4", "D1", "D4", "E2", "B3", "GA", "BE" })
  {
    expectColor(barrelColorOnScreen(scene, frame, name), white, 0.02, name);
  }

  // Signed, one decimal; the shares are sampled (see docs/measure.md).
  expectPrinted(scene.desk->map->valueText(barrelIndex("C1"))->GetInput(), '+', 200.0 / 3);
  expectPrinted(scene.desk->map->valueText(barrelIndex("C2"))->GetInput(), '-', -100.0 / 3);
  EXPECT_EQ(std::string(scene.desk->map->valueText(barrelIndex("D1"))->GetInput()), "0.0");

  // Symmetric around 0, so that white is no change.
  vtkScalarBarActor* bar = scene.desk->map->colorBar();
  ASSERT_TRUE(bar->GetVisibility());
  const double* range = bar->GetLookupTable()->GetRange();
  EXPECT_NEAR(range[1], 200.0 / 3, 0.5);
  EXPECT_EQ(range[0], -range[1]);
  // On two lines, to fit above the bar.
  EXPECT_TRUE(contains(bar->GetTitle(), "Deprived minus\ncontrol share")) << bar->GetTitle();
  EXPECT_TRUE(contains(bar->GetTitle(), "% points")) << bar->GetTitle();
}

TEST(BarrelMap, BarrelWithoutAFigureIsGreyWithNAAndTheReason)
{
  FieldViewer field("C3");
  const pexora::Scene& scene = field.viewer.scene;
  // The fourth figure: how much of each barrel lies inside the control
  // volume, which an open barrel has not.
  field.viewer.play(pexora::test::times(4, bKey));
  ASSERT_EQ(scene.desk->map->figure(), 3);
  const Frame frame(scene.window);
  frame.save(std::string(pexora::test::testOutputDir) + "/BarrelMap-inside-control.png");

  expectColor(barrelColorOnScreen(scene, frame, "C3"), pexora::undefinedColor, 0.02, "C3");
  EXPECT_EQ(std::string(scene.desk->map->valueText(barrelIndex("C3"))->GetInput()), "NA");
  const std::string note = scene.desk->map->note()->GetInput();
  EXPECT_TRUE(contains(note, "C3: not closed")) << note;
  // C1 and C2 both have 12.5 % inside the control volume, the most: the full
  // colour; D1 none: white.
  const std::array<double, 3> full = pexora::mapFigures[3].fullColor;
  expectColor(barrelColorOnScreen(scene, frame, "C1"), full, 0.02, "C1");
  expectColor(barrelColorOnScreen(scene, frame, "C2"), full, 0.02, "C2");
  expectColor(barrelColorOnScreen(scene, frame, "D1"), white, 0.02, "D1");
  const double* range = scene.desk->map->colorBar()->GetLookupTable()->GetRange();
  EXPECT_EQ(range[0], 0);
  EXPECT_NEAR(range[1], 12.5, 0.5);
}

struct Start
{
  const char* name;
  std::string before; // keys played before the map
};

PEXORA_CASE_NAMED_BY(Start, name);

class MapKey : public testing::TestWithParam<Start>
{
};

TEST_P(MapKey, StepsThroughTheFiguresThenGivesBackTheViewAndMode)
{
  FieldViewer field;
  pexora::test::OffscreenViewer& viewer = field.viewer;
  const pexora::Scene& scene = viewer.scene;
  viewer.play(GetParam().before);
  const pexora::CameraState camera = pexora::cameraState(scene.renderer);
  const bool top = scene.desk->topView.active();
  const std::string label = modeLabel(scene);
  const int mode = scene.displayModeCycler->modeIndex;
  const Frame before(scene.window);

  for (std::size_t f = 0; f < pexora::mapFigures.size(); ++f)
  {
    SCOPED_TRACE(pexora::mapFigures[f].name);
    EXPECT_TRUE(viewer.play(bKey).empty());
    EXPECT_EQ(scene.desk->map->figure(), static_cast<int>(f));
    EXPECT_TRUE(contains(modeLabel(scene), pexora::mapFigures[f].title)) << modeLabel(scene);
    EXPECT_FALSE(scene.controlActor->GetVisibility());
    EXPECT_FALSE(scene.deprivedActor->GetVisibility());
    EXPECT_FALSE(scene.desk->legend->line(0)->GetVisibility());
    EXPECT_FALSE(scene.desk->legend->line(1)->GetVisibility());
    EXPECT_NEAR(scene.renderer->GetActiveCamera()->GetDirectionOfProjection()[2], -1, 1e-9) << "from above";
    const Frame frame(scene.window);
    // The control volume's own green, lit; the maps' greens are paler or darker.
    EXPECT_EQ(frame.count([](const Rgb& c) { return c.g > 0.5 && c.r < 0.1 && c.b < 0.1; }), 0)
      << "no volume drawn";
  }

  viewer.play(bKey);
  EXPECT_FALSE(scene.desk->map->active());
  EXPECT_EQ(modeLabel(scene), label);
  EXPECT_EQ(scene.displayModeCycler->modeIndex, mode);
  EXPECT_EQ(scene.desk->topView.active(), top);
  const pexora::CameraState after = pexora::cameraState(scene.renderer);
  EXPECT_EQ(after.position, camera.position);
  EXPECT_EQ(after.focalPoint, camera.focalPoint);
  EXPECT_EQ(after.viewUp, camera.viewUp);
  EXPECT_EQ(after.viewAngle, camera.viewAngle);
  EXPECT_EQ(after.clippingRange, camera.clippingRange);
  EXPECT_EQ(scene.controlActor->GetProperty(), scene.controlProperty.Get());
  EXPECT_EQ(scene.deprivedActor->GetProperty(), scene.deprivedProperty.Get());
  EXPECT_FALSE(scene.desk->map->colorBar()->GetVisibility());
  const Frame back(scene.window);
  EXPECT_EQ(back.count(pexora::test::isGreen), before.count(pexora::test::isGreen));
  EXPECT_EQ(back.count(pexora::test::isPink), before.count(pexora::test::isPink));
  EXPECT_EQ(back.count(pexora::test::isRed), before.count(pexora::test::isRed));

  // And b once more is the first map again.
  viewer.play(bKey);
  EXPECT_EQ(scene.desk->map->figure(), 0);
}

INSTANTIATE_TEST_SUITE_P(Starts, MapKey,
  testing::Values(Start{ "StartView", "" },
    Start{ "TopViewInAnotherMode", pexora::test::times(2, pexora::middleClickEvents) + tKey }),
  [](const testing::TestParamInfo<Start>& info) { return info.param.name; });


TEST(BarrelMap, SaysComputingUntilTheFiguresComeThenFillsIn)
{
  FieldViewer field("", false);
  pexora::test::OffscreenViewer& viewer = field.viewer;
  pexora::startFigures(viewer.scene);
  viewer.play(bKey);
  EXPECT_TRUE(contains(viewer.scene.desk->map->note()->GetInput(), "Computing figures")) << viewer.scene.desk->map->note()->GetInput();
  const Frame computing(viewer.scene.window);
  expectColor(barrelColorOnScreen(viewer.scene, computing, "C1"), pexora::undefinedColor, 0.02, "C1 while computing");
  EXPECT_FALSE(viewer.scene.desk->map->colorBar()->GetVisibility());

  ASSERT_TRUE(waitForFigures(viewer));
  // The map drew itself when they came; the loop's X events leave the
  // offscreen buffer undefined, so it is drawn again to be looked at.
  viewer.scene.window->Render();
  const Frame filled(viewer.scene.window);
  expectColor(barrelColorOnScreen(viewer.scene, filled, "C1"), pexora::divergingHigh, 0.02, "C1");
  EXPECT_EQ(std::string(viewer.scene.desk->map->note()->GetInput()), "");
  EXPECT_TRUE(viewer.scene.desk->map->colorBar()->GetVisibility());
}

TEST(BarrelMap, PictureShowsTheMapAsTheWindowDoes)
{
  FieldViewer field;
  pexora::test::OffscreenViewer& viewer = field.viewer;
  viewer.play(bKey);
  const std::vector<std::string> printed = viewer.play(pexora::test::key("F12", 0));
  ASSERT_EQ(printed.size(), 1u);
  const std::string prefix = "Saved picture:";
  ASSERT_EQ(printed[0].rfind(prefix, 0), 0u) << printed[0];
  vtkNew<vtkPNGReader> reader;
  reader->SetFileName(printed[0].substr(prefix.size()).c_str());
  reader->Update();
  int dimensions[3];
  reader->GetOutput()->GetDimensions(dimensions);
  ASSERT_EQ(dimensions[0], 800 * pexora::pictureScale);
  auto pixel = [&](const std::string& name) {
    const std::array<int, 2> at = pexora::test::worldToDisplay(
      viewer.scene.renderer, viewer.scene.barrelActors[barrelIndex(name)]->GetCenter());
    auto* p = static_cast<unsigned char*>(reader->GetOutput()->GetScalarPointer(
      (at[0] + 30) * pexora::pictureScale, at[1] * pexora::pictureScale, 0));
    return Rgb{ p[0] / 255.0, p[1] / 255.0, p[2] / 255.0 };
  };
  // Right of the value, on the barrel.
  expectColor(pixel("C1"), pexora::divergingHigh, 0.02, "C1");
  expectColor(pixel("D2"), white, 0.02, "D2");
  EXPECT_TRUE(viewer.scene.desk->map->active()) << "still the map after the picture";
}
}
