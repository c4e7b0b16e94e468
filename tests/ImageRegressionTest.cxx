#include "CaseName.h"
#include "ConsoleCapture.h"
#include "EventPlayback.h"
#include "FrameCapture.h"
#include "Scene.h"
#include "TestPaths.h"

#include <vtkImageData.h>
#include <vtkNew.h>
#include <vtkPNGReader.h>
#include <vtkTesting.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace
{
// VTK's own image comparison against reviewed baselines. A failure leaves the
// actual image and the difference image in the folder below.
const std::string outputFolder = std::string(pexora::test::testOutputDir) + "/images";

// Pixels that differ from the baseline by more than a few levels in any
// channel. VTK's comparison forgives differences below about 40 levels per
// pixel, which lets a slightly wrong colour or opacity through.
int changedPixels(const pexora::test::Frame& frame, const std::string& baseline)
{
  vtkNew<vtkPNGReader> reader;
  reader->SetFileName(baseline.c_str());
  reader->Update();
  vtkImageData* expected = reader->GetOutput();
  int dims[3];
  expected->GetDimensions(dims);
  if (dims[0] != frame.width() || dims[1] != frame.height())
  {
    return frame.width() * frame.height();
  }
  constexpr double tolerance = 12 / 255.0;
  int changed = 0;
  for (int y = 0; y < dims[1]; ++y)
  {
    for (int x = 0; x < dims[0]; ++x)
    {
      const auto* want = static_cast<unsigned char*>(expected->GetScalarPointer(x, y, 0));
      const pexora::test::Rgb got = frame.pixel(x, y);
      if (std::abs(got.r - want[0] / 255.0) > tolerance ||
        std::abs(got.g - want[1] / 255.0) > tolerance || std::abs(got.b - want[2] / 255.0) > tolerance)
      {
        ++changed;
      }
    }
  }
  return changed;
}

struct ImageCase
{
  const char* name;
  int middleClicks;
};

PEXORA_CASE_NAMED_BY(ImageCase, name);

class ImageRegression : public testing::TestWithParam<ImageCase>
{
};

TEST_P(ImageRegression, MatchesTheBaseline)
{
  const ImageCase& image = GetParam();
  ASSERT_TRUE(std::filesystem::exists("vrmlData")) << "run in the folder of the built viewer";
  std::filesystem::create_directories(outputFolder);

  pexora::test::ConsoleCapture console;
  pexora::Scene scene = pexora::buildScene(pexora::builtInDataset(), ".");
  scene.window->SetOffScreenRendering(1);
  pexora::showFirstFrame(scene);
  for (int i = 0; i < image.middleClicks; ++i)
  {
    pexora::playEvents(scene.interactor, pexora::middleClickEvents);
  }
  scene.window->Render();

  const std::string baseline = std::string(pexora::test::baselineDir) + "/" + image.name + ".png";
  const pexora::test::Frame frame(scene.window);
  // Text edges may move by a level or two between library builds.
  EXPECT_LT(changedPixels(frame, baseline), 200) << "see " << outputFolder;

  vtkNew<vtkTesting> testing;
  testing->AddArgument("-V");
  testing->AddArgument(baseline.c_str());
  testing->AddArgument("-T");
  testing->AddArgument(outputFolder.c_str());
  testing->SetRenderWindow(scene.window);
  // VTK's default threshold: the baselines come from this same software
  // renderer, so only anti-aliasing noise is allowed.
  EXPECT_EQ(testing->RegressionTest(0.15), vtkTesting::PASSED)
    << "actual and difference images are in " << outputFolder;
}

INSTANTIATE_TEST_SUITE_P(DisplayModes, ImageRegression,
  testing::Values(ImageCase{ "mode-0", 0 }, ImageCase{ "mode-3", 3 }),
  [](const testing::TestParamInfo<ImageCase>& info) {
    std::string name = info.param.name;
    name.erase(name.find('-'), 1);
    return name;
  });
}
