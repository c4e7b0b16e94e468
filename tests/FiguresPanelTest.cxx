/*
 * Checks the figures panel that the m key toggles and the entry on disk that keeps its figures
 * between starts. startFigures either takes the figures from a matching entry or computes them in
 * the background, after which they reach the panel and are written to the entry. The panel tests
 * follow that path through key presses, panel text and pixels; the entry tests change file times
 * or damage the text and expect the entry to be refused. Most tests work in the small dataset's
 * folder, so entries must be written or damaged before startFigures is called.
 */
#include "CaseName.h"
#include "DatasetFolder.h"
#include "FiguresEntry.h"
#include "FiguresTable.h"
#include "FrameCapture.h"
#include "MeshFromPolyData.h"
#include "ModelTable.h"
#include "OffscreenViewer.h"
#include "ScratchFolder.h"
#include "TestPaths.h"

#include <vtkCallbackCommand.h>
#include <vtkMapper.h>
#include <vtkPolyData.h>
#include <vtkTextActor.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace
{
namespace fs = std::filesystem;
using pexora::test::Frame;

// The numbers are the character codes of the keys: 109 for m, 104 for h.
const std::string mKey = pexora::test::key("m", 109);
const std::string hKey = pexora::test::key("h", 104);

// The middle of the window, where both panels lie over the scene.
constexpr int middle[4] = { 150, 300, 650, 500 };

// Looser than isWhite: channel values from 217 of 255 pass here, against 248 there.
bool isPale(const pexora::test::Rgb& c)
{
  return c.r > 0.85 && c.g > 0.85 && c.b > 0.85;
}

int inMiddle(const Frame& frame, bool (*test)(const pexora::test::Rgb&))
{
  // The upper bounds are exclusive, so this looks at 500 by 200, or 100000, pixels.
  return frame.count(test, middle[0], middle[1], middle[2], middle[3]);
}

// The viewer on a small dataset made like the reference data, whose figures
// take a moment rather than seconds.
struct SmallDataset
{
  // The member initialiser of previous runs before this body, so it still records the old folder.
  // The working folder belongs to the whole process, hence the way back in the destructor.
  SmallDataset() { fs::current_path(pexora::test::smallDatasetDir); }
  ~SmallDataset() { fs::current_path(this->previous); }
  fs::path previous = fs::current_path();
};

struct SmallViewer
{
  // Must stay declared before the viewer: members are built in this order and destroyed in
  // reverse, so the viewer lives wholly inside the small dataset's folder.
  SmallDataset folder;
  pexora::test::OffscreenViewer viewer;
};

std::string panelText(const pexora::test::OffscreenViewer& viewer)
{
  return viewer.scene.desk->figures.panel()->GetInput();
}

bool contains(const std::string& text, const std::string& part)
{
  return text.find(part) != std::string::npos;
}


pexora::measure::NamedMesh namedMesh(const std::string& name, vtkActor* model)
{
  // Takes the mapper's input, the geometry before any transform set on the actor. The input must
  // be a vtkPolyData, as SafeDownCast gives null for anything else.
  return { name,
    pexora::measure::meshFromPolyData(vtkPolyData::SafeDownCast(model->GetMapper()->GetInput())) };
}

// The figures of the scene's models, measured here.
pexora::measure::DatasetFigures measured(const pexora::Scene& scene)
{
  std::vector<pexora::measure::NamedMesh> barrels;
  for (size_t i = 0; i < pexora::barrelCount(); ++i)
  {
    // Relies on barrelActors having the order of modelTable; otherwise a barrel would be measured
    // under another one's name.
    barrels.push_back(namedMesh(pexora::modelTable[i].name, scene.barrelActors[i]));
  }
  return pexora::measure::measureDataset(
    namedMesh("control", scene.controlActor), namedMesh("deprived", scene.deprivedActor), barrels);
}

std::string diceLine(double dice)
{
  char text[40];
  // Must match the panel's spacing and its four decimals, since the tests search for this exact
  // text: 0.1234 gives "Dice overlap    0.1234", 22 characters, well within the buffer.
  std::snprintf(text, sizeof text, "Dice overlap    %.4f", dice);
  return text;
}

TEST(FiguresPanel, MShowsThePanelOverTheSceneAndMAgainHidesIt)
{
  pexora::test::OffscreenViewer viewer;
  const Frame before(viewer.scene.window);
  EXPECT_GT(inMiddle(before, pexora::test::isGreen), 10000) << "the control volume";

  // play returns the lines printed meanwhile; unlike a mode step, this key prints nothing.
  EXPECT_TRUE(viewer.play(mKey).empty());
  // No render is asked for here, so the panel is in this frame only if the key press drew it.
  const Frame shown(viewer.scene.window);
  shown.save("FiguresPanel-computing.png");
  EXPECT_TRUE(viewer.scene.desk->figures.shown());
  EXPECT_FALSE(viewer.scene.desk->help.shown());
  EXPECT_TRUE(contains(panelText(viewer), "Computing figures ...")) << panelText(viewer);
  EXPECT_GT(inMiddle(shown, isPale), inMiddle(before, isPale) + 5000);
  // m is the panel's alone: the style's animation would have asked the
  // window for moving frames.
  EXPECT_EQ(viewer.scene.window->GetDesiredUpdateRate(), viewer.scene.interactor->GetStillUpdateRate());

  viewer.play(mKey);
  const Frame hidden(viewer.scene.window);
  EXPECT_FALSE(viewer.scene.desk->figures.shown());
  // Equal counts, not just similar ones: hiding the panel must bring back the scene as it was.
  EXPECT_EQ(inMiddle(hidden, pexora::test::isGreen), inMiddle(before, pexora::test::isGreen));
  EXPECT_EQ(inMiddle(hidden, isPale), inMiddle(before, isPale));
  EXPECT_EQ(viewer.scene.window->GetDesiredUpdateRate(), viewer.scene.interactor->GetStillUpdateRate());

  // Nor with shift.
  viewer.play(pexora::test::key("M", 77));
  EXPECT_EQ(viewer.scene.window->GetDesiredUpdateRate(), viewer.scene.interactor->GetStillUpdateRate());
}

struct PanelCase
{
  const char* name;
  const char* keys; // h and m, pressed in this order
  bool help;
  bool figures;
};

// Showing one panel hides the other. With "mhh", m shows the figures, the first h puts the help in
// their place and the second h hides it, so neither is left.
const PanelCase panelCases[] = {
  { "HAfterMShowsOnlyHelp", "mh", true, false },
  { "MAfterHShowsOnlyFigures", "hm", false, true },
  { "HTwiceAfterMShowsNeither", "mhh", false, false },
  { "MTwiceAfterHShowsNeither", "hmm", false, false },
};

PEXORA_CASE_NAMED_BY(PanelCase, name);

class Panels : public testing::TestWithParam<PanelCase>
{
};

TEST_P(Panels, NeverBothShown)
{
  SmallViewer small;
  pexora::test::OffscreenViewer& viewer = small.viewer;
  for (const char* k = GetParam().keys; *k; ++k)
  {
    // Each key is played as a recording of its own, so the panels settle before the next one.
    viewer.play(*k == 'h' ? hKey : mKey);
  }
  EXPECT_EQ(viewer.scene.desk->help.shown(), GetParam().help);
  EXPECT_EQ(viewer.scene.desk->figures.shown(), GetParam().figures);
}

INSTANTIATE_TEST_SUITE_P(HAndM, Panels, testing::ValuesIn(panelCases),
  [](const testing::TestParamInfo<PanelCase>& info) { return info.param.name; });

TEST(FiguresPanel, SaysComputingUntilTheFiguresComeThenShowsThemAndKeepsThem)
{
  SmallViewer small;
  pexora::test::OffscreenViewer& viewer = small.viewer;
  const pexora::FiguresEntry entry(pexora::modelPaths());
  ASSERT_FALSE(entry.path().empty());
  // A kept entry would be shown at once and nothing would be computed, so the test is only
  // meaningful from an empty start.
  ASSERT_FALSE(fs::exists(entry.path()));

  pexora::startFigures(viewer.scene);
  viewer.play(mKey);
  EXPECT_TRUE(viewer.scene.desk->figuresWork->computing());
  EXPECT_TRUE(contains(panelText(viewer), "Computing figures ...")) << panelText(viewer);

  ASSERT_TRUE(waitForFigures(viewer));
  const std::string text = panelText(viewer);
  // Measured again from the scene's own meshes, so the panel is not compared with its own source
  // of figures.
  const pexora::measure::DatasetFigures expected = measured(viewer.scene);
  EXPECT_TRUE(contains(text, diceLine(expected.comparison.dice))) << text;
  EXPECT_FALSE(contains(text, "Computing")) << text;
  for (const char* part : { "control", "deprived", "mm³", "C1", "GA", "outside" })
  {
    EXPECT_TRUE(contains(text, part)) << part;
  }
  EXPECT_TRUE(viewer.scene.desk->figures.shown());
  // The frame holds the last render, so the filled panel is drawn explicitly before its pixels are
  // counted.
  viewer.scene.window->Render();
  const Frame frame(viewer.scene.window);
  frame.save("FiguresPanel-figures.png");
  // The rectangle of inMiddle is in fixed pixels and fits only a window of this width.
  ASSERT_EQ(frame.width(), 800);
  EXPECT_GT(inMiddle(frame, pexora::test::isBlack), 3000);

  // Kept for the next start, as the figures table of these files.
  std::ifstream file(entry.path());
  std::string header;
  std::getline(file, header);
  EXPECT_EQ(header, pexora::measure::figuresTableHeader);
}

TEST(FiguresPanel, WarmStartShowsTheKeptFiguresAtOnce)
{
  SmallViewer small;
  pexora::test::OffscreenViewer& viewer = small.viewer;
  // Figures no computation gives, so that only the entry can show them.
  // Measured once here: the entry holds these figures but for a dice no
  // dataset has, and the panel must come to the measured one.
  const pexora::measure::DatasetFigures figures = measured(viewer.scene);
  pexora::measure::DatasetFigures kept = figures;
  kept.comparison.dice = 0.1234;
  // Written before startFigures, which is what looks for an entry; the same model paths lead both
  // to the same file.
  ASSERT_TRUE(pexora::FiguresEntry(pexora::modelPaths()).write(kept));

  pexora::startFigures(viewer.scene);
  // A hit starts no background work, so the figures are there without waiting.
  EXPECT_FALSE(viewer.scene.desk->figuresWork->computing());
  EXPECT_TRUE(viewer.scene.desk->figures.hasFigures());
  viewer.play(mKey);
  EXPECT_TRUE(contains(panelText(viewer), diceLine(0.1234))) << panelText(viewer);
}

TEST(FiguresEntry, AChangedModelFileMissesItsKeptFiguresAndAReadMarksThemUsed)
{
  // Not made yet: the figures may be the first entry a start writes.
  const fs::path home = fs::temp_directory_path() / ("pexora-figures-home-" + std::to_string(getpid()));
  const fs::path cache = home / ".cache" / "pexora";
  pexora::test::ScratchFolder scratch;
  // A private copy, because the test changes modification times and must not touch the shared
  // dataset.
  fs::copy(fs::path(pexora::test::smallDatasetDir) / "vrmlData", "vrmlData");
  const auto files = pexora::modelPaths();
  // Figures of models without geometry: a table like any other.
  std::vector<pexora::measure::NamedMesh> barrels;
  std::vector<std::string> names;
  for (size_t i = 0; i < pexora::barrelCount(); ++i)
  {
    // The names go to read later on, so they must be those the figures were measured under.
    names.push_back(pexora::modelTable[i].name);
    barrels.push_back({ names.back(), {} });
  }
  const pexora::measure::DatasetFigures figures =
    pexora::measure::measureDataset({ "control", {} }, { "deprived", {} }, barrels);
  const pexora::FiguresEntry kept(files, cache.string());
  ASSERT_TRUE(kept.write(figures));
  const auto aged = fs::file_time_type::clock::now() - std::chrono::hours(24 * 100);
  fs::last_write_time(kept.path(), aged);

  pexora::measure::DatasetFigures read;
  EXPECT_TRUE(pexora::FiguresEntry(files, cache.string()).read(read, names));
  // The entry was made 100 days old, so this asks for a time less than about a day ago: a
  // successful read has to renew it.
  EXPECT_GT(fs::last_write_time(kept.path()), aged + std::chrono::hours(24 * 99));

  // The same size, another time: the geometry cache reads such a file anew,
  // and its figures must be measured anew too.
  const fs::path changed = files.back();
  // The time moves backwards on purpose. A check that only looks for model files newer than the
  // entry would miss this; any difference has to count.
  fs::last_write_time(changed, fs::last_write_time(changed) - std::chrono::seconds(5));
  const pexora::FiguresEntry afterChange(files, cache.string());
  // The same entry, to be written over: one per dataset.
  EXPECT_EQ(afterChange.path(), kept.path());
  // The path is unchanged, so the entry is found but refused: the file's state is not told by the
  // entry's name.
  EXPECT_FALSE(afterChange.read(read, names));
  fs::remove_all(home);
}

TEST(FiguresEntry, OneEntryPerDatasetWhateverItsFilesChanges)
{
  // The process id keeps test runs that go on at the same time out of each other's folders.
  const fs::path cache = fs::temp_directory_path() / ("pexora-figures-cache-" + std::to_string(getpid()));
  pexora::test::ScratchFolder scratch;
  fs::copy(fs::path(pexora::test::smallDatasetDir) / "vrmlData", "vrmlData");
  const auto files = pexora::modelPaths();
  const pexora::measure::DatasetFigures figures = pexora::measure::measureDataset({ "control", {} }, { "deprived", {} }, {});
  ASSERT_TRUE(pexora::FiguresEntry(files, cache.string()).write(figures));
  const fs::path control = files.back();
  // Each round makes the entry stale, writes it over and reads it back. A name that depended on
  // file times would leave four files after three rounds instead of one.
  for (int change = 1; change <= 3; ++change)
  {
    fs::last_write_time(control, fs::last_write_time(control) - std::chrono::seconds(5));
    const pexora::FiguresEntry changed(files, cache.string());
    pexora::measure::DatasetFigures read;
    EXPECT_FALSE(changed.read(read, {})) << "change " << change;
    ASSERT_TRUE(changed.write(figures));
    EXPECT_TRUE(changed.read(read, {})) << "change " << change;
    // A default directory_iterator is the end, so the distance is the number of files in the
    // folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(cache), fs::directory_iterator()), 1) << "change " << change;
  }
  // Another dataset file naming the same files is another dataset.
  ASSERT_TRUE(pexora::FiguresEntry(files, cache.string(), "other.toml").write(figures));
  EXPECT_EQ(std::distance(fs::directory_iterator(cache), fs::directory_iterator()), 2);
  fs::remove_all(cache);
}

struct DamageCase
{
  const char* name;
  // A plain function pointer; the lambdas in the table convert to it because they capture nothing.
  std::string (*damage)(const std::string& entry);
};

// Each function turns a good entry into one that must be refused. LastRowMissing starts its search
// before the final newline: "a\nb\nc\n" has size 6, the search from 4 finds the newline at 3, and
// "a\nb\n" is kept. All rows left are whole, so only a check for completeness can notice.
const DamageCase damageCases[] = {
  { "NotATable", [](const std::string&) { return std::string("\x89PNG garbage\n"); } },
  { "CutInARow", [](const std::string& entry) { return entry.substr(0, entry.size() / 2); } },
  { "LastRowMissing",
    [](const std::string& entry) { return entry.substr(0, entry.rfind('\n', entry.size() - 2) + 1); } },
  { "AnotherDataset",
    [](const std::string& entry) {
      std::string other = entry;
      // The newline in the pattern limits the change to line starts; at + 1 steps over it to the
      // f. The length stays the same, so the size gives nothing away.
      for (size_t at = other.find("\nfigures-"); at != std::string::npos; at = other.find("\nfigures-", at + 1))
      {
        other[at + 1] = 'F';
      }
      return other;
    } },
};

PEXORA_CASE_NAMED_BY(DamageCase, name);

class DamagedEntry : public testing::TestWithParam<DamageCase>
{
};

TEST_P(DamagedEntry, IsComputedAnewAndWrittenAgain)
{
  SmallViewer small;
  pexora::test::OffscreenViewer& viewer = small.viewer;
  const pexora::FiguresEntry entry(pexora::modelPaths());
  // Measured once here: the entry holds these figures but for a dice no
  // dataset has, and the panel must come to the measured one.
  const pexora::measure::DatasetFigures figures = measured(viewer.scene);
  pexora::measure::DatasetFigures kept = figures;
  kept.comparison.dice = 0.1234;
  ASSERT_TRUE(entry.write(kept));
  // The inner block closes the reading stream before the same file is truncated and rewritten.
  std::string text;
  {
    std::ifstream file(entry.path());
    text.assign(std::istreambuf_iterator<char>(file), {});
  }
  // The temporary stream is closed at the end of this statement, so startFigures finds the damaged
  // text complete on disk.
  std::ofstream(entry.path(), std::ios::trunc) << GetParam().damage(text);

  pexora::startFigures(viewer.scene);
  EXPECT_TRUE(viewer.scene.desk->figuresWork->computing());
  ASSERT_TRUE(waitForFigures(viewer));
  const std::string shown = panelText(viewer);
  // No part of the damaged entry may get through, even where its dice row is still readable.
  EXPECT_FALSE(contains(shown, diceLine(0.1234))) << shown;
  EXPECT_TRUE(contains(shown, diceLine(figures.comparison.dice))) << shown;

  pexora::measure::DatasetFigures again;
  // The damaged text was refused, so a successful read shows that the computed figures replaced
  // it.
  EXPECT_TRUE(entry.read(again, { "C1", "C2", "C3", "C4", "D1", "D2", "D3", "D4", "E1", "E2", "E3",
    "E4", "B1", "B2", "B3", "B4", "DE", "GA", "BE" }));
}

INSTANTIATE_TEST_SUITE_P(Entries, DamagedEntry, testing::ValuesIn(damageCases),
  [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

TEST(FiguresPanel, QuittingWhileComputingLeavesTheWorkToEndOnItsOwn)
{
  pexora::test::ScratchHome home;
  std::string entryPath;
  {
    SmallViewer small;
    pexora::test::OffscreenViewer& viewer = small.viewer;
    // Taken while the small dataset is the working folder, and kept outside the block because the
    // viewer is gone when it is needed.
    entryPath = pexora::FiguresEntry(pexora::modelPaths()).path();
    pexora::startFigures(viewer.scene);
    // Leaving the block with the work unfinished is the point of the test; had it ended already,
    // nothing would be shown.
    ASSERT_TRUE(viewer.scene.desk->figuresWork->computing());
  }
  // The viewer is gone, and with it its scratch home (the same folder as
  // this one): made again, it gets the figures when the work ends well.
  fs::create_directories(fs::path(entryPath).parent_path());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  // Looks every 50 ms for at most a minute. The loop also ends at the deadline, so the check after
  // it decides.
  while (!fs::exists(entryPath) && std::chrono::steady_clock::now() < deadline)
  {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(fs::exists(entryPath)) << entryPath;
}
}
