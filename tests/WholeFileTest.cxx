#include "CaseName.h"
#include "ScratchFolder.h"
#include "WholeFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
using pexora::FileMode;
using pexora::WholeFile;

std::string contents(const fs::path& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void put(const fs::path& path, const std::string& text)
{
  std::ofstream(path, std::ios::binary) << text;
}

// Every name in the folder, hidden ones too.
std::set<std::string> namesIn(const fs::path& folder)
{
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
  {
    names.insert(entry.path().filename().string());
  }
  return names;
}

bool writeText(WholeFile& file, const std::string& text)
{
  return write(file.fd(), text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

// How the temporary is named: a new name, or the caller's own ending.
struct NamingCase
{
  const char* name;
  bool own;
  const char* ending;
};
PEXORA_CASE_NAMED_BY(NamingCase, name);

constexpr NamingCase namingCases[] = {
  { "new_name", false, "" },
  { "new_name_with_ending", false, ".mp4" },
  { "own_name", true, ".host-42.part" },
};

WholeFile writerFor(const NamingCase& c, const std::string& target)
{
  return c.own ? WholeFile::ownName(target, FileMode::asNewFile(0600), c.ending)
               : WholeFile::newName(target, FileMode::asNewFile(0666), c.ending);
}

class Naming : public testing::TestWithParam<NamingCase>
{
};

// Until commit() the target is the old file; then it is the new one, whole,
// and nothing else is left in the folder.
TEST_P(Naming, CommitReplacesTheTargetWhole)
{
  const pexora::test::ScratchFolder scratch;
  fs::create_directory("out");
  put("out/table.csv", "old table\n");
  WholeFile file = writerFor(GetParam(), "out/table.csv");
  ASSERT_EQ(file.problem(), "");
  EXPECT_TRUE(writeText(file, "new table\nwith two lines\n"));
  EXPECT_EQ(contents("out/table.csv"), "old table\n");
  EXPECT_EQ(namesIn("out").size(), 2u);
  EXPECT_TRUE(file.commit()) << file.problem();
  EXPECT_EQ(contents("out/table.csv"), "new table\nwith two lines\n");
  EXPECT_EQ(namesIn("out"), std::set<std::string>{ "table.csv" });
  EXPECT_EQ(file.temporary(), "");
}

// Dropped without commit(): the old file stays as it was, or there is still
// none, and no temporary is left.
TEST_P(Naming, ADroppedWriterLeavesTheTargetAsItWas)
{
  const pexora::test::ScratchFolder scratch;
  put("kept.glb", "old model");
  for (const char* target : { "kept.glb", "never.glb" })
  {
    WholeFile file = writerFor(GetParam(), target);
    ASSERT_EQ(file.problem(), "") << target;
    EXPECT_TRUE(writeText(file, "half a mod")) << target;
  }
  EXPECT_EQ(contents("kept.glb"), "old model");
  EXPECT_EQ(namesIn("."), std::set<std::string>{ "kept.glb" });
}

// The temporary lies beside the target, so that the rename stays on one
// file system: ".<name>.XXXXXX<ending>" for a new name, the target's name and
// the ending for the caller's own.
TEST_P(Naming, TheTemporaryLiesBesideTheTarget)
{
  const NamingCase& c = GetParam();
  const pexora::test::ScratchFolder scratch;
  fs::create_directory("movies");
  const WholeFile file = writerFor(c, "movies/turn.mp4");
  ASSERT_EQ(file.problem(), "");
  const fs::path temporary = file.temporary();
  EXPECT_TRUE(fs::is_regular_file(temporary)) << temporary;
  EXPECT_TRUE(fs::equivalent(temporary.parent_path(), "movies")) << temporary;
  const std::string name = temporary.filename().string();
  const std::string ending = c.ending;
  if (c.own)
  {
    EXPECT_EQ(name, "turn.mp4" + ending);
    return;
  }
  const std::string start = ".turn.mp4.";
  ASSERT_EQ(name.size(), start.size() + 6 + ending.size()) << name;
  EXPECT_EQ(name.substr(0, start.size()), start);
  EXPECT_EQ(name.substr(start.size() + 6), ending);
  EXPECT_EQ(WholeFile::newNamePattern("movies/turn.mp4", c.ending), "movies/.turn.mp4.XXXXXX" + ending);
}

INSTANTIATE_TEST_SUITE_P(WholeFile, Naming, testing::ValuesIn(namingCases),
  [](const testing::TestParamInfo<NamingCase>& info) { return std::string(info.param.name); });

// Two writers of one target at once each have their own new name; the one
// that commits last wins, whole.
TEST(WholeFile, WritersAtOnceKeepApart)
{
  const pexora::test::ScratchFolder scratch;
  WholeFile first = WholeFile::newName("page.html", FileMode::asNewFile(0666));
  WholeFile second = WholeFile::newName("page.html", FileMode::asNewFile(0666));
  ASSERT_EQ(first.problem(), "");
  ASSERT_EQ(second.problem(), "");
  EXPECT_NE(first.temporary(), second.temporary());
  EXPECT_TRUE(writeText(first, "first page"));
  EXPECT_TRUE(writeText(second, "second page"));
  EXPECT_TRUE(first.commit());
  EXPECT_TRUE(second.commit());
  EXPECT_EQ(contents("page.html"), "second page");
  EXPECT_EQ(namesIn("."), std::set<std::string>{ "page.html" });
}

// As a cache entry's writer finds it after a killed writer of the same
// process id: half an entry under the name, which is replaced.
TEST(WholeFile, AnOwnNameLeftOverIsReplaced)
{
  const pexora::test::ScratchFolder scratch;
  put("entry.mesh.host-7.part", "half an entry left by a killed writer");
  WholeFile file = WholeFile::ownName("entry.mesh", FileMode::asNewFile(0600), ".host-7.part");
  ASSERT_EQ(file.problem(), "");
  EXPECT_TRUE(writeText(file, "entry"));
  EXPECT_TRUE(file.commit());
  EXPECT_EQ(contents("entry.mesh"), "entry");
  EXPECT_EQ(namesIn("."), std::set<std::string>{ "entry.mesh" });
}

// A writer that opens the temporary itself (ffmpeg, a stream) writes by its
// path; the descriptor is closed on exec, so a child holds no copy of it.
TEST(WholeFile, WrittenByItsPath)
{
  const pexora::test::ScratchFolder scratch;
  WholeFile file = WholeFile::newName("turn.mp4", FileMode::exactly(0644), ".mp4");
  ASSERT_EQ(file.problem(), "");
  EXPECT_NE(fcntl(file.fd(), F_GETFD) & FD_CLOEXEC, 0);
  {
    std::ofstream out(file.temporary(), std::ios::binary | std::ios::trunc);
    out << "a movie";
  }
  EXPECT_TRUE(file.commit());
  EXPECT_EQ(contents("turn.mp4"), "a movie");
}

// A moved writer is one writer: the moved-from one removes nothing, and one
// that another is moved into first removes its own temporary.
TEST(WholeFile, MovedWritersAreOne)
{
  const pexora::test::ScratchFolder scratch;
  WholeFile first = WholeFile::newName("a.csv", FileMode::asNewFile(0666));
  ASSERT_EQ(first.problem(), "");
  EXPECT_TRUE(writeText(first, "a"));
  WholeFile taken = std::move(first);
  {
    WholeFile dropped = WholeFile::newName("b.csv", FileMode::asNewFile(0666));
    ASSERT_EQ(dropped.problem(), "");
    taken = std::move(dropped);
  }
  EXPECT_EQ(namesIn(".").size(), 1u);
  EXPECT_TRUE(taken.commit());
  EXPECT_EQ(namesIn("."), std::set<std::string>{ "b.csv" });
}

// The temporary cannot be made: the writer says why in the system's words,
// and a commit after that fails and changes nothing.
struct FailureCase
{
  const char* name;
  const char* target;
  const char* problem;
  bool needsPermissions; // root may write anywhere
};
PEXORA_CASE_NAMED_BY(FailureCase, name);

constexpr FailureCase failureCases[] = {
  { "missing_folder", "missing/out.glb", "No such file or directory", false },
  { "folder_is_a_file", "file/out.glb", "Not a directory", false },
  { "unwritable_folder", "locked/out.glb", "Permission denied", true },
};

class Failure : public testing::TestWithParam<FailureCase>
{
};

TEST_P(Failure, IsReportedAndLeavesNothing)
{
  const FailureCase& c = GetParam();
  if (c.needsPermissions && geteuid() == 0)
  {
    GTEST_SKIP() << "root writes into any folder";
  }
  const pexora::test::ScratchFolder scratch;
  put("file", "a file, not a folder");
  fs::create_directory("locked");
  fs::permissions("locked", fs::perms::owner_read | fs::perms::owner_exec);
  for (const bool own : { false, true })
  {
    WholeFile file = own ? WholeFile::ownName(c.target, FileMode::asNewFile(0600), ".part")
                         : WholeFile::newName(c.target, FileMode::asNewFile(0666));
    EXPECT_EQ(file.problem(), c.problem) << own;
    EXPECT_EQ(file.temporary(), "") << own;
    EXPECT_EQ(file.fd(), -1) << own;
    EXPECT_FALSE(file.commit()) << own;
    EXPECT_EQ(file.problem(), c.problem) << own;
  }
  EXPECT_EQ(namesIn("."), (std::set<std::string>{ "file", "locked" }));
  EXPECT_TRUE(fs::is_empty("locked"));
  fs::permissions("locked", fs::perms::owner_all);
}

INSTANTIATE_TEST_SUITE_P(WholeFile, Failure, testing::ValuesIn(failureCases),
  [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// The rename fails (a folder holds the target's name): commit() says why,
// the folder is untouched and the temporary goes with the writer.
TEST(WholeFile, AFailedRenameIsReported)
{
  const pexora::test::ScratchFolder scratch;
  fs::create_directories("out.csv/inside");
  {
    WholeFile file = WholeFile::newName("out.csv", FileMode::asNewFile(0666));
    ASSERT_EQ(file.problem(), "");
    EXPECT_TRUE(writeText(file, "table"));
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(file.problem(), "Is a directory");
  }
  EXPECT_EQ(namesIn("."), std::set<std::string>{ "out.csv" });
  EXPECT_EQ(namesIn("out.csv"), std::set<std::string>{ "inside" });
}

// The result has the mode the writer was made with: as any new file under
// the umask, or exactly the given bits whatever the umask.
struct ModeCase
{
  const char* name;
  FileMode mode;
  mode_t umask;
  mode_t result;
};
PEXORA_CASE_NAMED_BY(ModeCase, name);

constexpr ModeCase modeCases[] = {
  { "table_under_022", FileMode::asNewFile(0666), 022, 0644 },
  { "table_under_077", FileMode::asNewFile(0666), 077, 0600 },
  { "table_under_002", FileMode::asNewFile(0666), 002, 0664 },
  { "cache_entry_under_0", FileMode::asNewFile(0600), 0, 0600 },
  { "model_under_077", FileMode::exactly(0644), 077, 0644 },
  { "model_under_0", FileMode::exactly(0644), 0, 0644 },
};

class Mode : public testing::TestWithParam<ModeCase>
{
protected:
  void SetUp() override { this->Previous = umask(GetParam().umask); }
  void TearDown() override { umask(this->Previous); }

private:
  mode_t Previous = 0;
};

TEST_P(Mode, TheResultHasTheWritersMode)
{
  const ModeCase& c = GetParam();
  const pexora::test::ScratchFolder scratch;
  for (const bool own : { false, true })
  {
    const std::string target = own ? "own.out" : "new.out";
    WholeFile file = own ? WholeFile::ownName(target, c.mode, ".part") : WholeFile::newName(target, c.mode);
    ASSERT_EQ(file.problem(), "");
    struct stat status = {};
    ASSERT_EQ(fstat(file.fd(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, c.result) << "temporary, " << target;
    EXPECT_TRUE(file.commit());
    ASSERT_EQ(stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, c.result) << target;
  }
}

INSTANTIATE_TEST_SUITE_P(WholeFile, Mode, testing::ValuesIn(modeCases),
  [](const testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });
}
