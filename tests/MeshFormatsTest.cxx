// The mesh formats other than VRML (OBJ, STL, PLY, VTP, glTF) read as the
// viewer reads its files: in the loader's workers, into the geometry cache,
// with one line of why for a file that cannot be shown; beside VRML files in
// one dataset; and mutated copies of each, which cost only themselves.
#include "CachePruning.h"
#include "CanonicalCheck.h"
#include "CanonicalMesh.h"
#include "ConsoleCapture.h"
#include "DatasetFolder.h"
#include "ModelLoader.h"
#include "ModelLoading.h"
#include "Mutations.h"
#include "PlainObj.h"
#include "TestPaths.h"

#include <vtkCellArray.h>
#include <vtkNew.h>
#include <vtkOBJReader.h>
#include <vtkOBJWriter.h>
#include <vtkPLYWriter.h>
#include <vtkPolyData.h>
#include <vtkSTLWriter.h>
#include <vtkXMLPolyDataWriter.h>

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
using pexora::test::ConsoleCapture;

std::string formatFixture(const std::string& name)
{
  return std::string(pexora::test::testDataDir) + "/formats/" + name;
}

bool noChildren()
{
  return waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD;
}

std::array<double, 6> boundsOf(vtkPolyData* geometry)
{
  std::array<double, 6> bounds{};
  geometry->GetBounds(bounds.data());
  return bounds;
}

std::string slurp(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool oneClearLine(const std::string& text)
{
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte != 0x7f;
  });
}

// What standard error (the descriptor, not just std::cerr) received while
// it lives: what VTK's readers print in the workers must not reach it.
class RawStandardError
{
public:
  RawStandardError()
    : File(std::tmpfile())
    , Saved(dup(STDERR_FILENO))
  {
    std::fflush(stderr);
    dup2(fileno(this->File), STDERR_FILENO);
  }
  ~RawStandardError()
  {
    std::fflush(stderr);
    dup2(this->Saved, STDERR_FILENO);
    close(this->Saved);
    std::fclose(this->File);
  }
  RawStandardError(const RawStandardError&) = delete;
  RawStandardError& operator=(const RawStandardError&) = delete;
  std::string text() const
  {
    std::fflush(stderr);
    std::string bytes(1 << 16, '\0');
    bytes.resize(static_cast<size_t>(std::max<ssize_t>(0, pread(fileno(this->File), bytes.data(), bytes.size(), 0))));
    return bytes;
  }

private:
  std::FILE* File;
  int Saved;
};

// The points and triangles of `geometry` once corners at the same place are
// one point, as STL files give them: a triangle with two corners in one place
// is left out.
std::pair<vtkIdType, vtkIdType> mergedCounts(vtkPolyData* geometry)
{
  std::map<std::array<double, 3>, vtkIdType> places;
  std::vector<vtkIdType> merged(static_cast<size_t>(geometry->GetNumberOfPoints()));
  for (vtkIdType i = 0; i < geometry->GetNumberOfPoints(); ++i)
  {
    std::array<double, 3> p;
    geometry->GetPoint(i, p.data());
    merged[i] = places.emplace(p, static_cast<vtkIdType>(places.size())).first->second;
  }
  vtkIdType triangles = 0;
  const vtkIdType* ids = nullptr;
  vtkIdType size = 0;
  vtkCellArray* polys = geometry->GetPolys();
  for (polys->InitTraversal(); polys->GetNextCell(size, ids);)
  {
    triangles += size == 3 && merged[ids[0]] != merged[ids[1]] && merged[ids[1]] != merged[ids[2]] &&
      merged[ids[0]] != merged[ids[2]];
  }
  return { static_cast<vtkIdType>(places.size()), triangles };
}

class MeshFormats : public testing::Test
{
protected:
  void SetUp() override
  {
    this->folder = fs::temp_directory_path() / ("pexora-formats-" + std::to_string(getpid()));
    fs::create_directories(this->folder);
    this->cache = (this->folder / "cache").string();
  }
  void TearDown() override
  {
    pexora::waitForBackgroundPruning();
    fs::remove_all(this->folder);
  }

  fs::path folder;
  std::string cache;
};

struct FormatCase
{
  const char* file;
  const char* reason; // the text after "Cannot show <file>: "; null when shown
};

