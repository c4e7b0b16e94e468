// The text of model files as the worker takes it: legal VRML 2.0 the
// importer cannot read as written, files that cannot be shown and their
// reasons, the prepared text, the rewrite, and the importer's messages. One
// program of about 740 lines: its cases share the fixtures' table and the
// reading helpers below.
#include "CaseName.h"
#include "ConsoleCapture.h"
#include "ImporterMessages.h"
#include "ModelLoader.h"
#include "ModelLoading.h"
#include "ModelText.h"
#include "QuotedText.h"
#include "TestPaths.h"
#include "VrmlImport.h"
#include "VrmlRewrite.h"

#include <vtkPolyData.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
// The name may begin with a subfolder of the fixtures, as in "legal/gzip.wrl.gz".
std::string fixture(const std::string& name)
{
  return std::string(pexora::test::testDataDir) + "/" + name;
}

// A fixture's file name as a test case's name.
std::string caseName(const char* file)
{
  std::string name = file;
  for (char& c : name)
  {
    // GoogleTest takes only letters, digits and underscores in a case's name, and no name twice:
    // "gzip.wrl.gz" becomes "gzip_wrl_gz", so two files that differ only in punctuation would
    // clash. The cast is needed because isalnum is undefined for negative char values.
    c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  }
  return name;
}

// The file read as the viewer reads it: a worker, no cache, the console.
struct ViewerRead
{
  // Null when the file could not be shown; the reason is then in err.
  vtkSmartPointer<vtkPolyData> geometry;
  std::vector<std::string> out;
  std::vector<std::string> err;
};

// Both captures start before the loader is made and end after it is gone, so what it prints while
// starting or stopping does not reach the test's own console. The lines are copied out while the
// captures still stand.
ViewerRead readAsTheViewerDoes(const std::string& path)
{
  ViewerRead read;
  pexora::test::ConsoleCapture out(std::cout);
  pexora::test::ConsoleCapture err(std::cerr);
  pexora::ModelLoader loader({ path }, {}, 1, std::string());
  read.geometry = readVrmlPolyData(path, loader);
  read.out = out.lines();
  read.err = err.lines();
  return read;
}

