/*
 * Damages valid input at random and checks that reading it ends in sound geometry or in a stated
 * problem. One test sends mutated VRML text through ModelLoader, the other sends overwritten and
 * shortened mesh file bytes through readMeshFile. Both seed their generator with mutationSeed, so
 * a failing mutant comes back on the next run of the same build. The final counts make sure that
 * the outcomes each test is about really occurred.
 */
#include "CanonicalCheck.h"
#include "CanonicalMesh.h"
#include "MeshFile.h"
#include "ModelLoader.h"
#include "Mutations.h"
#include "TestPaths.h"
#include "VrmlImport.h"

#include <vtkActor.h>
#include <vtkNew.h>
#include <vtkPolyDataMapper.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/mman.h>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

using pexora::test::mutantCount;
using pexora::test::mutationSeed;

// A file that cannot be opened gives an empty string, not an error, so the caller has to check for
// it.
std::string slurp(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A newline, 0x0a, lies below 0x20, so text of two lines fails, as does empty text. The cast
// matters where char is signed: a UTF-8 byte such as 0xc3 would be -61 and be taken for a control
// character.
bool oneClearLine(const std::string& text)
{
  return !text.empty() &&
    std::all_of(text.begin(), text.end(), [](char c) {
      const auto byte = static_cast<unsigned char>(c);
      return byte >= 0x20 && byte != 0x7f;
    });
}

class Mutants : public testing::Test
{
protected:
  void SetUp() override
  {
    // The process id keeps test processes that run side by side out of each other's folder.
    this->folder = fs::temp_directory_path() / ("pexora-mutants-" + std::to_string(getpid()));
    fs::create_directories(this->folder);
  }
  void TearDown() override { fs::remove_all(this->folder); }

  fs::path folder;
};

// A few hundred seeded mutants of a small valid file, read the way the viewer
// reads its files, twice (the second time from the geometry cache), and each
// shown geometry drawn: nothing crashes this process, and every file gives
// canonical geometry or one clear line of why not.
TEST_F(Mutants, GiveCanonicalGeometryOrAReason)
{
  const std::string base = slurp(std::string(pexora::test::testDataDir) + "/mutation_base.wrl");
  ASSERT_FALSE(base.empty());
  std::mt19937 random(mutationSeed);
  std::vector<std::string> files;
  for (int i = 0; i < mutantCount; ++i)
  {
    files.push_back((this->folder / ("mutant-" + std::to_string(i) + ".wrl")).string());
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // loader opens it.
    std::ofstream(files.back(), std::ios::binary) << pexora::test::mutate(base, random);
  }

  vtkNew<vtkRenderer> renderer;
  vtkNew<vtkRenderWindow> window;
  window->SetOffScreenRendering(1);
  window->SetSize(64, 64);
  window->AddRenderer(renderer);

  const std::string cache = (this->folder / "cache").string();
  std::vector<vtkIdType> shownPoints(files.size(), -1);
  int shown = 0;
  for (int pass = 0; pass < 2; ++pass)
  {
    // Each pass has a loader of its own; the cache folder is what the second is given from the
    // first.
    pexora::ModelLoader loader(files, pexora::ReadTimeLimit{ 5.0, 0.0 }, 0, cache);
    for (size_t i = 0; i < files.size(); ++i)
    {
      SCOPED_TRACE(files[i] + (pass == 0 ? " (read)" : " (from the cache)"));
      pexora::ModelLoader::Result result = loader.take(files[i]);
      if (!result.geometry)
      {
        EXPECT_TRUE(oneClearLine(result.problem)) << "[" << result.problem << "]";
        // Matters in the second pass: a file shown in the first has its point count here instead
        // of -1, so refusing it now is a failure.
        EXPECT_EQ(shownPoints[i], -1) << "shown at the first reading";
        continue;
      }
      EXPECT_EQ(pexora::test::canonicalFault(result.geometry), "");
      EXPECT_TRUE(result.warning.empty() || oneClearLine(result.warning));
      if (pass == 0)
      {
        shownPoints[i] = result.geometry->GetNumberOfPoints();
        ++shown;
      }
      // In the first pass this compares the count with itself. In the second it fails if the count
      // changed, or if the file was refused before, since -1 is no point count.
      EXPECT_EQ(result.geometry->GetNumberOfPoints(), shownPoints[i]);
      vtkSmartPointer<vtkPolyData> coarse = loader.takeCoarse(files[i]);
      if (coarse)
      {
        EXPECT_EQ(pexora::test::canonicalFault(coarse), "") << "decimated copy";
      }
      vtkNew<vtkPolyDataMapper> mapper;
      mapper->SetInputData(result.geometry);
      vtkNew<vtkActor> actor;
      actor->SetMapper(mapper);
      renderer->AddActor(actor);
      renderer->ResetCamera();
      window->Render();
      renderer->RemoveActor(actor);
    }
  }
  // Enough of both kinds for the test to mean something.
  EXPECT_GT(shown, mutantCount / 20);
  EXPECT_LT(shown, mutantCount);
}

// Damaged geometry files (a cache entry gone bad on disk) are refused or read
// as sound geometry, never trusted blindly.
TEST_F(Mutants, DamagedMeshFilesAreRefusedOrSound)
{
  vtkSmartPointer<vtkPolyData> imported =
    pexora::importLastShape(std::string(pexora::test::testDataDir) + "/mutation_base.wrl").geometry;
  ASSERT_TRUE(imported);
  const pexora::CanonicalMesh mesh = pexora::canonicalMesh(imported);
  const int original = memfd_create("mesh", 0);
  ASSERT_TRUE(pexora::writeMeshFile(original, mesh, "a note", pexora::MeshTag{}));
  // Seeking to the end returns the size; pread then reads from offset 0 wherever the descriptor
  // stands.
  std::string bytes(static_cast<size_t>(lseek(original, 0, SEEK_END)), '\0');
  ASSERT_EQ(pread(original, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
  close(original);

  std::mt19937 random(mutationSeed);
  int refused = 0;
  for (int i = 0; i < mutantCount; ++i)
  {
    std::string damaged = bytes;
    const int flips = 1 + static_cast<int>(random() % 4);
    for (int flip = 0; flip < flips; ++flip)
    {
      // The new value may equal the old byte, so a mutant can come out unchanged and rightly be
      // read as sound.
      damaged[random() % damaged.size()] = static_cast<char>(random() % 256);
    }
    if (random() % 4 == 0)
    {
      damaged.resize(random() % damaged.size());
    }
    const int fd = memfd_create("mesh", 0);
    ASSERT_EQ(write(fd, damaged.data(), damaged.size()), static_cast<ssize_t>(damaged.size()));
    const pexora::MeshFileContents contents = pexora::readMeshFile(fd, pexora::MeshTag{});
    close(fd);
    if (contents.geometry)
    {
      EXPECT_EQ(pexora::test::canonicalFault(contents.geometry), "") << "mutant " << i;
    }
    else
    {
      EXPECT_FALSE(contents.problem.empty()) << "mutant " << i;
      ++refused;
    }
  }
  // At least 76 of the 300 must be refused, so a reader that accepted nearly everything would fail
  // here.
  EXPECT_GT(refused, mutantCount / 4);
}
}