// The tetrahedron in every format, then the broken files.
const FormatCase formatCases[] = {
  { "tetrahedron.obj", nullptr },
  { "tetrahedron_ascii.stl", nullptr },
  { "tetrahedron_binary.stl", nullptr },
  { "tetrahedron_ascii.ply", nullptr },
  { "tetrahedron_binary.ply", nullptr },
  { "tetrahedron.vtp", nullptr },
  { "tetrahedron.glb", nullptr },
  { "empty.obj", "it is empty" },
  { "truncated.stl",
    "it is a damaged binary STL file: its header promises 4 triangles (284 bytes), the file has 184 bytes" },
  { "more_vertices_promised.ply",
    "it is a damaged PLY file: its header promises 8 vertex and 4 face elements, more than the file holds" },
  { "vertices_only.obj", "it holds no triangles" },
  { "nan.obj", "its point on line 4 is not three finite numbers" },
  { "model.x3d", "it is an X3D file in XML encoding; only VRML 2.0 can be shown" },
  { "lfs_pointer.stl", "it is a Git LFS pointer, not the model itself; run git lfs pull" },
  { "solid_only.stl",
    "the STL reader reported: STLReader: error while reading at line 1: Premature EOF while reading 'facet'" },
  { "random.stl",
    "it is a damaged binary STL file: its header promises 3318072773 triangles (165903638734 bytes), the file "
    "has 300 bytes" },
};

// Each file read in the workers as the viewer reads it: the same corners and
// faces from every format, one reason line for every broken file, nothing
// else on the console; then a second start takes the good ones from the
// geometry cache without a worker.
TEST_F(MeshFormats, EveryFormatShowsTheSameTetrahedronOrOneReason)
{
  std::vector<std::string> files;
  for (const FormatCase& c : formatCases)
  {
    files.push_back(formatFixture(c.file));
  }
  std::vector<vtkSmartPointer<vtkPolyData>> shown;
  std::vector<std::string> out, err;
  std::string raw;
  {
    const RawStandardError rawError;
    ConsoleCapture stdoutCapture(std::cout);
    ConsoleCapture stderrCapture(std::cerr);
    pexora::ModelLoader loader(files, {}, 0, this->cache);
    for (const std::string& file : files)
    {
      shown.push_back(readVrmlPolyData(file, loader));
    }
    for (const std::string& file : files)
    {
      loader.takeCoarse(file);
    }
    out = stdoutCapture.lines();
    err = stderrCapture.lines();
    raw = rawError.text();
  }
  EXPECT_EQ(raw, "") << "printed past the loader";

  std::vector<std::string> expectedOut, expectedErr, good;
  for (size_t i = 0; i < files.size(); ++i)
  {
    const FormatCase& c = formatCases[i];
    SCOPED_TRACE(c.file);
    expectedOut.push_back("Read File:" + files[i]);
    if (c.reason)
    {
      expectedOut.push_back("No Object aviable!");
      expectedErr.push_back("Cannot show " + files[i] + ": " + c.reason);
      EXPECT_EQ(shown[i], nullptr);
      continue;
    }
    good.push_back(files[i]);
    ASSERT_NE(shown[i], nullptr);
    EXPECT_EQ(shown[i]->GetNumberOfPoints(), 4);
    EXPECT_EQ(shown[i]->GetNumberOfPolys(), 4);
    EXPECT_EQ(shown[i]->GetNumberOfCells(), 4);
    EXPECT_EQ(boundsOf(shown[i]), (std::array<double, 6>{ 0, 10, 0, 20, 0, 30 }));
  }
  EXPECT_EQ(out, expectedOut);
  EXPECT_EQ(err, expectedErr);

  pexora::ModelLoader warm(good, {}, 0, this->cache);
  EXPECT_TRUE(noChildren()) << "a worker was started for files in the cache";
  for (const std::string& file : good)
  {
    SCOPED_TRACE(file);
    const pexora::ModelLoader::Result result = warm.take(file);
    ASSERT_NE(result.geometry, nullptr);
    EXPECT_EQ(result.geometry->GetNumberOfPoints(), 4);
    EXPECT_EQ(result.geometry->GetNumberOfPolys(), 4);
    EXPECT_EQ(boundsOf(result.geometry), (std::array<double, 6>{ 0, 10, 0, 20, 0, 30 }));
  }
  EXPECT_TRUE(noChildren());
}

