#include "CaseName.h"
#include "FrameCapture.h"
#include "OffscreenViewer.h"
#include "PictureFile.h"

#include <vtkActor.h>
#include <vtkCallbackCommand.h>
#include <vtkImageData.h>
#include <vtkMapper.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkNew.h>
#include <vtkPNGReader.h>
#include <vtkPointData.h>
#include <vtkUnsignedCharArray.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
namespace fs = std::filesystem;
using pexora::test::ConsoleCapture;
using pexora::test::Frame;
using pexora::test::Rgb;

const std::string f12Key = pexora::test::key("F12", 0);
const std::string hKey = pexora::test::key("h", 104);
const std::string mKey = pexora::test::key("m", 109);
const std::string savedPrefix = "Saved picture:";

// A PNG read back, origin at the lower left like Frame.
struct Picture
{
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;
  int components = 0;

  Rgb pixel(int x, int y) const
  {
    const unsigned char* p = &this->pixels[this->components * (y * this->width + x)];
    return { p[0] / 255.0, p[1] / 255.0, p[2] / 255.0 };
  }
  // The mean of a scale x scale block: the picture brought to window size.
  Rgb block(int x, int y, int scale) const
  {
    Rgb sum{ 0, 0, 0 };
    for (int dy = 0; dy < scale; ++dy)
    {
      for (int dx = 0; dx < scale; ++dx)
      {
        const Rgb p = this->pixel(x * scale + dx, y * scale + dy);
        sum.r += p.r;
        sum.g += p.g;
        sum.b += p.b;
      }
    }
    const double n = scale * scale;
    return { sum.r / n, sum.g / n, sum.b / n };
  }
  int count(bool (*test)(const Rgb&)) const
  {
    int n = 0;
    for (int y = 0; y < this->height; ++y)
    {
      for (int x = 0; x < this->width; ++x)
      {
        n += test(this->pixel(x, y)) ? 1 : 0;
      }
    }
    return n;
  }
};

Picture readPng(const fs::path& path)
{
  vtkNew<vtkPNGReader> reader;
  reader->SetFileName(path.c_str());
  reader->Update();
  vtkImageData* image = reader->GetOutput();
  Picture picture;
  int dims[3];
  image->GetDimensions(dims);
  picture.width = dims[0];
  picture.height = dims[1];
  auto* scalars = vtkUnsignedCharArray::SafeDownCast(image->GetPointData()->GetScalars());
  if (scalars)
  {
    picture.components = scalars->GetNumberOfComponents();
    picture.pixels.assign(scalars->GetPointer(0),
      scalars->GetPointer(0) + picture.components * picture.width * picture.height);
  }
  return picture;
}

// Window pixels whose counterpart in the picture, brought down to window
// size, differs clearly, in [x0, x1) x [y0, y1).
double mismatch(const Frame& window, const Picture& picture, int x0, int y0, int x1, int y1)
{
  const int scale = picture.width / window.width();
  int different = 0;
  for (int y = y0; y < y1; ++y)
  {
    for (int x = x0; x < x1; ++x)
    {
      const Rgb a = window.pixel(x, y);
      const Rgb b = picture.block(x, y, scale);
      const double difference =
        std::max({ std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b) });
      different += difference > 0.3 ? 1 : 0;
    }
  }
  return static_cast<double>(different) / ((x1 - x0) * (y1 - y0));
}

bool isInk(const Rgb& c)
{
  return c.r + c.g + c.b < 1.8;
}

// Dark text pixels in [x0, x1) x [y0, y1) of the picture brought down to
// window size, against those of the window: near 1 when the texts are where
// they are in the window, and as large.
double inkRatio(const Frame& window, const Picture& picture, int x0, int y0, int x1, int y1)
{
  const int scale = picture.width / window.width();
  int inPicture = 0;
  for (int y = y0; y < y1; ++y)
  {
    for (int x = x0; x < x1; ++x)
    {
      inPicture += isInk(picture.block(x, y, scale)) ? 1 : 0;
    }
  }
  return static_cast<double>(inPicture) / std::max(1, window.count(isInk, x0, y0, x1, y1));
}

std::string savedPath(const std::vector<std::string>& printed)
{
  for (const std::string& line : printed)
  {
    if (line.rfind(savedPrefix, 0) == 0)
    {
      return line.substr(savedPrefix.size());
    }
  }
  return "";
}

struct FolderCase
{
  const char* name;
  bool picturesFolder;
};

PEXORA_CASE_NAMED_BY(FolderCase, name);

class SavePicture : public testing::TestWithParam<FolderCase>
{
};

