// The fast reader against the importer path: whatever file it accepts, its
// canonical mesh and losses equal, bit for bit, what importLastShape() and
// canonicalMesh() give for the same bytes. The importer runs in a forked
// child, as it can crash.
#include "CanonicalMesh.h"
#include "LargeFaceSet.h"
#include "ModelSource.h"
#include "Mutations.h"
#include "PlainFaceSet.h"
#include "TestPaths.h"
#include "VrmlImport.h"

#include <vtkPolyData.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

// What the child process gave. The outcome starts as Crashed and changes only on a clean answer,
// so a signal, an unknown exit status or bytes cut short all count as a crash.
struct Imported
{
  enum Outcome
  {
    Crashed,
    NoShape,
    Mesh,
  };
  Outcome outcome = Crashed;
  pexora::CanonicalMesh mesh;
  pexora::CanonicalLosses losses;
};

// Appends a 64-bit element count and then the raw elements, the layout that take() reads. T must
// be plain data without pointers, since the bytes are read in another process.
template <typename T>
void put(std::string& bytes, const std::vector<T>& values)
{
  const std::uint64_t count = values.size();
  bytes.append(reinterpret_cast<const char*>(&count), sizeof(count));
  bytes.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
}

// Reads back one vector written by put() and moves at past it. Returns false when the bytes left
// cannot hold the count or the elements it announces; at may then already stand behind the count.
template <typename T>
bool take(const std::string& bytes, size_t& at, std::vector<T>& values)
{
  std::uint64_t count = 0;
  if (bytes.size() - at < sizeof(count))
  {
    return false;
  }
  std::memcpy(&count, bytes.data() + at, sizeof(count));
  at += sizeof(count);
  // Divides instead of multiplying, so a huge count cannot overflow. With 20 bytes left and 4-byte
  // elements, 20 / 4 = 5, and a count of 6 is refused before anything is resized.
  if ((bytes.size() - at) / sizeof(T) < count)
  {
    return false;
  }
  values.resize(count);
  if (count > 0) // an empty vector's data() may be null, which memcpy must never get
  {
    std::memcpy(values.data(), bytes.data() + at, count * sizeof(T));
  }
  at += count * sizeof(T);
  return true;
}

// The order here is the order in which importerPath() takes the vectors back: the two losses,
// points, normals, then offsets and ids of verts, lines and polys. Change both together, as
// nothing in the bytes names the parts.
std::string meshBytes(const pexora::CanonicalMesh& mesh, const pexora::CanonicalLosses& losses)
{
  std::string bytes;
  put(bytes, std::vector<std::uint64_t>{ losses.cells, losses.normals ? 1u : 0u });
  put(bytes, mesh.points);
  put(bytes, mesh.normals);
  for (const pexora::CellList* cells : { &mesh.verts, &mesh.lines, &mesh.polys })
  {
    put(bytes, cells->offsets);
    put(bytes, cells->ids);
  }
  return bytes;
}

