/*
 * Feeds ModelLoader good, damaged, stalled, missing and non-regular files and checks that a bad
 * one costs its own geometry and one line of explanation, while its neighbours still load. A
 * loader is built with a list of files and then asked for them by path, through take or
 * readVrmlPolyData. Where child processes are counted, the loader lives in an inner block, so its
 * destructor has run before noChildrenLeft asks. Scratch files carry the process id in their
 * names, which keeps test programs running at the same time apart.
 */
#include "ConsoleCapture.h"
#include "DatasetFolder.h"
#include "ModelLoader.h"
#include "ModelLoading.h"
#include "Scene.h"
#include "TestPaths.h"
#include "VrmlImport.h"

#include <vtkPolyData.h>

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using pexora::test::ConsoleCapture;
namespace fs = std::filesystem;

std::string fixture(const std::string& name)
{
  return std::string(pexora::test::testDataDir) + "/" + name;
}

// With WNOHANG, waitpid gives 0 while a child still runs and a process id if one had ended
// unreaped; -1 with ECHILD means there is no child of either kind. A positive result also reaps
// that child, so a second call could answer differently from the first.
bool noChildrenLeft()
{
  return waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD;
}

struct FileCase
{
  std::string file;
  bool drawn;          // geometry handed to the scene
  std::string problem; // part of its one standard error line, empty for none
};

// Files that crash the bare importer or give it broken output, between good
// ones, read the way the viewer reads its 21 files.
TEST(ModelLoader, BadFilesCostOnlyThemselves)
{
  const fs::path scratch = fs::temp_directory_path() / ("pexora-bad-" + std::to_string(getpid()));
  // Two entries that exist under a .wrl name but are not files. Opening a FIFO for reading blocks
  // until a writer comes, so a reader that skipped the check of the file type would hang here.
  fs::create_directories(scratch / "directory.wrl");
  ASSERT_EQ(mkfifo((scratch / "fifo.wrl").c_str(), 0600), 0);

  // The order counts: both consoles are compared line by line in this order. Ten of the fifteen
  // cases have a problem text, and empty_faces.wrl is the one that has a problem and is drawn all
  // the same.
  const std::vector<FileCase> cases = {
    { fixture("one_shape.wrl"), true, "" },
    { fixture("damaged/tabs.wrl"), true, "" },
    { fixture("damaged/proto.wrl"), true, "" },
    { fixture("two_shapes.wrl"), true, "" },
    { fixture("damaged/wrong_node.wrl"), false, "the VRML reader crashed (signal 11" },
    { fixture("damaged/truncated.wrl"), false, "the VRML parser stopped at line 7" },
    { fixture("damaged/index_past_end.wrl"), false, "nothing drawable is left after leaving out its damaged faces" },
    { fixture("damaged/no_points.wrl"), false, "its last shape has no points" },
    { fixture("damaged/second_shape_cut.wrl"), false, "the VRML parser stopped at line" },
    { fixture("damaged/no_shape.wrl"), false, "it holds no shape" },
    { fixture("damaged/empty_faces.wrl"), true, "without 4 damaged faces" },
    { fixture("no_such_file.wrl"), false, "there is no such file" },
    { (scratch / "directory.wrl").string(), false, "not a regular file" },
    { (scratch / "fifo.wrl").string(), false, "not a regular file" },
    { fixture("material_transform.wrl"), true, "" },
  };

  std::vector<std::string> files;
  for (const FileCase& c : cases)
  {
    files.push_back(c.file);
  }
  std::vector<std::string> expectedOut;
  std::vector<vtkSmartPointer<vtkPolyData>> results;
  std::vector<std::string> out, err;
  {
    // Declared before the loader, so both captures outlive it and whatever it prints on these
    // streams while it is built or ends stays out of the test's own output.
    ConsoleCapture stdoutCapture(std::cout);
    ConsoleCapture stderrCapture(std::cerr);
    pexora::ModelLoader loader(files, {}, 0, std::string());
    for (const FileCase& c : cases)
    {
      results.push_back(readVrmlPolyData(c.file, loader));
    }
    // Copied out here because the captures end with this block, while the checks below need the
    // lines.
    out = stdoutCapture.lines();
    err = stderrCapture.lines();
  }
  fs::remove_all(scratch);

  // Walks through the error lines in step with the cases and moves on just for a case with a
  // problem, so a missing, extra or misplaced line makes a check fail.
  size_t errLine = 0;
  for (size_t i = 0; i < cases.size(); ++i)
  {
    const FileCase& c = cases[i];
    expectedOut.push_back("Read File:" + c.file);
    if (!c.drawn)
    {
      expectedOut.push_back("No Object aviable!");
    }
    EXPECT_EQ(results[i] != nullptr, c.drawn) << c.file;
    if (!c.problem.empty())
    {
      // Ends the test before err is indexed past its end, which would happen if a reader stayed
      // silent about its file.
      ASSERT_LT(errLine, err.size()) << c.file;
      const std::string opening = (c.drawn ? "Showing " + c.file + " " : "Cannot show " + c.file + ": ");
      EXPECT_EQ(err[errLine].rfind(opening, 0), 0u) << err[errLine];
      EXPECT_NE(err[errLine].find(c.problem), std::string::npos) << err[errLine];
      ++errLine;
    }
  }
  // Ten problems must have used up exactly ten lines; a further line would mean that a good file
  // was complained about or a bad one twice.
  EXPECT_EQ(errLine, err.size());
  EXPECT_EQ(out, expectedOut);
  EXPECT_EQ(results[0]->GetNumberOfPoints(), 4);
  EXPECT_EQ(results[3]->GetNumberOfPoints(), 3);
  EXPECT_TRUE(noChildrenLeft());
}

