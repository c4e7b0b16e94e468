// How far reading has come: the loader's counts and the window's progress
// line, and a window that answers while a file is read. One program of about
// 600 lines: its cases share the slow-reading hook of the workers below.
#include "CaseName.h"
#include "ConsoleCapture.h"
#include "DatasetFolder.h"
#include "FrameCapture.h"
#include "LargeFaceSet.h"
#include "LoadingProgress.h"
#include "ModelLoader.h"
#include "OffscreenViewer.h"
#include "Scene.h"
#include "ScratchFolder.h"
#include "TestPaths.h"
#include "WindowInput.h"
#include "Worker.h"

#include <vtkCallbackCommand.h>
#include <vtkNew.h>
#include <vtkPolyData.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkPropCollection.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkRendererCollection.h>
#include <vtkTextActor.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using pexora::LoadProgress;
using pexora::test::Frame;
using Clock = std::chrono::steady_clock;

// What the workers' slow reading waits for: read in the worker, set here.
std::string gateFile;
std::string slowFile;

// In the worker, before each file: the slow file waits until the gate file
// exists (at most ten seconds), every other file takes a fifth of a second
// when there is no gate.
void readSlowly(const std::string& file)
{
  if (!gateFile.empty())
  {
    if (file.find(slowFile) == std::string::npos)
    {
      return;
    }
    for (int i = 0; i < 1000 && !fs::exists(gateFile); ++i)
    {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

// Sets the workers' hook while it lives.
class SlowReading
{
public:
  explicit SlowReading(std::string gate = {}, std::string file = {})
  {
    gateFile = std::move(gate);
    slowFile = std::move(file);
    pexora::beforeReadingFile = readSlowly;
  }
  ~SlowReading()
  {
    pexora::beforeReadingFile = nullptr;
    gateFile.clear();
    slowFile.clear();
  }
  SlowReading(const SlowReading&) = delete;
  SlowReading& operator=(const SlowReading&) = delete;
};

// Where the progress line is drawn: below the mode label, at the lower right.
constexpr int lineBox[4] = { 550, 26, 800, 46 };

int darkPixelsInLineBox(const Frame& frame)
{
  const auto isDark = [](const pexora::test::Rgb& c) { return c.r < 0.6 && c.g < 0.6 && c.b < 0.6; };
  return frame.count(isDark, lineBox[0], lineBox[1], lineBox[2], lineBox[3]);
}

// The texts of the progress lines in a renderer: 2D texts that say "reading".
std::vector<std::string> progressLines(vtkRenderer* renderer)
{
  std::vector<std::string> lines;
  vtkPropCollection* props = renderer->GetViewProps();
  props->InitTraversal();
  while (vtkProp* prop = props->GetNextProp())
  {
    auto* text = vtkTextActor::SafeDownCast(prop);
    if (text && text->GetInput() && std::string(text->GetInput()).rfind("reading ", 0) == 0)
    {
      lines.push_back(text->GetInput());
    }
  }
  return lines;
}

struct TextCase
{
  LoadProgress progress;
  const char* text;
};

const TextCase textCases[] = {
  { { 0, 21, 0, 260000000 }, "reading 0 of 21 files, 0 of 260 MB" },
  { { 19, 21, 210400000, 260000000 }, "reading 19 of 21 files, 210 of 260 MB" },
  { { 20, 21, 339600000, 340000000 }, "reading 20 of 21 files, 340 of 340 MB" },
  { { 3, 21, 1234567, 8765432 }, "reading 3 of 21 files, 1.2 of 8.8 MB" },
  { { 1, 2, 0, 0 }, "reading 1 of 2 files, 0.0 of 0.0 MB" },
};

PEXORA_CASE_NAMED_BY(TextCase, text);

class ProgressText : public testing::TestWithParam<TextCase>
{
};

TEST_P(ProgressText, SaysFilesAndMegabytes)
{
  EXPECT_EQ(pexora::progressText(GetParam().progress), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Counts, ProgressText, testing::ValuesIn(textCases));

// The line alone, in a window like the early frame's: nothing before the
// window has been up for half a second, then a frame per report, and no
// frame for a report with every file in.
TEST(LoadingProgress, ShowsReportsOnlyAfterHalfASecond)
{
  pexora::test::ScratchHome home;
  vtkNew<vtkRenderer> renderer;
  renderer->SetBackground(1, 1, 1);
  vtkNew<vtkRenderWindow> window;
  window->SetOffScreenRendering(1);
  window->SetSize(800, 800);
  window->AddRenderer(renderer);
  window->Render();

  int frames = 0;
  auto progress = std::make_unique<pexora::LoadingProgress>(renderer, window);
  progress->frameShown = [&frames](vtkRenderWindow*) { ++frames; };
  progress->show({ 2, 21, 3000000, 45000000 });
  EXPECT_EQ(frames, 0) << "the window has only just opened";
  EXPECT_TRUE(progressLines(renderer).empty());

  std::this_thread::sleep_for(pexora::LoadingProgress::delay);
  progress->show({ 5, 21, 7000000, 45000000 });
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(progressLines(renderer), std::vector<std::string>{ "reading 5 of 21 files, 7 of 45 MB" });
  EXPECT_GT(darkPixelsInLineBox(Frame(window)), 40);

  progress->show({ 21, 21, 45000000, 45000000 });
  EXPECT_EQ(frames, 1) << "the scene's first frame follows at once";
  progress.reset();
  EXPECT_TRUE(progressLines(renderer).empty());
}

// Six small models, some of them read into the cache before, some missing.
struct LoaderCase
{
  const char* name;
  int cached;  // of the first models, read into the cache before
  int missing; // of the last models, deleted before
  // Reports at least, at 50 ms while the slow reading takes 200 ms a file:
  // the loader keeps its pace while a file is read.
  size_t reports;
};

PEXORA_CASE_NAMED_BY(LoaderCase, name);

const LoaderCase loaderCases[] = {
  { "cold", 0, 0, 6 },
  { "half_cached", 3, 0, 4 },
  { "some_missing", 0, 2, 4 },
  { "all_cached", 6, 0, 0 },
  { "all_missing", 0, 6, 0 },
};

class LoaderProgress : public testing::TestWithParam<LoaderCase>
{
protected:
  void SetUp() override
  {
    this->folder = fs::temp_directory_path() / ("pexora-progress-" + std::to_string(getpid()));
    fs::create_directories(this->folder / "models");
    this->cache = (this->folder / "cache").string();
    std::ifstream in(std::string(pexora::test::testDataDir) + "/one_shape.wrl");
    const std::string text(std::istreambuf_iterator<char>(in), {});
    for (int i = 0; i < 6; ++i)
    {
      // Different sizes, so that the bytes tell which files are in.
      this->models.push_back((this->folder / "models" / ("m" + std::to_string(i) + ".wrl")).string());
      std::ofstream(this->models.back()) << text << std::string(1000 * (i + 1), '#') << "\n";
    }
  }
  void TearDown() override { fs::remove_all(this->folder); }

  fs::path folder;
  std::string cache;
  std::vector<std::string> models;
};

TEST_P(LoaderProgress, ReportsMonotoneCountsAndBytesUpToTheTotal)
{
  const LoaderCase& c = GetParam();
  {
    const std::vector<std::string> before(this->models.begin(), this->models.begin() + c.cached);
    pexora::ModelLoader warming(before, {}, 2, this->cache);
    for (const std::string& model : before)
    {
      ASSERT_TRUE(warming.take(model).geometry) << model;
      warming.takeCoarse(model);
    }
  }
  std::uintmax_t totalBytes = 0;
  std::uintmax_t cachedBytes = 0;
  for (int i = 0; i < 6; ++i)
  {
    if (i >= 6 - c.missing)
    {
      fs::remove(this->models[i]);
      continue;
    }
    totalBytes += fs::file_size(this->models[i]);
    cachedBytes += i < c.cached ? fs::file_size(this->models[i]) : 0;
  }

  SlowReading slow;
  pexora::ModelLoader loader(this->models, {}, 2, this->cache);
  const LoadProgress atStart = loader.progress();
  EXPECT_EQ(atStart.filesDone, static_cast<size_t>(c.cached + c.missing))
    << "cached and missing files are in at once";
  EXPECT_EQ(atStart.bytesDone, cachedBytes);

  std::vector<LoadProgress> reports;
  std::vector<Clock::time_point> times;
  loader.reportProgress(
    [&](const LoadProgress& progress) {
      reports.push_back(progress);
      times.push_back(Clock::now());
    },
    std::chrono::milliseconds(50));
  for (const std::string& model : this->models)
  {
    loader.take(model);
  }

  if (c.reports == 0)
  {
    EXPECT_TRUE(reports.empty()) << "nothing was waited for";
    return;
  }
  ASSERT_GE(reports.size(), c.reports) << "files at a fifth of a second each, on two workers";
  for (size_t i = 0; i < reports.size(); ++i)
  {
    SCOPED_TRACE("report " + std::to_string(i));
    EXPECT_EQ(reports[i].filesTotal, 6u);
    EXPECT_EQ(reports[i].bytesTotal, totalBytes);
    EXPECT_GE(reports[i].filesDone, static_cast<size_t>(c.cached + c.missing));
    EXPECT_GE(reports[i].bytesDone, cachedBytes);
    if (i > 0)
    {
      EXPECT_GE(reports[i].filesDone, reports[i - 1].filesDone);
      EXPECT_GE(reports[i].bytesDone, reports[i - 1].bytesDone);
    }
    if (i > 0 && i + 1 < reports.size())
    {
      using Milliseconds = std::chrono::duration<double, std::milli>;
      EXPECT_GE(Milliseconds(times[i] - times[i - 1]).count(), 50.0) << "at most every 50 ms";
    }
  }
  EXPECT_LT(reports.front().filesDone, 6u);
  EXPECT_EQ(reports.back().filesDone, 6u) << "the last report has every file in";
  EXPECT_EQ(reports.back().bytesDone, totalBytes);
}

INSTANTIATE_TEST_SUITE_P(Models, LoaderProgress, testing::ValuesIn(loaderCases),
  [](const testing::TestParamInfo<LoaderCase>& info) { return std::string(info.param.name); });

// One large file read by one worker, with reports every 5 ms while it is
// read, as the window's line gets them every 250 ms.
struct LargeFileCase
{
  const char* name;
  std::size_t bytes;
  bool crashingTail; // VTK's importer crashes on its last shape, which the plain reader refuses
  bool countedWhileRead;
  vtkIdType points;
};

PEXORA_CASE_NAMED_BY(LargeFileCase, name);

const LargeFileCase largeFileCases[] = {
  { "large", 26000000, false, true, 371600 },
  // The plain reader gives up near the end, the importer crashes there, and
  // a new worker reads a rewrite, whose last shape is one triangle.
  { "large_crashing_its_worker", 26000000, true, true, 3 },
  // Like the reference volumes: read in a fraction of a second, it counts
  // whole once it is in.
  { "medium", 12000000, false, false, 171600 },
};

class LargeFileProgress : public testing::TestWithParam<LargeFileCase>
{
protected:
  void SetUp() override
  {
    this->file = fs::temp_directory_path() / ("pexora-large-" + std::to_string(getpid()) + ".wrl");
    std::ofstream(this->file, std::ios::binary)
      << pexora::test::largeFaceSet(GetParam().bytes, GetParam().crashingTail);
  }
  void TearDown() override { fs::remove(this->file); }

  fs::path file;
};

TEST_P(LargeFileProgress, BytesRiseWhileItIsReadAndEndAtItsSize)
{
  const LargeFileCase& c = GetParam();
  const std::uintmax_t size = fs::file_size(this->file);
  ASSERT_GE(size, c.bytes);
  pexora::ModelLoader loader({ this->file.string() }, {}, 1, std::string());
  std::vector<LoadProgress> reports;
  loader.reportProgress(
    [&](const LoadProgress& progress) { reports.push_back(progress); }, std::chrono::milliseconds(5));
  const pexora::ModelLoader::Result result = loader.take(this->file.string());
  ASSERT_TRUE(result.geometry) << result.problem;
  EXPECT_EQ(result.geometry->GetNumberOfPoints(), c.points);

  ASSERT_FALSE(reports.empty());
  std::set<std::uintmax_t> whileRead; // figures shown before the file was in
  for (size_t i = 0; i < reports.size(); ++i)
  {
    SCOPED_TRACE("report " + std::to_string(i) + " of " + std::to_string(reports.size()));
    EXPECT_EQ(reports[i].bytesTotal, size);
    EXPECT_LE(reports[i].bytesDone, size) << "counted more than once";
    if (i > 0)
    {
      EXPECT_GE(reports[i].bytesDone, reports[i - 1].bytesDone);
    }
    if (reports[i].filesDone == 0 && reports[i].bytesDone > 0)
    {
      whileRead.insert(reports[i].bytesDone);
    }
  }
  if (c.countedWhileRead)
  {
    EXPECT_GE(whileRead.size(), 3u) << "the bytes rose while the file was read";
  }
  else
  {
    EXPECT_TRUE(whileRead.empty()) << *whileRead.begin() << " bytes before the file was in";
  }
  if (c.crashingTail && !whileRead.empty())
  {
    EXPECT_LT(*whileRead.rbegin(), size) << "the plain reader gave up before the last shape";
  }
  EXPECT_EQ(reports.back().filesDone, 1u);
  EXPECT_EQ(reports.back().bytesDone, size);
  EXPECT_EQ(loader.progress().bytesDone, size);
}

INSTANTIATE_TEST_SUITE_P(Files, LargeFileProgress, testing::ValuesIn(largeFileCases),
  [](const testing::TestParamInfo<LargeFileCase>& info) { return std::string(info.param.name); });

struct SeenFrame
{
  std::vector<std::string> lines;
  int darkPixels;
  int pinkPixels;
  int hintPixels;
};

// Dark pixels where the "h: help" hint lies, in the upper left corner.
int hintPixels(const Frame& frame)
{
  const auto isDark = [](const pexora::test::Rgb& c) { return c.r < 0.6 && c.g < 0.6 && c.b < 0.6; };
  return frame.count(isDark, 0, frame.height() - 40, 120, frame.height());
}

// The viewer's start as a user sees it, with every frame that showed the
// progress line; the first frame that says `awaited` opens the slow file's
// gate.
struct Start
{
  pexora::Scene scene;
  std::vector<SeenFrame> progressFrames;
};

std::unique_ptr<Start> startViewer(const std::string& gate = {}, const std::string& awaited = {})
{
  auto start = std::make_unique<Start>();
  start->scene = pexora::buildScene(pexora::builtInDataset(), ".", pexora::WindowOpening::WhileLoading, [&](vtkRenderWindow* window) {
    const Frame frame(window);
    SeenFrame seen{ progressLines(window->GetRenderers()->GetFirstRenderer()),
      darkPixelsInLineBox(frame), frame.count(pexora::test::isPink), hintPixels(frame) };
    if (start->progressFrames.empty())
    {
      frame.save(std::string(pexora::test::testOutputDir) + "/LoadingProgressTest-progress.png");
    }
    if (!gate.empty() && seen.lines.size() == 1 && seen.lines[0] == awaited)
    {
      std::ofstream(gate).put('\n');
    }
    start->progressFrames.push_back(seen);
  });
  return start;
}

std::uintmax_t referenceBytes()
{
  std::uintmax_t bytes = 0;
  for (const std::string& file : pexora::modelPaths())
  {
    bytes += fs::file_size(file);
  }
  return bytes;
}

// The first frame with every model: no progress line in the renderer or in
// the pixels.
void expectFirstFrameWithoutProgress(pexora::Scene& scene)
{
  pexora::showFirstFrame(scene);
  EXPECT_TRUE(progressLines(scene.renderer).empty());
  const Frame frame(scene.window);
  frame.save(std::string(pexora::test::testOutputDir) + "/LoadingProgressTest-first-frame.png");
  EXPECT_EQ(darkPixelsInLineBox(frame), 0) << "the progress line is still drawn";
  EXPECT_GT(frame.count(pexora::test::isGreen), 5000) << "control volume";
}

// A slow volume: the window says how far reading has come, counting the
// twenty files read while it waits for the last, until that comes in.
TEST(ViewerStart, ShowsHowFarReadingHasComeWhileAFileIsSlow)
{
  ASSERT_TRUE(fs::exists("vrmlData")) << "run in the folder of the built viewer";
  if (std::thread::hardware_concurrency() < 2)
  {
    GTEST_SKIP() << "the other files are read beside the slow one: needs two cores";
  }
  pexora::test::ScratchHome home;
  pexora::test::ConsoleCapture console;
  pexora::test::ConsoleCapture errors(std::cerr);
  const std::string slow = "vrmlData/controlHighresVolNormPer60.vrml";
  const std::uintmax_t total = referenceBytes();
  const std::string awaited = pexora::progressText({ 20, 21, total - fs::file_size(slow), total });
  const std::string gate = (home.path() / "gate").string();

  std::unique_ptr<Start> start;
  {
    SlowReading slowly(gate, slow);
    start = startViewer(gate, awaited);
  }
  ASSERT_FALSE(start->progressFrames.empty()) << "no frame showed the progress";
  size_t lastDone = 0;
  for (const SeenFrame& seen : start->progressFrames)
  {
    ASSERT_EQ(seen.lines.size(), 1u) << "one progress line";
    size_t done = 0;
    char bytes[64];
    ASSERT_EQ(std::sscanf(seen.lines[0].c_str(), "reading %zu of 21 files, %63[^\n]", &done, bytes), 2)
      << seen.lines[0];
    EXPECT_GE(done, lastDone) << seen.lines[0];
    EXPECT_LT(done, 21u) << "a frame for every file in is no progress";
    lastDone = done;
    EXPECT_GT(seen.darkPixels, 40) << "the line is drawn: " << seen.lines[0];
    EXPECT_GT(seen.pinkPixels, 100) << "the labels of the early frame stay";
    EXPECT_GT(seen.hintPixels, 30) << "where help is, from the first frame on";
  }
  EXPECT_EQ(start->progressFrames.back().lines[0], awaited);

  expectFirstFrameWithoutProgress(start->scene);
  std::vector<std::string> expected;
  for (const std::string& file : pexora::modelPaths())
  {
    expected.push_back("Read File:" + file);
  }
  EXPECT_EQ(console.lines(), expected) << "no progress on the console";
  EXPECT_TRUE(errors.lines().empty()) << errors.lines().front();
}

// Opens the gate when a key reaches the window.
void openGate(vtkObject*, unsigned long, void* clientData, void*)
{
  std::ofstream(*static_cast<std::string*>(clientData)).put('\n');
}

// The window answers a key while the first file is still being read: its
// mode is stepped at once, and the volumes that come in later take it. The
// file waits until the key has been handled (at most ten seconds).
TEST(ViewerStart, AnswersAKeyWhileAFileIsRead)
{
  ASSERT_TRUE(fs::exists("vrmlData")) << "run in the folder of the built viewer";
  pexora::test::ScratchHome home;
  pexora::test::ConsoleCapture console;
  const std::string slow = pexora::modelPaths().front();
  std::string gate = (home.path() / "gate").string();
  vtkNew<vtkCallbackCommand> gateOpener;
  gateOpener->SetCallback(openGate);
  gateOpener->SetClientData(&gate);

  pexora::Scene scene;
  {
    SlowReading slowly(gate, slow);
    bool pressed = false;
    scene = pexora::buildScene(pexora::builtInDataset(), ".", pexora::WindowOpening::WhileLoading, [&](vtkRenderWindow* window) {
      if (!pressed)
      {
        pressed = true;
        window->GetInteractor()->AddObserver(vtkCommand::KeyPressEvent, gateOpener);
        pexora::test::queueKey(window, "space");
      }
    });
    ASSERT_TRUE(pressed) << "no frame while the file was read";
  }
  std::vector<std::string> expected{ "Read File:" + slow, "Stats:1" };
  for (const std::string& file : pexora::modelPaths())
  {
    if (file != slow)
    {
      expected.push_back("Read File:" + file);
    }
  }
  EXPECT_EQ(console.lines(), expected);

  pexora::showFirstFrame(scene);
  EXPECT_EQ(scene.deprivedProperty->GetOpacity(), 1.0) << "mode 1: deprived solid";
  EXPECT_GT(Frame(scene.window).count(pexora::test::isRed), 5000);
}

// Starts that end loading soon after the window opens show no progress.
struct QuickCase
{
  const char* name;
  bool warm;    // the models are in the geometry cache
  bool noData;  // started in a folder without vrmlData
};

PEXORA_CASE_NAMED_BY(QuickCase, name);

const QuickCase quickCases[] = {
  { "warm", true, false },
  { "no_data", false, true },
};

class QuickStart : public testing::TestWithParam<QuickCase>
{
};

TEST_P(QuickStart, NeverShowsProgress)
{
  const QuickCase& c = GetParam();
  pexora::test::ScratchHome home;
  pexora::test::ConsoleCapture console;
  if (c.warm)
  {
    // A start that fills the cache, as the viewer does by its first drag.
    pexora::Scene cold = pexora::buildScene(pexora::builtInDataset(), ".");
    cold.levelOfDetail->prepare();
  }
  std::unique_ptr<pexora::test::ScratchFolder> empty;
  if (c.noData)
  {
    empty = std::make_unique<pexora::test::ScratchFolder>();
  }
  std::unique_ptr<Start> start = startViewer();
  EXPECT_TRUE(start->progressFrames.empty()) << start->progressFrames.front().lines[0];
  pexora::showFirstFrame(start->scene);
  EXPECT_TRUE(progressLines(start->scene.renderer).empty());
  EXPECT_EQ(darkPixelsInLineBox(Frame(start->scene.window)), 0);
}

INSTANTIATE_TEST_SUITE_P(Starts, QuickStart, testing::ValuesIn(quickCases),
  [](const testing::TestParamInfo<QuickCase>& info) { return std::string(info.param.name); });
}