// Binary mode keeps compressed bytes unchanged. A file that does not open gives an empty string.
std::string fileContent(const std::string& path)
{
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Bytes in a memory file, readable by path as the worker hands them over.
class MemoryFile
{
public:
  // Fd is -1 when the memory file could not be made; then nothing is written here and nothing is
  // closed in the destructor.
  explicit MemoryFile(const std::string& bytes)
    : Fd(memfd_create("pexora-model", MFD_CLOEXEC))
  {
    size_t written = 0;
    while (this->Fd >= 0 && written < bytes.size())
    {
      // One write may take fewer bytes than asked, so the loop goes on from where the last one
      // ended.
      const ssize_t n = write(this->Fd, bytes.data() + written, bytes.size() - written);
      if (n <= 0)
      {
        break;
      }
      written += static_cast<size_t>(n);
    }
  }
  ~MemoryFile()
  {
    if (this->Fd >= 0)
    {
      close(this->Fd);
    }
  }
  // A copy would close the same descriptor a second time, perhaps after its number had been given
  // to another file.
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  // Opening this path starts reading at byte 0, although the descriptor itself stands at the end
  // after the writes. A forked child inherits the descriptor under the same number, so the path
  // holds there too; close-on-exec matters only at an exec. The object must outlive every use of
  // the path.
  std::string path() const { return "/proc/self/fd/" + std::to_string(this->Fd); }

private:
  int Fd;
};

// Takes over the descriptor and closes it. On a pipe it returns only when every write end is
// closed, so the caller must first close its own.
std::string readAll(int fd)
{
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0)
  {
    text.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  return text;
}

struct ChildImport
{
  int signal = 0;     // the signal that ended the importer, 0 when it returned
  bool shape = false; // it gave the last shape's poly data
  // The points and bounds mean something only when shape is true; otherwise they stay zero.
  long long points = 0;
  std::array<double, 6> bounds{};
  std::string standardError; // all the importer wrote there
};

// Runs the importer in a child process, as the worker does: it crashes on
// some of these files.
ChildImport importInChild(const std::string& path)
{
  // One pipe carries a single line of numbers, the other whatever the importer writes to standard
  // error. Keeping them apart means messages cannot disturb the numbers.
  int resultPipe[2], errorPipe[2];
  if (pipe(resultPipe) != 0 || pipe(errorPipe) != 0)
  {
    ADD_FAILURE() << "no pipe";
    return {};
  }
  const pid_t child = fork();
  if (child == 0)
  {
    // The importer writes to descriptor 2 by itself, so the descriptor is redirected; swapping a
    // C++ stream's buffer would miss what does not pass through that stream.
    dup2(errorPipe[1], STDERR_FILENO);
    close(errorPipe[0]);
    close(resultPipe[0]);
    const pexora::ImportedShape imported = pexora::importLastShape(path);
    char line[512];
    // "none" does not parse as a number, and that is how the parent learns that there is no shape.
    int length = std::snprintf(line, sizeof line, "none");
    if (imported.outcome == pexora::ImportedShape::Shape)
    {
      // Not GetBounds: it runs on VTK's thread pool, whose threads the
      // parent may have started, and a forked child waits for them forever.
      double b[6] = { 1, -1, 1, -1, 1, -1 };
      for (vtkIdType i = 0; i < imported.geometry->GetNumberOfPoints(); ++i)
      {
        const double* p = imported.geometry->GetPoint(i);
        for (int axis = 0; axis < 3; ++axis)
        {
          // The first point sets both ends of each axis and later ones widen them. With no points
          // the starting values 1 and -1 remain, a minimum above its maximum, which is VTK's sign
          // for an empty box.
          b[2 * axis] = i == 0 ? p[axis] : std::min(b[2 * axis], p[axis]);
          b[2 * axis + 1] = i == 0 ? p[axis] : std::max(b[2 * axis + 1], p[axis]);
        }
      }
      // Nine significant digits are enough to give back a float exactly. The line holds the point
      // count, then minimum and maximum for x, y and z in turn.
      length = std::snprintf(line, sizeof line, "%lld %.9g %.9g %.9g %.9g %.9g %.9g",
        static_cast<long long>(imported.geometry->GetNumberOfPoints()), b[0], b[1], b[2], b[3], b[4],
        b[5]);
    }
    const ssize_t written = write(resultPipe[1], line, static_cast<size_t>(length));
    // _exit leaves without running the parent's exit handlers or flushing its inherited output
    // buffers, so the child does not print test output twice and does not go on with the remaining
    // tests.
    _exit(written == length ? 0 : 1);
  }
  // With its own write ends open the parent would never see the end of either pipe, and readAll
  // would wait forever.
  close(resultPipe[1]);
  close(errorPipe[1]);
  ChildImport result;
  // Standard error is read first because it can be long: a child blocked on a full error pipe
  // would never get to its result, while the parent waited for that. The result line is under 512
  // bytes and fits in its pipe unread.
  result.standardError = readAll(errorPipe[0]);
  std::istringstream words(readAll(resultPipe[0]));
  int status = 0;
  // Waiting comes after both reads for the same reason: a child stuck on a full pipe does not end.
  waitpid(child, &status, 0);
  result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  // A crashed child has written nothing and a failed import wrote "none"; in both cases reading
  // the number fails and shape is false.
  result.shape = static_cast<bool>(words >> result.points);
  for (double& bound : result.bounds)
  {
    // After a failed read the stream stays failed, so these reads leave the bounds at zero.
    words >> bound;
  }
  return result;
}

// What the worker does with one file: prepare it, import it, and when that
// fails on a VRML 2.0 file, import the rewrite once more.
struct Shown
{
  // Holds the last import that was run: that of the rewrite when rewritten is true, else that of
  // the file or its prepared bytes.
  ChildImport import;
  std::string problem;
  bool rewritten = false;
};

// Goes from the cheapest step to the dearest and stops at the first that settles the matter. An
// unreadable file is never imported, and the rewrite is made only after an import has failed.
Shown showFile(const std::string& path)
{
  Shown shown;
  const pexora::ModelText prepared = pexora::prepareModelText(path);
  if (prepared.source == pexora::ModelText::Unreadable)
  {
    shown.problem = prepared.problem;
    return shown;
  }
  // Stays alive until the child has ended, since the path leads to this descriptor. It is made for
  // plain files as well, but then the importer gets the original path and this one goes unused.
  const MemoryFile preparedBytes(prepared.bytes);
  shown.import =
    importInChild(prepared.source == pexora::ModelText::Bytes ? preparedBytes.path() : path);
  if (shown.import.shape)
  {
    return shown;
  }
  // Kept before the second import replaces shown.import, and with it the standard error this
  // reason comes from.
  const std::string firstProblem = pexora::importerProblem(shown.import.standardError);
  std::string text;
  // A rewrite needs VRML 2.0 and the whole text. Without either, the first import's reason stands,
  // and it is empty when the importer crashed without a word.
  if (!prepared.vrml2 || !pexora::readModelText(path, prepared, text))
  {
    shown.problem = firstProblem;
    return shown;
  }
  const pexora::VrmlRewrite rewrite = pexora::rewriteVrml(text);
  if (!rewrite.ok)
  {
    shown.problem = rewrite.problem; // it says more than the failed plain read
    return shown;
  }
  const MemoryFile rewrittenBytes(rewrite.text);
  shown.import = importInChild(rewrittenBytes.path());
  shown.rewritten = true;
  // When the rewrite fails too, the reason still comes from the first import: its line numbers
  // count in the file the user has, while the rewrite moves line breaks.
  shown.problem = shown.import.shape ? std::string() : firstProblem;
  return shown;
}

// What VTK's importer does with a file as it is written.
enum class Bare
{
  Crashes, // segmentation fault
  GivesUp, // "parse error", or no actor
  Reads,   // the right shape: the file needs nothing
};

// Legal VRML 2.0 and what it shows once prepared (and rewritten where
// needed): mostly files that VTK's importer cannot read as they are.
struct LegalCase
{
  const char* file;
  // What importInChild gives for the untouched file, with no preparation at all.
  Bare bare;
  // False when preparation alone is enough: byte_order_mark.wrl and gzip.wrl.gz need their bytes
  // changed but not their text. combined.wrl.gz needs both steps.
  bool needsRewrite;
  long long points;
  // In VTK's order: xmin, xmax, ymin, ymax, zmin, zmax. So { 0, 10, 0, 20, 0, 5 } is a box 10
  // wide, 20 deep and 5 high.
  std::array<double, 6> bounds;
};

const LegalCase legalCases[] = {
  { "commas_in_triple.wrl", Bare::Crashes, true, 3, { 0, 10, 0, 20, 0, 0 } },
  { "tabs_in_triple.wrl", Bare::Crashes, true, 3, { 0, 10, 0, 20, 0, 5 } },
  { "triple_over_lines.wrl", Bare::Crashes, true, 3, { -1, 10, 0, 20, 0, 0 } },
  { "sfvec3f_commas.wrl", Bare::Crashes, true, 24, { -0.5, 0.5, -0.5, 0.5, -0.5, 0.5 } },
  { "sfcolor_commas.wrl", Bare::Crashes, true, 3, { 0, 10, 0, 20, 0, 0 } },
  { "one_value_point.wrl", Bare::Crashes, true, 1, { 5, 5, 6, 6, 7, 7 } },
  { "one_value_color.wrl", Bare::Crashes, true, 4, { 0, 10, 0, 20, 0, 0 } },
  // PROTO forms: the instances become the first node of the body (the
  // file's transforms are not used, so translations do not show in bounds).
  { "proto_values.wrl", Bare::Crashes, true, 3, { -5, 15, 0, 30, 0, 2 } },
  { "proto_defaults.wrl", Bare::Crashes, true, 3, { 0, 10, 0, 20, 0, 0 } },
  { "proto_is_material.wrl", Bare::Crashes, true, 3, { 0, 10, 0, 20, 0, 0 } },
  { "proto_is_coordinate.wrl", Bare::Crashes, true, 3, { 0, 4, 0, 8, 0, 0 } },
  { "proto_empty_default.wrl", Bare::Crashes, true, 3, { 0, 4, 0, 8, 0, 0 } },
  { "proto_one_line.wrl", Bare::Crashes, true, 3, { 0, 10, 0, 20, 0, 3 } },
  { "proto_nothing_set.wrl", Bare::Crashes, true, 3, { 0, 6, 0, 7, 0, 0 } },
  { "proto_every_type.wrl", Bare::GivesUp, true, 3, { 0, 5, 0, 6, 0, 0 } },
  { "proto_every_type_set.wrl", Bare::GivesUp, true, 3, { 0, 7, 0, 8, 0, 9 } },
  { "proto_node_fields.wrl", Bare::Crashes, true, 3, { 0, 2, 0, 3, 0, 0 } },
  { "proto_nested_use.wrl", Bare::Crashes, true, 3, { 0, 6, 0, 9, 0, 0 } },
  { "proto_nested_declaration.wrl", Bare::Crashes, true, 3, { 0, 3, 0, 4, 0, 0 } },
  { "proto_several_instances.wrl", Bare::Crashes, true, 3, { 0, 2, 0, 5, 0, 0 } },
  { "proto_def_in_body.wrl", Bare::Crashes, true, 3, { 0, 2, 0, 5, 0, 1 } },
  { "proto_def_used.wrl", Bare::Crashes, true, 4, { 0, 5, 0, 6, 0, 0 } },
  { "externproto_declared_only.wrl", Bare::Reads, false, 3, { 0, 2, 0, 5, 0, 0 } },
  // No actor: the importer refuses the byte-order mark silently.
  { "byte_order_mark.wrl", Bare::GivesUp, false, 4, { 0, 10, 0, 20, 0, 0 } },
  // "Error near line 1: parse error" on the compressed bytes.
  { "gzip.wrl.gz", Bare::GivesUp, false, 4, { 0, 10, 0, 20, 0, 30 } },
  { "combined.wrl.gz", Bare::GivesUp, true, 4, { 0, 4, 0, 8, 0, 2 } },
};

PEXORA_CASE_NAMED_BY(LegalCase, file);

class LegalFile : public testing::TestWithParam<LegalCase>
{
};

// Reads each file in three ways: untouched, through this program's own showFile, and through the
// viewer's loader. The first shows that the file needs the treatment its row names, the other two
// that both paths end in the same geometry.
TEST_P(LegalFile, ShowsItsGeometryOncePreparedAndRewritten)
{
  const LegalCase& c = GetParam();
  const std::string path = fixture(std::string("legal/") + c.file);

  const ChildImport bare = importInChild(path);
  EXPECT_EQ(bare.shape, c.bare == Bare::Reads);
  // Together with the line above this tells the three outcomes apart: Crashes is a signal and no
  // shape, GivesUp neither signal nor shape, Reads a shape and no signal.
  EXPECT_EQ(bare.signal != 0, c.bare == Bare::Crashes) << "signal " << bare.signal;

  const Shown shown = showFile(path);
  EXPECT_EQ(shown.problem, "");
  EXPECT_EQ(shown.rewritten, c.needsRewrite);
  // Stops here without a shape, because the points and bounds compared next would be mere zeros.
  ASSERT_TRUE(shown.import.shape) << "signal " << shown.import.signal;
  EXPECT_EQ(shown.import.points, c.points);
  for (size_t i = 0; i < c.bounds.size(); ++i)
  {
    EXPECT_NEAR(shown.import.bounds[i], c.bounds[i], 1e-6) << "bound " << i;
  }

  const ViewerRead viewer = readAsTheViewerDoes(path);
  // The whole list is compared, so a further line on the console fails the test as well.
  EXPECT_EQ(viewer.out, std::vector<std::string>{ "Read File:" + path });
  EXPECT_EQ(viewer.err, std::vector<std::string>{});
  ASSERT_TRUE(viewer.geometry);
  EXPECT_EQ(viewer.geometry->GetNumberOfPoints(), c.points);
  for (size_t i = 0; i < c.bounds.size(); ++i)
  {
    // GetBounds can be used here, unlike in importInChild, since this is the parent process, where
    // VTK's threads are alive.
    EXPECT_NEAR(viewer.geometry->GetBounds()[i], c.bounds[i], 1e-5) << "bound " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, LegalFile, testing::ValuesIn(legalCases),
  [](const testing::TestParamInfo<LegalCase>& info) { return caseName(info.param.file); });

// Files that cannot be shown, and the words their reason must hold.
struct UnreadableCase
{
  const char* file;
  // Every one of these must occur in the reason; their order does not matter.
  std::vector<std::string> words;
};

const UnreadableCase unreadableCases[] = {
  { "vrml1.wrl", { "VRML 1.0", "only VRML 2.0" } },
  { "x3d_xml.wrl", { "X3D", "XML" } },
  { "x3d_classic.wrl", { "X3D", "classic" } },
  { "html_page.wrl", { "HTML page" } },
  { "lfs_pointer.wrl", { "Git LFS pointer", "git lfs pull" } },
  { "utf16.wrl", { "UTF-16", "save it as UTF-8" } },
  { "utf16_no_mark.wrl", { "UTF-16", "save it as UTF-8" } },
  { "binary.wrl", { "binary" } },
  { "empty.wrl", { "empty" } },
  { "damaged_gzip.wrl.gz", { "damaged gzip" } },
  { "parse_error.wrl", { "VRML parser stopped at line 7", "parse error", "coordIndx" } },
};

PEXORA_CASE_NAMED_BY(UnreadableCase, file);

class UnreadableFile : public testing::TestWithParam<UnreadableCase>
{
};

// Checks the reason twice: first its words and form from showFile, then that the viewer prints
// exactly that reason after its own prefix. A difference between showFile and the real worker
// therefore shows up here.
TEST_P(UnreadableFile, GetsItsReason)
{
  const UnreadableCase& c = GetParam();
  const Shown shown = showFile(fixture(std::string("unreadable/") + c.file));
  EXPECT_FALSE(shown.import.shape);
  for (const std::string& word : c.words)
  {
    EXPECT_NE(shown.problem.find(word), std::string::npos) << shown.problem;
  }
  // One line, as the text after "Cannot show <file>: ".
  ASSERT_FALSE(shown.problem.empty());
  // The reason continues a sentence after a colon, hence the small first letter and no full stop.
  // The assertion above has to come first, since back() on an empty string is undefined.
  EXPECT_TRUE(std::islower(static_cast<unsigned char>(shown.problem[0]))) << shown.problem;
  EXPECT_NE(shown.problem.back(), '.');
  // A line break would split the one-line message, and an escape character would send colour codes
  // to the terminal.
  EXPECT_EQ(shown.problem.find_first_of("\n\x1b"), std::string::npos) << shown.problem;

  const std::string path = fixture(std::string("unreadable/") + c.file);
  const ViewerRead viewer = readAsTheViewerDoes(path);
  EXPECT_FALSE(viewer.geometry);
  // Compared letter by letter, the spelling included, so a change to the viewer's text must be
  // made here too.
  EXPECT_EQ(viewer.out, (std::vector<std::string>{ "Read File:" + path, "No Object aviable!" }));
  EXPECT_EQ(viewer.err, std::vector<std::string>{ "Cannot show " + path + ": " + shown.problem });
}

INSTANTIATE_TEST_SUITE_P(Fixtures, UnreadableFile, testing::ValuesIn(unreadableCases),
  [](const testing::TestParamInfo<UnreadableCase>& info) { return caseName(info.param.file); });

// A file whose content is Wavefront OBJ is read as OBJ, whatever its name
// says (it was refused as no VRML before OBJ files were read).
TEST(OtherFormat, ObjUnderAVrmlNameIsShown)
{
  const std::string path = fixture("formats/obj_named_wrl.wrl");
  const ViewerRead viewer = readAsTheViewerDoes(path);
  ASSERT_TRUE(viewer.geometry);
  EXPECT_EQ(viewer.geometry->GetNumberOfPoints(), 3);
  // One polygon on three points shows that the faces were read as well, not just the vertices.
  EXPECT_EQ(viewer.geometry->GetNumberOfPolys(), 1);
  EXPECT_EQ(viewer.out, std::vector<std::string>{ "Read File:" + path });
  EXPECT_EQ(viewer.err, std::vector<std::string>{});
}

// Reasons given word for word: a file that needs another one, and a reason
// that quotes a long run of the file's characters.
struct ExactReasonCase
{
  const char* file;
  const char* reason;
};

const ExactReasonCase exactReasonCases[] = {
  { "externproto.wrl",
    "it needs another file: Tri is an EXTERNPROTO defined in \"tri.wrl#Tri\", which is not "
    "fetched" },
  // The importer alone would show the shape before the instance.
  { "externproto_after_shape.wrl",
    "it needs another file: BarrelOutline is an EXTERNPROTO defined in "
    "\"https://models.example.org/barrel-field/...\", which is not fetched" },
  // The rewrite's reason, not the crash of the plain read before it.
  { "proto_undeclared_field.wrl", "an instance of Tri in it sets colour, which Tri does not declare" },
  { "unknown_node_long.wrl",
    "the VRML parser stopped at line 2: unknown node type IndexedFaceSetxxxxxxxxxxxxxxxxxxxxxxxxxx..." },
};

PEXORA_CASE_NAMED_BY(ExactReasonCase, file);

class ExactReason : public testing::TestWithParam<ExactReasonCase>
{
};

// Goes only through the viewer, since the wording on the console is what counts. Standard error
// must hold this one line and nothing of the importer's own messages.
TEST_P(ExactReason, IsTheOneLineOnStandardError)
{
  const ExactReasonCase& c = GetParam();
  const std::string path = fixture(std::string("unreadable/") + c.file);
  const ViewerRead viewer = readAsTheViewerDoes(path);
  EXPECT_FALSE(viewer.geometry);
  EXPECT_EQ(viewer.out, (std::vector<std::string>{ "Read File:" + path, "No Object aviable!" }));
  EXPECT_EQ(viewer.err, std::vector<std::string>{ "Cannot show " + path + ": " + c.reason });
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ExactReason, testing::ValuesIn(exactReasonCases),
  [](const testing::TestParamInfo<ExactReasonCase>& info) { return caseName(info.param.file); });

// Shares its name with the parameterized suite above without a clash, because that one runs as
// Fixtures/UnreadableFile.
TEST(UnreadableFile, NestedDeeperThanTheParserStack)
{
  std::string text = "#VRML V2.0 utf8\n";
  // Each round opens a node and a list, so 1200 rounds nest 2400 brackets. The second loop closes
  // them all, which leaves the depth as the only thing to object to.
  for (int i = 0; i < 1200; ++i)
  {
    text += "Group { children [\n";
  }
  text += "Shape { geometry Box { } }\n";
  for (int i = 0; i < 1200; ++i)
  {
    text += "] }\n";
  }
  const MemoryFile file(text);
  const Shown shown = showFile(file.path());
  EXPECT_FALSE(shown.import.shape);
  EXPECT_NE(shown.problem.find("nest too deeply"), std::string::npos) << shown.problem;
}

TEST(ModelText, PlainVrmlGoesToTheImporterAsItIs)
{
  // The second file is one the importer crashes on, yet preparation passes it on unchanged:
  // mending tabs in triples is left to the rewrite, which runs only after a failed import.
  const std::string files[] = { fixture("one_shape.wrl"), fixture("legal/tabs_in_triple.wrl") };
  for (const std::string& file : files)
  {
    SCOPED_TRACE(file);
    const pexora::ModelText prepared = pexora::prepareModelText(file);
    EXPECT_EQ(prepared.source, pexora::ModelText::OriginalFile);
    EXPECT_TRUE(prepared.vrml2);
    // Empty because OriginalFile tells the caller to hand the importer the file's own path instead
    // of bytes.
    EXPECT_TRUE(prepared.bytes.empty());
  }
  // Text without the header that is nothing else is still tried, as before.
  const pexora::ModelText headless = pexora::prepareModelBytes("Shape { geometry Box { } }\n");
  EXPECT_EQ(headless.source, pexora::ModelText::OriginalFile);
  // Not being marked as VRML 2.0 also means that showFile will not try a rewrite of such text.
  EXPECT_FALSE(headless.vrml2);
}

TEST(ModelText, NamesOtherKindsByTheirFirstBytes)
{
  struct Case
  {
    std::string content;
    const char* words;
  };
  // The ZIP row passes its length of 8, because a plain literal would end at the first zero byte.
  // The last row puts a byte-order mark before the header, so the mark has to be skipped before
  // the version is recognised.
  const Case cases[] = {
    { "ply\nformat ascii 1.0\nelement vertex 3\n", "PLY" },
    { "solid part\n  facet normal 0 0 1\n", "STL" },
    { "#Inventor V2.1 ascii\nSeparator { }\n", "Open Inventor" },
    { "%PDF-1.4\n", "PDF" },
    { std::string("PK\x03\x04\x14\0\0\0", 8), "ZIP" },
    { "#VRML V3.0 utf8\nShape { }\n", "header" },
    { "<?xml version=\"1.0\"?>\n<scene/>\n", "XML" },
    { " \n\t\n", "blank" },
    { "\xef\xbb\xbf#VRML V1.0 ascii\n", "VRML 1.0" },
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.content);
    const pexora::ModelText prepared = pexora::prepareModelBytes(c.content);
    EXPECT_EQ(prepared.source, pexora::ModelText::Unreadable);
    EXPECT_NE(prepared.problem.find(c.words), std::string::npos) << prepared.problem;
  }
}

TEST(ModelText, NamesFilesItCannotRead)
{
  // The process number keeps test programs that run at the same time out of each other's folder.
  const std::string folder =
    (std::filesystem::temp_directory_path() / ("pexora-text-" + std::to_string(getpid()))).string();
  // Creates a directory that bears a model file's name, along with the folder that holds it.
  std::filesystem::create_directories(folder + "/folder.wrl");
  ASSERT_EQ(mkfifo((folder + "/fifo.wrl").c_str(), 0600), 0);
  const std::pair<std::string, const char*> cases[] = {
    { folder + "/folder.wrl", "not a regular file" },
    { folder + "/fifo.wrl", "not a regular file" }, // must not wait for a writer
    { folder + "/missing.wrl", "cannot be opened: No such file" },
  };
  for (const auto& [path, words] : cases)
  {
    SCOPED_TRACE(path);
    // Opening a pipe without a writer for plain reading would block, so a mistake there shows as a
    // test that hangs, not as a failed expectation.
    const pexora::ModelText prepared = pexora::prepareModelText(path);
    EXPECT_EQ(prepared.source, pexora::ModelText::Unreadable);
    EXPECT_NE(prepared.problem.find(words), std::string::npos) << prepared.problem;
  }
  std::filesystem::remove_all(folder);
}

TEST(ModelText, GzipIsInflatedWithinItsLimit)
{
  const std::string packed = fileContent(fixture("legal/gzip.wrl.gz"));
  const pexora::ModelText inflated = pexora::prepareModelBytes(packed);
  ASSERT_EQ(inflated.source, pexora::ModelText::Bytes) << inflated.problem;
  // rfind with start 0 can match only at the very beginning, so this asks whether the text starts
  // with the header.
  EXPECT_EQ(inflated.bytes.rfind("#VRML V2.0 utf8\n", 0), 0u);
  EXPECT_NE(inflated.bytes.find("0 20 30"), std::string::npos);

  // The second argument caps the inflated size. Text beyond 64 bytes is refused with a reason, not
  // cut off and passed on as if complete.
  const pexora::ModelText capped = pexora::prepareModelBytes(packed, 64);
  EXPECT_EQ(capped.source, pexora::ModelText::Unreadable);
  EXPECT_NE(capped.problem.find("more than 64 bytes"), std::string::npos) << capped.problem;

  std::string corrupted = packed;
  // The first 20 bytes stay as they are, gzip's signature among them, so the data is still taken
  // for gzip and goes wrong only while inflating. Inverting changes every byte it touches,
  // whatever its value. The fixture must be at least 40 bytes long.
  for (size_t i = 20; i < 40; ++i)
  {
    corrupted[i] = static_cast<char>(~corrupted[i]);
  }
  const pexora::ModelText damaged = pexora::prepareModelBytes(corrupted);
  EXPECT_EQ(damaged.source, pexora::ModelText::Unreadable);
  EXPECT_NE(damaged.problem.find("damaged gzip"), std::string::npos) << damaged.problem;
}

TEST(VrmlRewrite, KeepsStringsAndDropsComments)
{
  // The digits 9 and 4 occur only in the two comments, so their absence from the result proves
  // that both were dropped. The first comment also holds open brackets and IS, which would upset
  // the structure if they were read. The # inside the title is text and must stay.
  const std::string text = "#VRML V2.0 utf8\n"
                           "# point 9,9,9 { [ IS\n"
                           "WorldInfo { title \"a, b\tc # d\" info [ \"x,\\\"y\\\", z\", \"1,2,3\" ] }\n"
                           "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 1,2,3 ] } # 4,5,6\n"
                           "coordIndex [ 0,0,0,-1 ] } }\n";
  const pexora::VrmlRewrite rewrite = pexora::rewriteVrml(text);
  ASSERT_TRUE(rewrite.ok) << rewrite.problem;
  EXPECT_EQ(rewrite.text.rfind("#VRML V2.0 utf8\n", 0), 0u);
  EXPECT_NE(rewrite.text.find("title \"a, b\tc # d\""), std::string::npos) << rewrite.text;
  EXPECT_NE(rewrite.text.find("[ \"x,\\\"y\\\", z\" \"1,2,3\" ]"), std::string::npos) << rewrite.text;
  // Commas inside a triple become spaces, while the index list, made of single values, is written
  // with a comma after each but the last.
  EXPECT_NE(rewrite.text.find("point [ 1 2 3 ]"), std::string::npos) << rewrite.text;
  EXPECT_NE(rewrite.text.find("coordIndex [ 0, 0, 0, -1 ]"), std::string::npos) << rewrite.text;
  EXPECT_EQ(rewrite.text.find("9"), std::string::npos) << rewrite.text;
  EXPECT_EQ(rewrite.text.find("4"), std::string::npos) << rewrite.text;
  // A rewrite rewritten again stays the same.
  EXPECT_EQ(pexora::rewriteVrml(rewrite.text).text, rewrite.text);
}

TEST(VrmlRewrite, BracketsOnlyMultipleValueFields)
{
  // The name color stands for three things here: a single value in DirectionalLight, a node in
  // IndexedFaceSet and a list in Color. Only the last may get brackets, so the name alone does not
  // decide; the node it stands in does.
  const std::string text = "#VRML V2.0 utf8\n"
                           "DirectionalLight { color 1,1,1 direction 0\t0\t-1 }\n"
                           "Transform { translation 1 2 3 rotation 0 0 1 1.57 scale 2 2 2 children [\n"
                           "Shape { geometry IndexedFaceSet {\n"
                           "color Color { color 1 0 0 } colorPerVertex FALSE\n"
                           "coord Coordinate { point 5,6,7 } coordIndex 0\n"
                           "texCoord TextureCoordinate { point 0.5 0.5 } } } ] }\n";
  const pexora::VrmlRewrite rewrite = pexora::rewriteVrml(text);
  ASSERT_TRUE(rewrite.ok) << rewrite.problem;
  const char* expected[] = {
    "DirectionalLight { color 1 1 1 direction 0 0 -1 }",
    "translation 1 2 3 rotation 0 0 1 1.57 scale 2 2 2 children [",
    "color Color { color [ 1 0 0 ] }",
    "coord Coordinate { point [ 5 6 7 ] } coordIndex [ 0 ]",
    "TextureCoordinate { point [ 0.5 0.5 ] }",
  };
  for (const char* part : expected)
  {
    EXPECT_NE(rewrite.text.find(part), std::string::npos) << part << "\n" << rewrite.text;
  }
}

// Line breaks move to the end of a tuple; the others stay, so the importer
// never sees one endless line.
TEST(VrmlRewrite, KeepsLineBreaksBetweenTuples)
{
  std::string text = "#VRML V2.0 utf8\nShape { geometry IndexedFaceSet { coord Coordinate { point [\n";
  for (int i = 0; i < 500; ++i)
  {
    // Each triple is spread over two lines, as in "7", then "7", a tab and "0,"; it should come
    // out as the one line "7 7 0,".
    text += std::to_string(i) + "\n" + std::to_string(i) + "\t0,\n";
  }
  text += "] } coordIndex [ 0 1 2 -1 ] } }\n";
  const pexora::VrmlRewrite rewrite = pexora::rewriteVrml(text);
  ASSERT_TRUE(rewrite.ok) << rewrite.problem;
  EXPECT_NE(rewrite.text.find("\n7 7 0,\n8 8 0,\n"), std::string::npos);
  const auto lines = std::count(rewrite.text.begin(), rewrite.text.end(), '\n');
  // The source has 1003 line breaks, 1000 of them in the 500 triples. One per triple is to remain,
  // plus the few of the lines around them, which gives the range of 500 to 510.
  EXPECT_GE(lines, 500);
  EXPECT_LE(lines, 510);
}

TEST(VrmlRewrite, RefusesProtoInstancesItCannotExpand)
{
  struct Case
  {
    std::string text;
    std::string words;
  };
  // The rows cover a field that was never declared, a P whose body holds P and so would expand
  // without end, a declaration cut off in the middle, and a 60-letter name that the reason quotes
  // with 40 letters and three dots.
  const Case cases[] = {
    { "#VRML V2.0 utf8\nPROTO P [ field SFFloat a 1 ] { Group { } }\nP { b 2 }\n", "does not declare" },
    { "#VRML V2.0 utf8\nPROTO P [ field SFNode n NULL ] { Group { children P { } } }\nP { }\n",
      "nest more than" },
    { "#VRML V2.0 utf8\nPROTO P [ field SFFloat a ", "incomplete" },
    // The file's names are quoted short.
    { "#VRML V2.0 utf8\nPROTO P [ ] { Group { } }\nP { " + std::string(60, 'a') + " 2 }\n",
      "sets " + std::string(40, 'a') + "..., which P does not declare" },
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.text);
    const pexora::VrmlRewrite rewrite = pexora::rewriteVrml(c.text);
    EXPECT_FALSE(rewrite.ok);
    EXPECT_NE(rewrite.problem.find(c.words), std::string::npos) << rewrite.problem;
  }
  // The second argument limits the size of the result. Each P stands for a Shape of 37 characters,
  // so three of them make 111 and pass the limit of 60. Such a limit stops a short file from
  // growing without bound through its instances.
  const pexora::VrmlRewrite limited = pexora::rewriteVrml(
    "#VRML V2.0 utf8\nPROTO P [ ] { Shape { geometry Box { size 1 2 3 } } }\nGroup { children [ P { } P { } P { } ] }\n",
    60);
  EXPECT_FALSE(limited.ok);
  EXPECT_NE(limited.problem.find("grows past"), std::string::npos) << limited.problem;
}