TEST_P(SavePicture, F12WritesThreeTimesTheWindowAsTheWindowLooks)
{
  pexora::test::OffscreenViewer viewer;
  // Mode 1, with both volumes and both legend lines.
  viewer.play(pexora::middleClickEvents);
  const fs::path folder =
    GetParam().picturesFolder ? viewer.home.path() / "Pictures" : viewer.home.path();
  fs::create_directories(folder);
  const Frame before(viewer.scene.window);

  const std::vector<std::string> printed = viewer.play(f12Key);
  ASSERT_EQ(printed.size(), 1u);
  const fs::path path = savedPath(printed);
  EXPECT_EQ(path.parent_path(), folder);
  EXPECT_EQ(path.filename().string().rfind("pexora-", 0), 0u) << path;
  EXPECT_EQ(path.extension(), ".png");
  ASSERT_TRUE(fs::is_regular_file(path)) << path;

  const Picture picture = readPng(path);
  ASSERT_EQ(picture.width, 2400);
  ASSERT_EQ(picture.height, 2400);
  EXPECT_GT(picture.count(pexora::test::isPink), 9 * 2000) << "barrels";
  EXPECT_GT(picture.count(pexora::test::isGreen), 9 * 5000) << "control volume";
  EXPECT_GT(picture.count(pexora::test::isRed), 9 * 5000) << "deprived volume";

  // Brought down to window size, the picture is the window: depth-peeled
  // surfaces and the texts where they are in the window, as large.
  EXPECT_LT(mismatch(before, picture, 0, 0, 800, 800), 0.01);
  struct TextBox
  {
    const char* name;
    int box[4];
  };
  const TextBox texts[] = { { "credit", { 80, 40, 500, 110 } },
    { "mode label and legend", { 540, 40, 760, 100 } }, { "help hint", { 0, 770, 100, 800 } } };
  for (const TextBox& text : texts)
  {
    SCOPED_TRACE(text.name);
    EXPECT_GT(before.count(isInk, text.box[0], text.box[1], text.box[2], text.box[3]), 100);
    const double ratio = inkRatio(before, picture, text.box[0], text.box[1], text.box[2], text.box[3]);
    EXPECT_GT(ratio, 0.7);
    EXPECT_LT(ratio, 1.4);
  }

  // The window is as it was.
  const Frame after(viewer.scene.window);
  for (auto test : { pexora::test::isPink, pexora::test::isGreen, pexora::test::isRed,
         pexora::test::isBlack })
  {
    EXPECT_EQ(after.count(test), before.count(test));
  }
}

INSTANTIATE_TEST_SUITE_P(Folders, SavePicture,
  testing::Values(FolderCase{ "IntoPictures", true }, FolderCase{ "IntoHomeWithoutPictures", false }),
  [](const testing::TestParamInfo<FolderCase>& info) { return info.param.name; });

TEST(SavePicture, F12WithTheFiguresPanelOpenShowsItAtThePicturesScale)
{
  pexora::test::OffscreenViewer viewer;
  fs::create_directories(viewer.home.path() / "Pictures");
  viewer.play(mKey);
  ASSERT_TRUE(viewer.scene.desk->figures.shown());
  const Frame before(viewer.scene.window);

  const fs::path path = savedPath(viewer.play(f12Key));
  ASSERT_FALSE(path.empty());
  const Picture picture = readPng(path);
  ASSERT_EQ(picture.width, 2400);
  // The panel in the middle of the window ("Computing figures ..." until the
  // figures come): in the picture where it is in the window, its text as large.
  const int panel[4] = { 310, 378, 490, 422 };
  // Strokes of a font drawn three times as large differ at their edges; a
  // missing panel would leave the volumes' colours, and an unscaled text a
  // third of the ink.
  EXPECT_GT(before.count(isInk, panel[0], panel[1], panel[2], panel[3]), 100);
  EXPECT_LT(mismatch(before, picture, panel[0], panel[1], panel[2], panel[3]), 0.3);
  const double ratio = inkRatio(before, picture, panel[0], panel[1], panel[2], panel[3]);
  EXPECT_GT(ratio, 0.6);
  EXPECT_LT(ratio, 1.7);
}

struct DrawnFrame
{
  bool peeled;
  vtkIdType controlCells;
};

struct Recording
{
  vtkActor* control;
  std::vector<DrawnFrame> frames;
};