// importLastShape + canonicalMesh in a child, which hands its mesh back
// through a memory file.
Imported importerPath(const std::string& importPath)
{
  Imported imported;
  // Made before the fork, so that parent and child hold the same open file and what the child
  // writes is there for the parent.
  const int memory = memfd_create("imported", 0);
  const pid_t child = fork();
  if (child == 0)
  {
    // Sends what the importer prints in the child to nowhere, so that it does not mix with the
    // test's output.
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    const pexora::ImportedShape shape = pexora::importLastShape(importPath);
    if (shape.outcome != pexora::ImportedShape::Shape)
    {
      // _exit() rather than exit(): the child must not run the exit handlers or flush the output
      // buffers it inherited from the test process. Status 3 means no shape, 4 below a write that
      // fell short, 0 a mesh.
      _exit(3);
    }
    pexora::CanonicalLosses losses;
    const pexora::CanonicalMesh mesh = pexora::canonicalMesh(shape.geometry, &losses);
    const std::string bytes = meshBytes(mesh, losses);
    _exit(write(memory, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) ? 0 : 4);
  }
  int status = 0;
  // Waits for the child to end, so the memory file is complete before it is read.
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 3)
  {
    imported.outcome = Imported::NoShape;
  }
  else if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
  {
    // The end offset is the size. The child's write left the shared file offset at the end, so the
    // bytes are read with pread() from 0, which does not depend on that offset.
    std::string bytes(static_cast<size_t>(lseek(memory, 0, SEEK_END)), '\0');
    const bool read = pread(memory, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size());
    std::vector<std::uint64_t> losses;
    size_t at = 0;
    // Each && stops at the first part that cannot be read, so no later vector is taken from a
    // wrong place.
    bool whole = read && take(bytes, at, losses) && losses.size() == 2 &&
      take(bytes, at, imported.mesh.points) && take(bytes, at, imported.mesh.normals);
    for (pexora::CellList* cells : { &imported.mesh.verts, &imported.mesh.lines, &imported.mesh.polys })
    {
      whole = whole && take(bytes, at, cells->offsets) && take(bytes, at, cells->ids);
    }
    if (whole)
    {
      imported.outcome = Imported::Mesh;
      imported.losses.cells = losses[0];
      imported.losses.normals = losses[1] != 0;
    }
  }
  close(memory);
  return imported;
}