// Standard error of the importer as captured on this machine.
struct MessageCase
{
  const char* name;
  std::string captured;
  std::vector<std::string> words; // empty: nothing useful
};

TEST(ImporterMessages, BecomeOneReason)
{
  // In the first row VTK's message comes before the parser's line, yet the reason leads with the
  // parser's. In the row for a file that cannot be opened, two messages arrive and the first is
  // the one reported.
  const MessageCase cases[] = {
    { "unknown field",
      "\x1b[0m\x1b[31m2026-12-16 08:05:19.189 (   0.037s) [         875E740]    "
      "vtkVRMLImporter.cxx:845    ERR| vtkVRMLImporter (0x55ec0310f8b0): Error: Node's of type "
      "IndexedFaceSet do not have fields/eventIn/eventOut named coordIndx\x1b[0m\n"
      "Error near line 8: parse error\n",
      { "the VRML parser stopped at line 8: parse error", "named coordIndx" } },
    { "truncated", "Error near line 7: parse error\n",
      { "the VRML parser stopped at line 7: parse error" } },
    { "too deep", "Error near line 1: parser stack overflow\n", { "nest too deeply", "line 1" } },
    { "unopenable",
      "\x1b[0m\x1b[31m2026-12-16 08:10:01.412 (   0.019s) [        5DC1B740]    "
      "vtkVRMLImporter.cxx:174    ERR| vtkVRMLImporter (0x562fd494d8b0): Unable to open file: "
      "/tmp/vx/r.wrl\x1b[0m\n"
      "\x1b[0m\x1b[31m2026-12-16 08:10:01.413 (   0.019s) [        5DC1B740]    "
      "vtkVRMLImporter.cxx:285    ERR| vtkVRMLImporter (0x562fd494d8b0): Unable to read VRML "
      "file! Error at line 1\x1b[0m\n",
      { "the VRML importer reported: unable to open file: /tmp/vx/r.wrl" } },
    { "crash without a word", "", {} },
    { "only blank lines", "\n\n\x1b[0m\n", {} },
  };
  for (const MessageCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    const std::string reason = pexora::importerProblem(c.captured);
    if (c.words.empty())
    {
      // No words expected means that the reason must be empty, and the checks below would have
      // nothing to look at.
      EXPECT_EQ(reason, "");
      continue;
    }
    for (const std::string& word : c.words)
    {
      EXPECT_NE(reason.find(word), std::string::npos) << reason;
    }
    EXPECT_EQ(reason.find_first_of("\n\x1b"), std::string::npos) << reason;
    // The captured object addresses all begin with 0x5, so this finds any that got through. A new
    // sample with another beginning would need its own check.
    EXPECT_EQ(reason.find("0x5"), std::string::npos) << reason;
    EXPECT_EQ(reason.find("vtkVRMLImporter.cxx"), std::string::npos) << reason;
  }
}