TEST(SavePicture, DrawnAsAStillFrameEvenWhileTheCameraMoves)
{
  pexora::test::OffscreenViewer viewer;
  fs::create_directories(viewer.home.path() / "Pictures");
  vtkActor* control = viewer.scene.controlActor;
  const vtkIdType fullCells = control->GetMapper()->GetInput()->GetNumberOfCells();

  // As during a drag: the window asks for the interactor's moving rate.
  vtkRenderWindow* window = viewer.scene.window;
  const double movingRate = viewer.scene.interactor->GetDesiredUpdateRate();
  window->SetDesiredUpdateRate(movingRate);

  Recording recording{ control, {} };
  vtkNew<vtkCallbackCommand> recorder;
  recorder->SetClientData(&recording);
  recorder->SetCallback([](vtkObject* caller, unsigned long, void* clientData, void*) {
    auto* renderer = static_cast<vtkRenderer*>(caller);
    auto* recording = static_cast<Recording*>(clientData);
    recording->frames.push_back({ renderer->GetUseDepthPeeling() != 0,
      recording->control->GetMapper()->GetInput()->GetNumberOfCells() });
  });
  viewer.scene.renderer->AddObserver(vtkCommand::EndEvent, recorder);
  viewer.play(f12Key);
  viewer.scene.renderer->RemoveObserver(recorder);

  // Nine tiles, then the window drawn again as it was asked to.
  ASSERT_GE(recording.frames.size(), 9u);
  for (size_t i = 0; i < 9; ++i)
  {
    SCOPED_TRACE("tile " + std::to_string(i));
    EXPECT_TRUE(recording.frames[i].peeled);
    EXPECT_EQ(recording.frames[i].controlCells, fullCells);
  }
  EXPECT_EQ(window->GetDesiredUpdateRate(), movingRate);
}

TEST(SavePictureNames, TakenNamesAreNeverOverwritten)
{
  pexora::test::OffscreenViewer viewer;
  const fs::path folder = viewer.home.path() / "Pictures";
  fs::create_directories(folder);
  // Every name the next half minute could give, taken.
  const std::time_t now = std::time(nullptr);
  for (std::time_t second = now; second < now + 30; ++second)
  {
    std::ofstream(folder / (pexora::pictureStem(second) + ".png")) << "taken";
  }

  const fs::path path = savedPath(viewer.play(f12Key));
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.filename().string().substr(22), "-1.png") << path;
  EXPECT_EQ(readPng(path).width, 2400);
  for (std::time_t second = now; second < now + 30; ++second)
  {
    std::ifstream taken(folder / (pexora::pictureStem(second) + ".png"));
    std::string content;
    std::getline(taken, content);
    EXPECT_EQ(content, "taken");
  }
}

TEST(SavePictureNames, NumbersCountOnPastTakenOnes)
{
  pexora::test::ScratchHome home;
  for (const char* name : { "shot.png", "shot-1.png" })
  {
    std::ofstream(home.path() / name) << "taken";
  }
  const unsigned char bytes[] = { 1, 2, 3 };
  const pexora::WrittenFile file = pexora::writeNewFile(home.path(), "shot", bytes, 3);
  EXPECT_TRUE(file.problem.empty()) << file.problem;
  EXPECT_EQ(file.path, home.path() / "shot-2.png");
  EXPECT_EQ(fs::file_size(file.path), 3u);
  EXPECT_EQ(fs::file_size(home.path() / "shot.png"), 5u);
}

TEST(SavePictureNames, StemIsTheLocalDateAndTime)
{
  std::tm local{};
  local.tm_year = 2024 - 1900;
  local.tm_mon = 1;
  local.tm_mday = 29;
  local.tm_hour = 7;
  local.tm_min = 5;
  local.tm_sec = 9;
  local.tm_isdst = -1;
  EXPECT_EQ(pexora::pictureStem(std::mktime(&local)), "pexora-20240229-070509");
}

TEST(SavePictureFailure, UnwritableFolderGivesOneErrorLineAndTheViewerGoesOn)
{
  pexora::test::OffscreenViewer viewer;
  const fs::path missing = viewer.home.path() / "gone";
  setenv("HOME", missing.c_str(), 1);

  ConsoleCapture errors(std::cerr);
  const std::vector<std::string> printed = viewer.play(f12Key);
  EXPECT_TRUE(printed.empty());
  const std::vector<std::string> errorLines = errors.lines();
  ASSERT_EQ(errorLines.size(), 1u);
  EXPECT_EQ(errorLines[0].rfind("Cannot save the picture " + missing.string() + "/pexora-", 0), 0u)
    << errorLines[0];
  EXPECT_NE(errorLines[0].find("No such file or directory"), std::string::npos) << errorLines[0];
  EXPECT_FALSE(fs::exists(missing));

  // Still drawing: the help panel shows in the next frame.
  const Frame before(viewer.scene.window);
  viewer.play(hKey);
  const Frame after(viewer.scene.window);
  EXPECT_LT(after.count(pexora::test::isGreen), before.count(pexora::test::isGreen) / 2);
}
}