// Compares bytes, not values: 0 and -0 differ here though == calls them equal, and two NaNs with
// the same bits are the same. Empty vectors are settled by size alone, as their data() may be
// null.
template <typename T>
bool sameBits(const std::vector<T>& a, const std::vector<T>& b)
{
  return a.size() == b.size() &&
    (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// Empty when the fast reader refused the file or agrees with the importer
// path; else what differs.
struct Verdict
{
  bool accepted = false;
  std::string difference;
};

// Runs the fast reader first and forks the importer only for a file it accepts. A refused file
// therefore has an empty difference, and callers must look at accepted to know whether anything
// was compared.
Verdict compareReaders(const std::string& importPath)
{
  Verdict verdict;
  const std::optional<pexora::PlainFaceSet> plain = pexora::readPlainFaceSetFile(importPath);
  verdict.accepted = plain.has_value();
  if (!plain)
  {
    return verdict;
  }
  const Imported imported = importerPath(importPath);
  const pexora::CanonicalMesh& a = plain->mesh;
  const pexora::CanonicalMesh& b = imported.mesh;
  std::ostringstream difference;
  if (imported.outcome != Imported::Mesh)
  {
    difference << (imported.outcome == Imported::Crashed ? "the importer crashed" : "the importer gave no shape");
  }
  else if (!b.drawable())
  {
    // The fast reader accepted the file, so a mesh with nothing to draw on the other side is
    // already a disagreement.
    difference << "the importer path gave nothing drawable";
  }
  else
  {
    const struct
    {
      const char* name;
      bool same;
    } parts[] = {
      { "points", sameBits(a.points, b.points) },
      { "normals", sameBits(a.normals, b.normals) },
      { "verts", sameBits(a.verts.offsets, b.verts.offsets) && sameBits(a.verts.ids, b.verts.ids) },
      { "lines", sameBits(a.lines.offsets, b.lines.offsets) && sameBits(a.lines.ids, b.lines.ids) },
      { "polys", sameBits(a.polys.offsets, b.polys.offsets) && sameBits(a.polys.ids, b.polys.ids) },
      { "lost cells", plain->losses.cells == imported.losses.cells },
      { "lost normals", plain->losses.normals == imported.losses.normals },
    };
    for (const auto& part : parts)
    {
      // Names every part that differs, each after a space, as in " points normals"; the string
      // stays empty when all are the same.
      difference << (part.same ? "" : std::string(" ") + part.name);
    }
  }
  verdict.difference = difference.str();
  return verdict;
}

// What a file accepted by the fast reader must be, whatever the importer
// says: sound geometry.
std::string soundness(const pexora::CanonicalMesh& mesh)
{
  for (const float value : mesh.points)
  {
    if (!std::isfinite(value))
    {
      return "a point is not finite";
    }
  }
  // Normals may be missing altogether, but if there are some, there must be as many values as in
  // the points.
  if (!mesh.normals.empty() && mesh.normals.size() != mesh.points.size())
  {
    return "normals do not match the points";
  }
  for (const std::int32_t id : mesh.polys.ids)
  {
    if (id < 0 || static_cast<size_t>(id) >= mesh.pointCount())
    {
      return "an id names no point";
    }
  }
  return mesh.drawable() ? std::string() : "nothing to draw";
}

// Seeded plain files of the kinds the fast reader takes, with what varies
// in real ones: number forms (".5", "-0", "1e39", "1e-400"), commas and
// line breaks between elements, ids past the end, empty faces, a last face
// without its -1, normals that do or do not match, shapes before the last.
std::string generatedFaceSet(std::mt19937& random)
{
  // pick(n) gives 0 to n - 1, so pick(6) == 0 is true about one time in six. All choices draw from
  // the one generator passed in, so adding or removing a call changes every file generated after
  // it.
  const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const char* const numbers[] = { "0", "-0", "1", ".5", "-.25", "10.125", "3e2", "-7.5E-1",
    "1e39", "-1e39", "1e-400", "1e999", "123456.789", "0.1000000000000000055511151231257827" };
  const auto number = [&] {
    // One number in six takes an odd form from the list; the others are whole numbers from -1000
    // to 1000.
    return std::string(pick(6) == 0 ? numbers[pick(14)] : std::to_string(pick(2001) - 1000));
  };
  const auto separator = [&] {
    const char* const forms[] = { " ", ", ", ",", "\n", " ,\n", ",, " };
    return std::string(forms[pick(6)]);
  };
  const auto triples = [&](int count) {
    std::string text = "[";
    for (int i = 0; i < count; ++i)
    {
      // The varied separators stand before each triple, never inside it: a triple with commas,
      // tabs or line breaks in it is a form the fast reader hands on, as the fixtures below
      // expect.
      text += separator() + number() + " " + number() + " " + number();
    }
    return text + separator() + "]";
  };
  std::string text = "#VRML V2.0 utf8\n";
  const int shapes = 1 + pick(3);
  for (int shape = 0; shape < shapes; ++shape)
  {
    const int points = 1 + pick(12);
    std::string faceSet = "coord Coordinate { point " + triples(points) + " }\n";
    if (pick(2) == 0)
    {
      // One time in three the number of normals is drawn anew from 1 to 12, so it mostly does not
      // match the points, though it can by chance.
      faceSet += "normal Normal { vector " + triples(pick(3) == 0 ? 1 + pick(12) : points) + " }\n";
    }
    if (pick(4) == 0)
    {
      faceSet += "color Color { color " + triples(1 + pick(5)) + " }\n";
    }
    std::string ids = "[";
    // From 0 to 29 ids, so the list can also be empty.
    const int idCount = pick(30);
    for (int i = 0; i < idCount; ++i)
    {
      const int kind = pick(20);
      // One id in twenty is -1, -2 or -3, and one in twenty lies past the end. With 5 points the
      // good ids are 0 to 4, and the ones past the end are 5 to 7.
      const int id = kind == 0 ? -1 - pick(3) : kind == 1 ? points + pick(3) : pick(points);
      // A -1 follows about one id in three, which gives faces of uneven length. The last id often
      // has none after it, leaving the last face open, and two negative ids in a row make an empty
      // face.
      ids += separator() + std::to_string(id) + (pick(3) == 0 ? separator() + "-1" : "");
    }
    ids += separator() + "]";
    faceSet += "coordIndex " + ids + "\n";
    if (pick(6) == 0)
    {
      // Repeats the very text of coordIndex. An index in another order is covered by the fixture
      // plain/normal_index_reordered.wrl, which the fast reader hands on.
      faceSet += "normalIndex " + ids + "\n";
    }
    const char* const flags[] = { "", "ccw FALSE\n", "solid FALSE convex FALSE\n", "creaseAngle 1.5\n",
      "normalPerVertex TRUE colorPerVertex TRUE\n",
      "texCoord TextureCoordinate { point [ 0 0, 1 0 # a comment\n 1 1 ] }\n" };
    faceSet += flags[pick(6)];
    const char* const kinds[] = { "IndexedFaceSet", "IndexedFaceSet", "IndexedFaceSet", "IndexedLineSet" };
    // The last shape is always a face set, as it is the one importLastShape() compares; a line set
    // can come only before it.
    const std::string kind = shape + 1 < shapes ? kinds[pick(4)] : "IndexedFaceSet";
    const std::string geometry = (pick(4) == 0 ? "DEF Named" + std::to_string(shape) + " " : "") + "Shape {\n" +
      std::string(pick(3) == 0 ? "appearance Appearance { material Material { diffuseColor 1 0 0 } }\n" : "") +
      "geometry " + kind + " {\n" + (kind == "IndexedLineSet" ? "coord Coordinate { point " + triples(points) +
      " }\ncoordIndex " + ids + "\n" : faceSet) + "}\n}\n";
    const char* const neighbours[] = { "", "Viewpoint { position 0 0 10 description \"view\" }\n",
      "DirectionalLight { direction 0 0 -1 }\n", "Background { skyColor [ 1 1 1 ] }\n" };
    text += neighbours[pick(4)];
    text += pick(3) == 0 ? "Transform { translation 1 2 3 children [\n" + geometry + "] }\n" : geometry;
  }
  return text;
}

// The text the worker would give the importer for a file (inflated, its
// byte-order mark dropped), or empty when the worker would not import it.
std::string importPathOf(const std::string& file)
{
  const pexora::ModelSource source = pexora::openModelSource(file, false);
  return source.problem.empty() ? source.importPath : std::string();
}

std::string fixture(const std::string& name)
{
  return std::string(pexora::test::testDataDir) + "/" + name;
}

// Which fixtures the fast reader takes: the plain kinds it must take, and
// the others it must hand on.
const struct
{
  const char* file;
  // Whether the fast reader must take the file itself. The folder does not decide it:
  // damaged/empty_faces.wrl is taken, while several files under legal are handed on.
  bool accepted;
} expectations[] = {
  { "one_shape.wrl", true },
  { "two_shapes.wrl", true },
  { "material_transform.wrl", true },
  { "color_scalars.wrl", true },
  { "mutation_base.wrl", true },
  { "plain/exporter.wrl", true },
  { "plain/normal_index.wrl", true },
  { "plain/def_everywhere.wrl", true },
  { "plain/no_final_separator.wrl", true },
  { "plain/overflow.wrl", true },
  { "plain/normals_mismatch.wrl", true },
  { "plain/ids_past_end_with_normals.wrl", true },
  { "legal/gzip.wrl.gz", true },
  { "legal/byte_order_mark.wrl", true },
  { "plain/normal_index_reordered.wrl", false },
  { "plain/nan_text.wrl", false },
  { "plain/truncated_number.wrl", false },
  { "plain/huge_index.wrl", false },
  { "plain/use.wrl", false },
  { "plain/normal_index_then_shape.wrl", false },
  { "plain/points_of_previous_shape.wrl", false },
  { "plain/trailing_dot.wrl", false },
  { "plain/normal_index_tex_coord.wrl", false },
  { "damaged/empty_faces.wrl", true },
  { "damaged/index_past_end.wrl", false },
  { "damaged/no_points.wrl", false },
  { "damaged/proto.wrl", false },
  { "damaged/second_shape_cut.wrl", false },
  { "damaged/tabs.wrl", false },
  { "damaged/truncated.wrl", false },
  { "damaged/wrong_node.wrl", false },
  { "legal/commas_in_triple.wrl", false },
  { "legal/one_value_point.wrl", false },
  { "legal/proto_defaults.wrl", false },
  { "legal/tabs_in_triple.wrl", false },
  { "legal/triple_over_lines.wrl", false },
};

// Checks the choice as well as the result. For a file that is handed on, the difference is empty
// in any case, so there the accepted flag is the real check.
TEST(PlainFaceSet, TakesThePlainFixturesAndHandsOnTheOthers)
{
  for (const auto& expected : expectations)
  {
    SCOPED_TRACE(expected.file);
    const std::string importPath = importPathOf(fixture(expected.file));
    ASSERT_FALSE(importPath.empty()) << "the worker would not import it";
    const Verdict verdict = compareReaders(importPath);
    EXPECT_EQ(verdict.accepted, expected.accepted);
    EXPECT_EQ(verdict.difference, "");
  }
}

// Walks all folders of the test data without saying which files must be taken, so a new fixture is
// compared without being listed in the table above.
TEST(PlainFaceSet, AgreesWithTheImporterOnEveryFixture)
{
  int accepted = 0;
  for (const auto& entry : fs::recursive_directory_iterator(pexora::test::testDataDir))
  {
    const std::string importPath = entry.is_regular_file() ? importPathOf(entry.path().string()) : "";
    if (importPath.empty())
    {
      continue;
    }
    SCOPED_TRACE(entry.path().string());
    const Verdict verdict = compareReaders(importPath);
    EXPECT_EQ(verdict.difference, "");
    accepted += verdict.accepted ? 1 : 0;
  }
  RecordProperty("accepted", accepted);
  // Refused files show no difference, so a reader that refused everything would pass the loop;
  // this floor prevents that.
  EXPECT_GE(accepted, 10);
}

// The generated reference data: every file taken, and read as the importer
// reads it. Run in the folder of the built viewer.
TEST(PlainFaceSet, TakesTheReferenceData)
{
  ASSERT_TRUE(fs::exists("vrmlData")) << "run in the folder of the built viewer";
  int files = 0;
  for (const auto& entry : fs::directory_iterator("vrmlData"))
  {
    SCOPED_TRACE(entry.path().string());
    const Verdict verdict = compareReaders(entry.path().string());
    EXPECT_TRUE(verdict.accepted);
    EXPECT_EQ(verdict.difference, "");
    ++files;
  }
  // An empty or partly filled folder would pass the loop, so the number of files is checked too.
  EXPECT_EQ(files, 21);
}

// The mutants that the loading test reads: every one the fast reader takes
// is sound and read as the importer reads it; enough are taken for that to
// mean something, and enough handed on.
TEST(PlainFaceSet, AgreesWithTheImporterOnMutants)
{
  std::ifstream in(fixture("mutation_base.wrl"), std::ios::binary);
  std::ostringstream base;
  base << in.rdbuf();
  ASSERT_FALSE(base.str().empty());
  // One generator for the whole loop, advanced by mutate() once per round before any continue, so
  // a skipped mutant does not change those after it.
  std::mt19937 random(pexora::test::mutationSeed);
  // The process number in the name keeps test processes that run at the same time from overwriting
  // each other's file.
  const std::string path =
    (fs::temp_directory_path() / ("pexora-plain-mutant-" + std::to_string(getpid()) + ".wrl")).string();
  int accepted = 0;
  for (int i = 0; i < pexora::test::mutantCount; ++i)
  {
    const std::string text = pexora::test::mutate(base.str(), random);
    // The stream is a temporary that ends with this statement, so the file is flushed and closed
    // before anything reads it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    // Read from memory first, so that soundness is also checked for mutants that the worker would
    // not import and that are skipped below.
    const std::optional<pexora::PlainFaceSet> plain = pexora::readPlainFaceSet(text);
    if (plain)
    {
      EXPECT_EQ(soundness(plain->mesh), "") << "mutant " << i;
    }
    const std::string importPath = importPathOf(path);
    if (importPath.empty())
    {
      continue; // the worker does not import it at all
    }
    const Verdict verdict = compareReaders(importPath);
    EXPECT_EQ(verdict.difference, "") << "mutant " << i << ":\n" << text;
    accepted += verdict.accepted ? 1 : 0;
  }
  fs::remove(path);
  RecordProperty("accepted", accepted);
  // Whole-number bounds: if mutantCount were 1000, at least 34 and at most 899 mutants would have
  // to be taken.
  EXPECT_GT(accepted, pexora::test::mutantCount / 30);
  EXPECT_LT(accepted, pexora::test::mutantCount * 9 / 10);
}

TEST(PlainFaceSet, AgreesWithTheImporterOnGeneratedFaceSets)
{
  std::mt19937 random(pexora::test::mutationSeed);
  const std::string path =
    (fs::temp_directory_path() / ("pexora-plain-generated-" + std::to_string(getpid()) + ".wrl")).string();
  int accepted = 0;
  const int files = 500;
  for (int i = 0; i < files; ++i)
  {
    const std::string text = generatedFaceSet(random);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    const Verdict verdict = compareReaders(path);
    EXPECT_EQ(verdict.difference, "") << "file " << i << ":\n" << text;
    accepted += verdict.accepted ? 1 : 0;
  }
  fs::remove(path);
  RecordProperty("accepted", accepted);
  // More than 100 of the 500 files must be taken, or the comparisons would say little.
  EXPECT_GT(accepted, files / 5);
}

// How far the reader has come, which the viewer's loading line shows while a
// worker reads: the whole text once it is read, no more than a few megabytes
// behind where it gave up when it gives up, nothing before its header.
TEST(PlainFaceSet, SaysHowFarItHasRead)
{
  const std::string small = pexora::test::largeFaceSet(1000);
  const std::string large = pexora::test::largeFaceSet(12000000);
  const std::string crashing = pexora::test::largeFaceSet(12000000, true);
  // Keeps all of the large text behind its first line, so the header alone is the reason for the
  // refusal.
  const std::string wrongHeader = "#VRML V1.0 ascii\n" + large.substr(large.find('\n') + 1);
  const struct
  {
    const char* name;
    // A reference, so the large texts are not copied; the strings above must outlive the table.
    const std::string& text;
    bool accepted;
    // Both bounds are inclusive, and equal bounds ask for an exact count. The refused large text
    // must stop within 5000000 bytes of its end but short of it. That subtraction is unsigned, so
    // the text has to be longer than 5000000 bytes or the bound would wrap round.
    std::uint64_t least;
    std::uint64_t most;
  } cases[] = {
    { "small", small, true, small.size(), small.size() },
    { "large", large, true, large.size(), large.size() },
    { "large_with_a_last_shape_it_refuses", crashing, false, crashing.size() - 5000000, crashing.size() - 1 },
    { "wrong_header", wrongHeader, false, 0, 0 },
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A new counter for each case, so the 0 expected for the wrong header means that this read
    // reported nothing.
    std::atomic<std::uint64_t> bytesRead{ 0 };
    EXPECT_EQ(pexora::readPlainFaceSet(c.text, &bytesRead).has_value(), c.accepted);
    EXPECT_GE(bytesRead.load(), c.least);
    EXPECT_LE(bytesRead.load(), c.most);
    EXPECT_EQ(pexora::readPlainFaceSet(c.text).has_value(), c.accepted) << "the same without a count";
  }
}
}