// A reason says each thing once, and quotes no more than about 40 characters
// of the file at a time.
TEST(ImporterMessages, SayEachThingOnceAndQuoteLittle)
{
  // The prefix VTK's log puts before a message: colour codes, time, thread, source position and
  // object. None of it may appear in a reason.
  const std::string vtkError = "\x1b[0m\x1b[31m2026-12-16 13:10:10.644 (   0.014s) [        82E1B740]    "
                               "vtkVRMLImporter.cxx:290    ERR| vtkVRMLImporter (0x56450aaea8b0): ";
  const std::string longName = "Q" + std::string(300, 'q');
  // The Q and 39 more letters make the 40 characters that are kept of a name 301 long.
  const std::string quotedName = "Q" + std::string(39, 'q') + "...";
  struct Case
  {
    const char* name;
    std::string captured;
    std::string reason;
  };
  // Whole reasons are compared, so a repeated part fails. In the first row the summary says the
  // same as the parser's line and is dropped; in the second it stands alone and is turned into the
  // same form. In the last row VTK's message adds the field's name, so it is kept in parentheses.
  const Case cases[] = {
    { "parser line and the importer's summary of it",
      "Error near line 1: Unknown node type Boxy\n" + vtkError +
        "Unable to read VRML file! Error at line 1:Unknown node type Boxy\x1b[0m\n",
      "the VRML parser stopped at line 1: unknown node type Boxy" },
    { "the summary alone",
      vtkError + "Unable to read VRML file! Error at line 4:Unknown node type Boxy\x1b[0m\n",
      "the VRML parser stopped at line 4: unknown node type Boxy" },
    { "a long node type name",
      "Error near line 2: Unknown node type " + longName + "\n" + vtkError +
        "Unable to read VRML file! Error at line 2:Unknown node type " + longName + "\x1b[0m\n",
      "the VRML parser stopped at line 2: unknown node type " + quotedName },
    { "a message that adds to the parser's",
      vtkError + "Node's of type IndexedFaceSet do not have fields/eventIn/eventOut named " +
        longName + "\x1b[0m\nError near line 8: parse error\n",
      "the VRML parser stopped at line 8: parse error (node's of type IndexedFaceSet do not have "
      "fields/eventIn/eventOut named " + quotedName + ")" },
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pexora::importerProblem(c.captured), c.reason);
  }
}