// The importer quotes the file in its messages; on the console that is plain
// text, whatever bytes the file holds.
TEST(ModelLoader, ReasonsQuoteTheFileAsPlainText)
{
  const fs::path file = fs::temp_directory_path() / ("pexora-quote-" + std::to_string(getpid()) + ".wrl");
  std::ofstream(file, std::ios::binary)
    << "#VRML V2.0 utf8\nShape { geometry Indexed\xc2\x9b" "2J\xff" "Face\xc3\xa9Set { } }\n";
  pexora::ModelLoader loader({ file.string() }, {}, 1, std::string());
  const pexora::ModelLoader::Result result = loader.take(file.string());
  fs::remove(file);
  EXPECT_EQ(result.geometry, nullptr);
  // A terminal would take \xc2\x9b for the start of an escape sequence.
  EXPECT_NE(result.problem.find("Indexed??2J?Face\xc3\xa9Set"), std::string::npos) << result.problem;
}

// A huge single token keeps the importer busy for minutes.
TEST(ModelLoader, StalledReaderEndsAtItsTimeLimit)
{
  const fs::path stalled = fs::temp_directory_path() / ("pexora-stall-" + std::to_string(getpid()) + ".wrl");
  {
    std::ofstream file(stalled);
    // 10 << 20 is 10,485,760 characters without a line break. The surrounding block closes the
    // stream, so the whole file is written before a reader starts.
    file << "#VRML V2.0 utf8\n#" << std::string(10 << 20, 'x') << "\n";
  }
  const auto start = std::chrono::steady_clock::now();
  pexora::ModelLoader::Result result;
  {
    // The 1.0 is the limit in seconds that the problem text below repeats.
    pexora::ModelLoader loader({ stalled.string() }, pexora::ReadTimeLimit{ 1.0, 0.0 });
    result = loader.take(stalled.string());
  }
  // Taken after the loader's block, so the time its destructor needs counts too.
  const double seconds =
    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  fs::remove(stalled);

  EXPECT_EQ(result.geometry, nullptr);
  EXPECT_EQ(result.problem, "the VRML reader took longer than 1 s and was stopped");
  EXPECT_LT(seconds, 20) << "the limit did not stop the reader";
  EXPECT_TRUE(noChildrenLeft());
}

TEST(ModelLoader, AbandonedReadersAreEndedAndReaped)
{
  const fs::path stalled = fs::temp_directory_path() / ("pexora-abandon-" + std::to_string(getpid()) + ".wrl");
  {
    std::ofstream file(stalled);
    file << "#VRML V2.0 utf8\n#" << std::string(10 << 20, 'x') << "\n";
  }
  {
    // Nothing is taken, so the destructor runs while the readers may still be at work and has to
    // end them itself. Listing the same path twice is intended to be accepted.
    pexora::ModelLoader loader({ stalled.string(), stalled.string() });
  }
  fs::remove(stalled);
  EXPECT_TRUE(noChildrenLeft());
}

// What a worker hands over is what the importer built, for the reference data.
TEST(ModelLoader, ReferenceGeometryArrivesIntact)
{
  const std::vector<std::string> files = pexora::modelPaths();
  ASSERT_TRUE(fs::exists(files.back())) << "run in the folder of the built viewer";

  pexora::ModelLoader loader(files, {}, 0, std::string());
  for (const std::string& file : files)
  {
    vtkSmartPointer<vtkPolyData> sent = loader.take(file).geometry;
    // The same file imported directly, as the measure for what came through the loader.
    vtkSmartPointer<vtkPolyData> imported = pexora::importLastShape(file).geometry;
    ASSERT_NE(sent, nullptr) << file;
    ASSERT_NE(imported, nullptr) << file;
    EXPECT_EQ(sent->GetNumberOfPoints(), imported->GetNumberOfPoints()) << file;
    EXPECT_EQ(sent->GetNumberOfPolys(), imported->GetNumberOfPolys()) << file;
    EXPECT_EQ(sent->GetNumberOfCells(), imported->GetNumberOfCells()) << file;
    std::array<double, 6> sentBounds, importedBounds;
    sent->GetBounds(sentBounds.data());
    imported->GetBounds(importedBounds.data());
    // Compared for exact equality: the coordinates must arrive without any rounding on the way.
    EXPECT_EQ(sentBounds, importedBounds) << file;
  }
}

// A window of several datasets has a loader for each, alive at once: each
// ends its own workers once their copies are taken, though the other
// loader's workers were started after them.
TEST(ModelLoader, TwoLoadersAtOnceEachFinishTheirWork)
{
  const std::vector<std::string> files = pexora::modelPaths();
  ASSERT_TRUE(fs::exists(files.back())) << "run in the folder of the built viewer";
  {
    // Both loaders exist before the first take, and the second is destroyed before the first, in
    // reverse order of declaration.
    pexora::ModelLoader first(files, {}, 0, std::string());
    pexora::ModelLoader second(files, {}, 0, std::string());
    for (pexora::ModelLoader* loader : { &first, &second })
    {
      std::size_t copies = 0;
      for (const std::string& file : files)
      {
        EXPECT_NE(loader->take(file).geometry, nullptr) << file;
        copies += loader->takeCoarse(file) ? 1 : 0;
      }
      // A file may come without a coarse copy, but if none had one, this test would not have
      // exercised the taking of copies.
      EXPECT_GT(copies, 0u);
    }
  }
  EXPECT_TRUE(noChildrenLeft());
}
}