// A dataset of the reference barrels, each written by VTK's writer of another
// format, read with VRML files in one loader run: every model as its VRML
// original gives it.
TEST_F(MeshFormats, MixedDatasetReadsLikeItsVrmlOriginals)
{
  const std::vector<std::string> originals = pexora::modelPaths();
  ASSERT_TRUE(fs::exists(originals.front())) << "run in the folder of the built viewer";
  std::vector<vtkSmartPointer<vtkPolyData>> vrml;
  {
    pexora::ModelLoader loader(originals, {}, 0, std::string());
    for (const std::string& file : originals)
    {
      vrml.push_back(loader.take(file).geometry);
      ASSERT_NE(vrml.back(), nullptr) << file;
    }
  }
  // Every fifth file stays VRML; the others take the formats in turn.
  std::vector<std::string> mixed;
  for (size_t i = 0; i < originals.size(); ++i)
  {
    const std::string stem = (this->folder / fs::path(originals[i]).stem()).string();
    switch (i % 5)
    {
      case 0:
        mixed.push_back(originals[i]);
        continue;
      case 1:
      {
        vtkNew<vtkOBJWriter> writer;
        mixed.push_back(stem + ".obj");
        writer->SetInputData(vrml[i]);
        writer->SetFileName(mixed.back().c_str());
        ASSERT_TRUE(writer->Write());
        break;
      }
      case 2:
      {
        vtkNew<vtkSTLWriter> writer;
        mixed.push_back(stem + ".stl");
        writer->SetInputData(vrml[i]);
        writer->SetFileTypeToBinary();
        writer->SetFileName(mixed.back().c_str());
        ASSERT_TRUE(writer->Write());
        break;
      }
      case 3:
      {
        vtkNew<vtkPLYWriter> writer;
        mixed.push_back(stem + ".ply");
        writer->SetInputData(vrml[i]);
        writer->SetFileTypeToBinary();
        writer->SetFileName(mixed.back().c_str());
        ASSERT_TRUE(writer->Write());
        break;
      }
      default:
      {
        vtkNew<vtkXMLPolyDataWriter> writer;
        mixed.push_back(stem + ".vtp");
        writer->SetInputData(vrml[i]);
        writer->SetFileName(mixed.back().c_str());
        ASSERT_TRUE(writer->Write());
        break;
      }
    }
  }
  pexora::ModelLoader loader(mixed, {}, 0, this->cache);
  for (size_t i = mixed.size(); i-- > 0;)
  {
    SCOPED_TRACE(mixed[i]);
    const pexora::ModelLoader::Result result = loader.take(mixed[i]);
    ASSERT_NE(result.geometry, nullptr) << result.problem;
    EXPECT_EQ(result.problem, "");
    const bool stl = fs::path(mixed[i]).extension() == ".stl";
    const std::pair<vtkIdType, vtkIdType> expected = stl
      ? mergedCounts(vrml[i])
      : std::make_pair(vrml[i]->GetNumberOfPoints(), vrml[i]->GetNumberOfPolys());
    EXPECT_EQ(result.geometry->GetNumberOfPoints(), expected.first);
    EXPECT_EQ(result.geometry->GetNumberOfPolys(), expected.second);
    const std::array<double, 6> bounds = boundsOf(result.geometry), original = boundsOf(vrml[i]);
    for (size_t k = 0; k < 6; ++k)
    {
      // OBJ is text of six digits.
      EXPECT_NEAR(bounds[k], original[k], 1e-5 * (1 + std::fabs(original[k])));
    }
  }
}