TEST(QuotedText, KeepsFortyCharactersOfTheFile)
{
  // Makes characters and bytes differ: 40 of these are 80 bytes and must be kept whole, while the
  // 41st is cut as a character, never in its middle.
  const std::string accented = "\xc3\xa9"; // one character, two bytes
  std::string fortyAccented;
  for (int i = 0; i < 40; ++i)
  {
    fortyAccented += accented;
  }
  const std::pair<std::string, std::string> cases[] = {
    { "", "" },
    { "Boxy", "Boxy" },
    { std::string(40, 'x'), std::string(40, 'x') },
    { std::string(41, 'x'), std::string(40, 'x') + "..." },
    { fortyAccented, fortyAccented },
    { fortyAccented + accented, fortyAccented + "..." },
  };
  for (const auto& [text, quoted] : cases)
  {
    EXPECT_EQ(pexora::quotedText(text), quoted);
  }
  // quotedWords shortens each word by itself and leaves the space between them alone: 50 letters
  // become 40 and three dots, while the tab and the double space stay.
  EXPECT_EQ(pexora::quotedWords("type " + std::string(50, 'Q') + "\tor  Boxy"),
    "type " + std::string(40, 'Q') + "...\tor  Boxy");
}

// The same, from what the importer writes right now in a child process.
TEST(ImporterMessages, FromALiveImport)
{
  const ChildImport imported = importInChild(fixture("unreadable/parse_error.wrl"));
  // Makes sure that the live output does hold colour codes; otherwise their absence from the
  // reason, checked below, would prove nothing about importerProblem.
  EXPECT_NE(imported.standardError.find('\x1b'), std::string::npos);
  const std::string reason = pexora::importerProblem(imported.standardError);
  EXPECT_NE(reason.find("line 7: parse error"), std::string::npos) << reason;
  EXPECT_EQ(reason.find('\x1b'), std::string::npos) << reason;
}
}