// Seeded mutants of every good fixture, read twice (the second time what was
// shown comes from the cache): nothing crashes this process or hangs, every
// file gives canonical geometry with triangles or one clear line of why.
TEST_F(MeshFormats, MutantsGiveCanonicalGeometryOrAReason)
{
  constexpr int perFormat = 60;
  std::mt19937 random(pexora::test::mutationSeed);
  std::vector<std::string> files;
  for (size_t c = 0; c < 7; ++c)
  {
    const fs::path base = formatFixture(formatCases[c].file);
    const std::string bytes = slurp(base.string());
    ASSERT_FALSE(bytes.empty()) << base;
    for (int i = 0; i < perFormat; ++i)
    {
      files.push_back((this->folder / (base.stem().string() + "-" + std::to_string(i))).string() +
        base.extension().string());
      std::ofstream(files.back(), std::ios::binary) << pexora::test::mutate(bytes, random);
    }
  }
  std::vector<vtkIdType> shownPoints(files.size(), -1);
  size_t shown = 0;
  for (int pass = 0; pass < 2; ++pass)
  {
    pexora::ModelLoader loader(files, pexora::ReadTimeLimit{ 5.0, 0.0 }, 0, this->cache);
    for (size_t i = 0; i < files.size(); ++i)
    {
      SCOPED_TRACE(files[i] + (pass == 0 ? " (read)" : " (from the cache)"));
      const pexora::ModelLoader::Result result = loader.take(files[i]);
      if (!result.geometry)
      {
        EXPECT_TRUE(oneClearLine(result.problem)) << "[" << result.problem << "]";
        EXPECT_EQ(shownPoints[i], -1) << "shown at the first reading, now: " << result.problem;
        continue;
      }
      EXPECT_EQ(pexora::test::canonicalFault(result.geometry), "");
      EXPECT_GT(result.geometry->GetNumberOfPolys(), 0);
      EXPECT_TRUE(result.warning.empty() || oneClearLine(result.warning));
      if (pass == 0)
      {
        shownPoints[i] = result.geometry->GetNumberOfPoints();
        ++shown;
      }
      EXPECT_EQ(result.geometry->GetNumberOfPoints(), shownPoints[i]);
      loader.takeCoarse(files[i]);
    }
  }
  // Enough of both kinds for the test to mean something.
  EXPECT_GT(shown, files.size() / 20);
  EXPECT_LT(shown, files.size());
}

// What the plain OBJ reader gives, where it takes a file, is what VTK's OBJ
// reader gives: the reference barrels and volumes written by VTK's writer,
// the fixture and its mutants.
std::string canonicalDifference(vtkPolyData* plain, vtkPolyData* vtk)
{
  const pexora::CanonicalMesh a = pexora::canonicalMesh(plain), b = pexora::canonicalMesh(vtk);
  return a.points != b.points ? "points"
    : a.normals != b.normals  ? "normals"
    : a.polys.ids != b.polys.ids || a.polys.offsets != b.polys.offsets ? "faces"
                              : "";
}

vtkSmartPointer<vtkPolyData> vtkObj(const std::string& path)
{
  vtkNew<vtkOBJReader> reader;
  reader->SetFileName(path.c_str());
  reader->Update();
  return reader->GetOutput();
}

TEST_F(MeshFormats, PlainObjGivesWhatVtksReaderGives)
{
  std::vector<std::string> files;
  for (const std::string& original : pexora::modelPaths())
  {
    pexora::ModelLoader loader({ original }, {}, 1, std::string());
    files.push_back((this->folder / fs::path(original).stem()).string() + ".obj");
    vtkNew<vtkOBJWriter> writer;
    writer->SetInputData(loader.take(original).geometry);
    writer->SetFileName(files.back().c_str());
    ASSERT_TRUE(writer->Write()) << original;
  }
  const size_t written = files.size();
  files.push_back(formatFixture("tetrahedron.obj"));
  const std::string base = slurp(files.back());
  std::mt19937 random(pexora::test::mutationSeed);
  for (int i = 0; i < 100; ++i)
  {
    files.push_back((this->folder / ("mutant-" + std::to_string(i) + ".obj")).string());
    std::ofstream(files.back(), std::ios::binary) << pexora::test::mutate(base, random);
  }
  size_t taken = 0;
  for (size_t i = 0; i < files.size(); ++i)
  {
    SCOPED_TRACE(files[i]);
    const vtkSmartPointer<vtkPolyData> plain = pexora::readPlainObj(slurp(files[i]));
    if (i <= written)
    {
      ASSERT_NE(plain, nullptr) << "a plain file refused";
    }
    if (plain)
    {
      EXPECT_EQ(canonicalDifference(plain, vtkObj(files[i])), "");
      ++taken;
    }
  }
  EXPECT_GT(taken, written + 3) << "too few mutants taken to mean something";
}
}
