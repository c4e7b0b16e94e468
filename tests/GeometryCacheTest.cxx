// The geometry cache as starts of the viewer see it: hits and misses,
// damaged entries, killed and failing writers, full disks, and the pruning of
// its folder. One program of about 860 lines: its cases share the scratch
// cache folder and the child-process helpers below.
#include "CachePruning.h"
#include "CanonicalMesh.h"
#include "CaseName.h"
#include "ConsoleCapture.h"
#include "ModelLoader.h"
#include "TestPaths.h"

#include <vtkPolyData.h>

#include <gtest/gtest.h>

#include <array>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sched.h>
#include <set>
#include <sstream>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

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

// Sets a file's modification time (its last use, for the cache) so long
// before `now`; a symbolic link itself, not what it points at.
void setAge(const fs::path& path, double seconds,
  std::chrono::system_clock::time_point now = std::chrono::system_clock::now())
{
  const auto then = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()) -
    std::chrono::nanoseconds(static_cast<long long>(seconds * 1e9));
  timespec time{};
  time.tv_sec = static_cast<time_t>(then.count() / 1000000000);
  time.tv_nsec = static_cast<long>(then.count() % 1000000000);
  const timespec times[2] = { time, time };
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

constexpr double minutes = 60;
constexpr double days = 24 * 3600;

// Waits up to half a minute for something another thread does.
bool eventually(const std::function<bool()>& done)
{
  for (int i = 0; i < 1500 && !done(); ++i)
  {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return done();
}

// Runs `check` in a child process (for what must not touch this one: limits,
// mounts, a kill) and returns what it returned: empty when all went well.
std::string inChild(const std::function<std::string()>& check)
{
  int ends[2];
  if (pipe(ends) != 0)
  {
    return "no pipe";
  }
  // A pruning thread of an earlier loader would not exist in the child,
  // whose loaders would wait for it for ever.
  pexora::waitForBackgroundPruning();
  const pid_t child = fork();
  if (child == 0)
  {
    close(ends[0]);
    const std::string text = check();
    const ssize_t written = write(ends[1], text.data(), text.size());
    _exit(written == static_cast<ssize_t>(text.size()) ? 0 : 1);
  }
  close(ends[1]);
  std::string text;
  char buffer[512];
  for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;)
  {
    text.append(buffer, static_cast<size_t>(got));
  }
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
  {
    return text + " (the child ended with status " + std::to_string(status) + ")";
  }
  return text;
}

class GeometryCache : public testing::Test
{
protected:
  void SetUp() override
  {
    this->folder = fs::temp_directory_path() / ("pexora-cache-" + std::to_string(getpid()));
    fs::create_directories(this->folder / "models");
    for (const char* name : { "one_shape.wrl", "two_shapes.wrl" })
    {
      this->models.push_back((this->folder / "models" / name).string());
      fs::copy_file(std::string(pexora::test::testDataDir) + "/" + name, this->models.back());
    }
    this->models.push_back((this->folder / "models" / "empty_faces.wrl").string());
    fs::copy_file(std::string(pexora::test::testDataDir) + "/damaged/empty_faces.wrl", this->models.back());
    this->cache = (this->folder / "cache" / "pexora").string();
  }
  void TearDown() override
  {
    unsetenv("PEXORA_CACHE_LIMIT");
    fs::remove_all(this->folder);
  }

  // Reads every model, decimated copies included (they are what completes
  // the entries), as the viewer does by its first drag.
  std::vector<pexora::ModelLoader::Result> readAll(bool* usedWorkers = nullptr)
  {
    std::vector<pexora::ModelLoader::Result> results;
    {
      pexora::ModelLoader loader(this->models, {}, 0, this->cache);
      if (usedWorkers)
      {
        *usedWorkers = !noChildren();
      }
      for (const std::string& model : this->models)
      {
        results.push_back(loader.take(model));
      }
      for (const std::string& model : this->models)
      {
        loader.takeCoarse(model);
      }
    }
    // The start's pruning, which its loader leaves running, is over before
    // a test ages or counts entries: a late one would prune what the test
    // has just aged, after the next start marked it used.
    pexora::waitForBackgroundPruning();
    return results;
  }

  size_t entries() const { return this->filesEndingIn(".mesh"); }
  size_t temporaries() const { return this->filesEndingIn(".part"); }
  size_t filesEndingIn(const std::string& end) const
  {
    size_t count = 0;
    for (const auto& entry : fs::directory_iterator(this->cache))
    {
      const std::string name = entry.path().filename().string();
      count += name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
    }
    return count;
  }
  std::uintmax_t bytes() const
  {
    std::uintmax_t total = 0;
    for (const auto& entry : fs::directory_iterator(this->cache))
    {
      total += entry.file_size();
    }
    return total;
  }

  // Every model shows, with the bounds it had when read without a cache.
  void expectShownAsCold(const std::vector<pexora::ModelLoader::Result>& results,
    const std::vector<std::array<double, 6>>& cold) const
  {
    ASSERT_EQ(results.size(), cold.size());
    for (size_t i = 0; i < results.size(); ++i)
    {
      SCOPED_TRACE(this->models[i]);
      ASSERT_TRUE(results[i].geometry);
      EXPECT_EQ(boundsOf(results[i].geometry), cold[i]) << "a wrong model";
    }
  }
  std::vector<std::array<double, 6>> coldBounds()
  {
    std::vector<std::array<double, 6>> bounds;
    for (const auto& result : this->readAll())
    {
      bounds.push_back(result.geometry ? boundsOf(result.geometry) : std::array<double, 6>{});
    }
    return bounds;
  }

  // Gives the first model (one_shape.wrl) a third point at height `y`.
  void editFirstModel(int y)
  {
    std::ifstream in(std::string(pexora::test::testDataDir) + "/one_shape.wrl");
    std::string text(std::istreambuf_iterator<char>(in), {});
    const size_t at = text.find("10 20 0");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 7, "10 " + std::to_string(y) + " 0");
    std::ofstream(this->models[0], std::ios::trunc) << text;
  }

  fs::path folder;
  std::vector<std::string> models;
  std::string cache;
};

TEST_F(GeometryCache, SecondStartNeedsNoWorkerAndShowsTheSame)
{
  bool usedWorkers = false;
  const auto cold = this->readAll(&usedWorkers);
  EXPECT_TRUE(usedWorkers);
  EXPECT_EQ(this->entries(), 2 * this->models.size()) << "a mesh and its decimated copy each";

  const auto warm = this->readAll(&usedWorkers);
  EXPECT_FALSE(usedWorkers) << "a worker was started for files in the cache";
  for (size_t i = 0; i < this->models.size(); ++i)
  {
    SCOPED_TRACE(this->models[i]);
    ASSERT_TRUE(cold[i].geometry && warm[i].geometry);
    EXPECT_EQ(warm[i].geometry->GetNumberOfPoints(), cold[i].geometry->GetNumberOfPoints());
    EXPECT_EQ(warm[i].geometry->GetNumberOfPolys(), cold[i].geometry->GetNumberOfPolys());
    EXPECT_EQ(boundsOf(warm[i].geometry), boundsOf(cold[i].geometry));
    EXPECT_EQ(warm[i].warning, cold[i].warning);
  }
  EXPECT_EQ(warm[2].warning, "without 4 damaged faces") << "the warning is kept with the mesh";
}

// Same size and the same modification time, other content: still a miss.
// The viewer's loader holds the decimating back until its first frame is
// drawn: no entry is written while the caller draws, all of them once it
// asks for the copies.
TEST_F(GeometryCache, CopiesHeldBackUntilAsked)
{
  {
    pexora::ModelLoader loader(this->models, {}, 0, this->cache);
    loader.decimateWhenAsked();
    for (const std::string& model : this->models)
    {
      ASSERT_TRUE(loader.take(model).geometry);
    }
    // Unheld, the workers would have decimated these small models and
    // written their entries well within this.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(fs::exists(this->cache) ? this->entries() : 0u, 0u) << "decimated before asked";
    for (const std::string& model : this->models)
    {
      loader.takeCoarse(model);
    }
  }
  pexora::waitForBackgroundPruning();
  EXPECT_EQ(this->entries(), 2 * this->models.size()) << "a mesh and its decimated copy each";
}

TEST_F(GeometryCache, AnyChangeOfTheFileMisses)
{
  this->readAll();
  struct stat before;
  ASSERT_EQ(stat(this->models[0].c_str(), &before), 0);
  std::string text;
  {
    std::ifstream in(this->models[0]);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const size_t at = text.find("10 20 0");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 7, "10 90 0");
  std::ofstream(this->models[0], std::ios::trunc) << text;
  const timespec times[2] = { before.st_atim, before.st_mtim };
  ASSERT_EQ(utimensat(AT_FDCWD, this->models[0].c_str(), times, 0), 0);

  bool usedWorkers = false;
  const auto changed = this->readAll(&usedWorkers);
  EXPECT_TRUE(usedWorkers);
  ASSERT_TRUE(changed[0].geometry);
  EXPECT_EQ(boundsOf(changed[0].geometry)[3], 90) << "the old geometry came back";
}

struct Damage
{
  const char* name;
  void (*apply)(const fs::path& entry, const fs::path& other);
};

const Damage damages[] = {
  { "truncated", [](const fs::path& entry, const fs::path&) { fs::resize_file(entry, fs::file_size(entry) / 2); } },
  { "zeroed", [](const fs::path& entry, const fs::path&) {
      std::fstream file(entry, std::ios::in | std::ios::out | std::ios::binary);
      file.seekp(static_cast<std::streamoff>(fs::file_size(entry) / 2));
      file.write("\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 16);
    } },
  { "another model's", [](const fs::path& entry, const fs::path& other) { fs::copy_file(other, entry, fs::copy_options::overwrite_existing); } },
  { "empty", [](const fs::path& entry, const fs::path&) { fs::resize_file(entry, 0); } },
};

PEXORA_CASE_NAMED_BY(Damage, name);

class DamagedEntry : public GeometryCache, public testing::WithParamInterface<Damage>
{
};

TEST_P(DamagedEntry, IsIgnoredAndWrittenAnew)
{
  const auto cold = this->readAll();
  std::vector<fs::path> entries;
  for (const auto& entry : fs::directory_iterator(this->cache))
  {
    entries.push_back(entry.path());
  }
  std::sort(entries.begin(), entries.end());
  for (size_t i = 0; i < entries.size(); ++i)
  {
    GetParam().apply(entries[i], entries[(i + 1) % entries.size()]);
  }

  const auto repaired = this->readAll();
  bool usedWorkers = true;
  const auto warm = this->readAll(&usedWorkers);
  EXPECT_FALSE(usedWorkers) << "the damaged entries were not written anew";
  for (size_t i = 0; i < this->models.size(); ++i)
  {
    SCOPED_TRACE(this->models[i]);
    ASSERT_TRUE(repaired[i].geometry && warm[i].geometry);
    EXPECT_EQ(boundsOf(repaired[i].geometry), boundsOf(cold[i].geometry));
    EXPECT_EQ(boundsOf(warm[i].geometry), boundsOf(cold[i].geometry));
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedEntry, testing::ValuesIn(damages),
  [](const testing::TestParamInfo<Damage>& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    name.erase(std::remove(name.begin(), name.end(), '\''), name.end());
    return name;
  });

// A cache folder that cannot be made (its parent is a file) only means no
// cache: every file still shows, and nothing is said about it.
TEST_F(GeometryCache, UnusableFolderOnlyMeansNoCache)
{
  std::ofstream(this->folder / "cache");
  pexora::test::ConsoleCapture err(std::cerr);
  for (int start = 0; start < 2; ++start)
  {
    bool usedWorkers = false;
    const auto results = this->readAll(&usedWorkers);
    EXPECT_TRUE(usedWorkers);
    for (const auto& result : results)
    {
      EXPECT_TRUE(result.geometry);
    }
  }
  EXPECT_EQ(err.lines(), std::vector<std::string>{});
}

// Two viewers starting at once on a cold cache both show every model, and
// what they leave behind is sound.
TEST_F(GeometryCache, TwoStartsAtOnce)
{
  pid_t viewers[2];
  for (pid_t& viewer : viewers)
  {
    viewer = fork();
    if (viewer == 0)
    {
      int shown = 0;
      for (const auto& result : this->readAll())
      {
        shown += result.geometry != nullptr;
      }
      _exit(shown == static_cast<int>(this->models.size()) ? 0 : 1);
    }
  }
  for (pid_t viewer : viewers)
  {
    int status = 0;
    ASSERT_EQ(waitpid(viewer, &status, 0), viewer);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  }
  bool usedWorkers = true;
  const auto warm = this->readAll(&usedWorkers);
  EXPECT_FALSE(usedWorkers);
  for (const auto& result : warm)
  {
    EXPECT_TRUE(result.geometry);
  }
  EXPECT_EQ(this->entries(), 2 * this->models.size()) << "one slot per model, whoever wrote it";
  EXPECT_EQ(this->temporaries(), 0u);
}

// Every edit of a model file replaces its entry: the folder does not grow.
TEST_F(GeometryCache, AChangedFileReplacesItsEntry)
{
  this->readAll();
  const std::uintmax_t unchanged = this->bytes();
  for (int y : { 30, 40, 50 })
  {
    SCOPED_TRACE(y);
    this->editFirstModel(y);
    bool usedWorkers = false;
    const auto results = this->readAll(&usedWorkers);
    EXPECT_TRUE(usedWorkers);
    ASSERT_TRUE(results[0].geometry);
    EXPECT_EQ(boundsOf(results[0].geometry)[3], y) << "the old geometry came back";
    EXPECT_EQ(this->entries(), 2 * this->models.size());
    EXPECT_EQ(this->temporaries(), 0u);
    EXPECT_LE(this->bytes(), unchanged + 1024) << "the old entry is still there";
  }
}

// A damaged decimated copy beside a sound model is written anew, so that
// later starts turn the model smoothly again.
TEST_F(GeometryCache, ADamagedCopyIsReadAnew)
{
  this->readAll();
  for (const auto& entry : fs::directory_iterator(this->cache))
  {
    if (entry.path().filename().string().find(".coarse.") != std::string::npos)
    {
      fs::resize_file(entry.path(), entry.file_size() / 2);
    }
  }
  bool usedWorkers = false;
  this->readAll(&usedWorkers);
  EXPECT_TRUE(usedWorkers);

  pexora::ModelLoader loader(this->models, {}, 0, this->cache);
  EXPECT_TRUE(noChildren());
  for (const std::string& model : this->models)
  {
    SCOPED_TRACE(model);
    EXPECT_TRUE(loader.take(model).geometry);
    EXPECT_TRUE(loader.takeCoarse(model));
  }
}

// A killed writer leaves at most a temporary: the next start reads what is
// whole and reads the rest anew, and pruning takes the temporaries once no
// writer can be at them any more.
TEST_F(GeometryCache, WriterKilledWhileWriting)
{
  const auto cold = this->coldBounds();
  // Real kills, at moments spread over a start and its writing.
  for (int delay : { 0, 1, 3, 10, 30, 60, 100, 200 })
  {
    SCOPED_TRACE(delay);
    fs::remove_all(this->cache);
    const pid_t viewer = fork();
    if (viewer == 0)
    {
      this->readAll();
      _exit(0);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    kill(viewer, SIGKILL);
    ASSERT_EQ(waitpid(viewer, nullptr, 0), viewer);
    this->expectShownAsCold(this->readAll(), cold);
    this->expectShownAsCold(this->readAll(), cold);
  }

  // As a writer killed before its rename leaves it: half a full entry under
  // its temporary name, the entry itself missing.
  fs::remove_all(this->cache);
  this->readAll();
  std::vector<fs::path> fullEntries;
  for (const auto& entry : fs::directory_iterator(this->cache))
  {
    if (entry.path().filename().string().find(".coarse.") == std::string::npos)
    {
      fullEntries.push_back(entry.path());
    }
  }
  for (const fs::path& entry : fullEntries)
  {
    const fs::path temporary = entry.string() + ".999999.part";
    fs::copy_file(entry, temporary);
    fs::resize_file(temporary, fs::file_size(entry) / 2);
    fs::remove(entry);
  }
  bool usedWorkers = false;
  this->expectShownAsCold(this->readAll(&usedWorkers), cold);
  EXPECT_TRUE(usedWorkers);
  EXPECT_EQ(this->entries(), 2 * this->models.size());

  EXPECT_EQ(this->temporaries(), this->models.size()) << "a fresh temporary may be a live writer's";
  for (const auto& entry : fs::directory_iterator(this->cache))
  {
    setAge(entry.path(), 11 * minutes);
  }
  pexora::pruneCache(this->cache, {}, std::time(nullptr));
  EXPECT_EQ(this->temporaries(), 0u);
  EXPECT_EQ(this->entries(), 2 * this->models.size());
}

// A write that fails (here the file size limit, as a full disk does)
// leaves neither the entry nor its temporary.
TEST_F(GeometryCache, FailedWriteLeavesNothing)
{
  pexora::CanonicalMesh triangle;
  triangle.points = { 0, 0, 0, 1, 0, 0, 0, 1, 0 };
  triangle.polys.ids = { 0, 1, 2 };
  triangle.polys.offsets = { 0, 3 };
  for (const rlim_t limit : { rlim_t(200), RLIM_INFINITY })
  {
    SCOPED_TRACE(limit);
    fs::remove_all(this->cache);
    EXPECT_EQ(inChild([&] {
      signal(SIGXFSZ, SIG_IGN);
      const rlimit size{ limit, limit };
      setrlimit(RLIMIT_FSIZE, &size);
      const pexora::GeometryCache cache(this->cache);
      const bool stored =
        cache.store(cache.keyOf(this->models[0]), pexora::GeometryCache::Full, triangle, "");
      return stored == (limit == RLIM_INFINITY) ? std::string() : "store() said " + std::to_string(stored);
    }),
      "");
    const pexora::GeometryCache cache(this->cache);
    const bool found = cache.find(cache.keyOf(this->models[0]), pexora::GeometryCache::Full).geometry;
    EXPECT_EQ(found, limit == RLIM_INFINITY);
    EXPECT_EQ(this->temporaries(), 0u);
    EXPECT_EQ(this->entries(), found ? 1u : 0u);
  }
}

// The cache folder on a file system with room for two files: every model
// still shows, no temporary stays, and the next start reads what fitted and
// reads the rest anew.
TEST_F(GeometryCache, FullDiskStillShowsEveryModel)
{
  const auto cold = this->coldBounds();
  fs::remove_all(this->cache);
  fs::create_directories(this->cache);
  const std::string outcome = inChild([&]() -> std::string {
    const uid_t user = getuid();
    const gid_t group = getgid();
    if (unshare(user == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0)
    {
      return "skip: no mount namespace";
    }
    if (user != 0)
    {
      std::ofstream("/proc/self/setgroups") << "deny";
      std::ofstream("/proc/self/uid_map") << user << " " << user << " 1";
      std::ofstream("/proc/self/gid_map") << group << " " << group << " 1";
    }
    // Private first: the small file system must not show outside this process.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount("tmpfs", this->cache.c_str(), "tmpfs", 0, "size=8k,mode=0700") != 0)
    {
      return "skip: no tmpfs can be mounted here";
    }
    std::string faults;
    for (int start = 0; start < 2; ++start)
    {
      const auto results = this->readAll();
      for (size_t i = 0; i < results.size(); ++i)
      {
        if (!results[i].geometry || boundsOf(results[i].geometry) != cold[i])
        {
          faults += "start " + std::to_string(start) + " showed " + this->models[i] + " wrongly; ";
        }
      }
      if (this->temporaries() != 0)
      {
        faults += "a temporary stayed; ";
      }
      if (this->entries() == 0 || this->entries() >= 2 * this->models.size())
      {
        faults += std::to_string(this->entries()) + " entries: the disk did not fill; ";
      }
    }
    return faults;
  });
  if (outcome.rfind("skip: ", 0) == 0)
  {
    GTEST_SKIP() << outcome.substr(6) << " (needs root or user namespaces)";
  }
  EXPECT_EQ(outcome, "");
}

// Pruning follows a start's loading and never comes before it: this start's
// entries stay, an entry unused for 90 days goes, a foreign file stays.
TEST_F(GeometryCache, PruningFollowsTheStart)
{
  fs::create_directories(this->cache);
  const fs::path old = fs::path(this->cache) / "0123456789abcdef.mesh";
  const fs::path foreign = fs::path(this->cache) / "notes.txt";
  std::ofstream(old) << "an entry of a deleted dataset";
  std::ofstream(foreign) << "mine";
  setAge(old, 91 * days);
  setAge(foreign, 91 * days);
  {
    pexora::ModelLoader loader(this->models, {}, 0, this->cache);
    for (const std::string& model : this->models)
    {
      loader.take(model);
      loader.takeCoarse(model);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(fs::exists(old)) << "pruned while the models were still being handed out";
  }
  EXPECT_TRUE(eventually([&] { return !fs::exists(old); }));
  EXPECT_TRUE(fs::exists(foreign));
  EXPECT_EQ(this->entries(), 2 * this->models.size());
}

// A loader forks its workers once the pruning threads are gone, not merely
// done: one still freeing its memory holds the sanitizers' allocator lock,
// which a worker forked then inherits held and waits on for ever.
TEST_F(GeometryCache, WaitingForPruningOutlastsItsThreads)
{
  fs::create_directories(this->cache);
  // A joined thread may stay listed a moment longer while the kernel ends it;
  // by then it is marked as exiting (PF_EXITING) and runs no code of ours.
  const auto threads = [] {
    long running = 0;
    for (const auto& task : fs::directory_iterator("/proc/self/task"))
    {
      std::string stat;
      try
      {
        std::ifstream statFile(task.path() / "stat");
        stat.assign(std::istreambuf_iterator<char>(statFile), {});
      }
      catch (const std::ios_base::failure&)
      {
        continue; // gone while read
      }
      const auto afterName = stat.rfind(')');
      if (afterName == std::string::npos)
      {
        continue; // gone since listed
      }
      std::istringstream fields(stat.substr(afterName + 1));
      std::string field;
      for (int kept = 0; kept < 7; ++kept) // state ppid pgrp session tty tpgid flags
      {
        fields >> field;
      }
      const unsigned long exiting = 0x4;
      running += (std::stoul(field) & exiting) == 0;
    }
    return running;
  };
  // Counted once no pruning runs: one that an earlier start left going ends
  // at the first wait.
  pexora::waitForBackgroundPruning();
  const auto before = threads();
  for (int round = 0; round < 500; ++round)
  {
    pexora::pruneCacheInBackground(this->cache, {});
    pexora::waitForBackgroundPruning();
    ASSERT_EQ(threads(), before) << "in round " << round;
  }
}

// A start that takes its models from the cache marks their entries used,
// whatever the file system does with access times: they are not pruned as
// unused, nor before entries no start took.
TEST_F(GeometryCache, ATakenEntryIsMarkedUsed)
{
  this->readAll();
  const fs::path other = fs::path(this->cache) / "0123456789abcdef.mesh";
  std::ofstream(other) << "an entry of another dataset";
  for (const auto& entry : fs::directory_iterator(this->cache))
  {
    setAge(entry.path(), 91 * days);
  }
  bool usedWorkers = true;
  this->readAll(&usedWorkers);
  ASSERT_FALSE(usedWorkers);
  pexora::pruneCache(this->cache, {}, std::time(nullptr));
  EXPECT_FALSE(fs::exists(other));
  EXPECT_EQ(this->entries(), 2 * this->models.size());
}

// PEXORA_CACHE_LIMIT sets the cap the start prunes to; a value that is not a
// size costs one line and leaves the default.
TEST_F(GeometryCache, LimitFromTheEnvironment)
{
  this->readAll();
  const std::uintmax_t full = this->bytes();
  for (const auto& entry : fs::directory_iterator(this->cache))
  {
    setAge(entry.path(), 1 * days);
  }
  {
    setenv("PEXORA_CACHE_LIMIT", "2 GB", 1);
    pexora::test::ConsoleCapture err(std::cerr);
    this->readAll();
    const auto lines = err.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0],
      "Ignoring PEXORA_CACHE_LIMIT=\"2 GB\": not a size such as 500M or 2G; "
      "the geometry cache keeps to 1G");
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(this->bytes(), full);

  setenv("PEXORA_CACHE_LIMIT", std::to_string(full / 2).c_str(), 1);
  pexora::test::ConsoleCapture err(std::cerr);
  this->readAll();
  EXPECT_TRUE(eventually([&] { return this->bytes() <= full / 2; })) << this->bytes() << " bytes left";
  EXPECT_GT(this->entries(), 0u);
  EXPECT_EQ(err.lines(), std::vector<std::string>{});
}

struct LimitText
{
  const char* text; // null: unset
  std::uint64_t bytes;
  bool accepted;
};

const LimitText limitTexts[] = {
  { nullptr, 1ull << 30, true },
  { "", 1ull << 30, true },
  { "1048576", 1048576, true },
  { "0", 0, true },
  { "5K", 5120, true },
  { "500M", 500ull << 20, true },
  { "2g", 2ull << 30, true },
  { "2GiB", 2ull << 30, true },
  { "750MB", 750ull << 20, true },
  { "1T", 1ull << 40, true },
  { "abc", 1ull << 30, false },
  { "-1", 1ull << 30, false },
  { "1.5G", 1ull << 30, false },
  { "12 M", 1ull << 30, false },
  { "G", 1ull << 30, false },
  { "2GG", 1ull << 30, false },
  { "99999999999999999999", 1ull << 30, false },
  { "20000000T", 1ull << 30, false },
};

void PrintTo(const LimitText& limit, std::ostream* out)
{
  *out << (limit.text ? "\"" + std::string(limit.text) + "\"" : "unset");
}

class CacheLimitText : public testing::TestWithParam<LimitText>
{
protected:
  void TearDown() override { unsetenv("PEXORA_CACHE_LIMIT"); }
};

TEST_P(CacheLimitText, GivesTheLimit)
{
  if (GetParam().text)
  {
    setenv("PEXORA_CACHE_LIMIT", GetParam().text, 1);
  }
  else
  {
    unsetenv("PEXORA_CACHE_LIMIT");
  }
  const pexora::CacheLimitSetting setting = pexora::cacheLimitFromEnvironment();
  EXPECT_EQ(setting.bytes, GetParam().bytes);
  EXPECT_EQ(setting.problem.empty(), GetParam().accepted) << setting.problem;
}

INSTANTIATE_TEST_SUITE_P(Texts, CacheLimitText, testing::ValuesIn(limitTexts),
  [](const testing::TestParamInfo<LimitText>& info) {
    if (!info.param.text)
    {
      return std::string("unset");
    }
    std::string name = info.param.text[0] ? info.param.text : "empty";
    std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
  });

// What pruning leaves of a folder, case by case.
enum class Made
{
  File,
  Link, // to a file outside the folder, as old as the link
  Folder, // holding an old file named like an entry
};

struct CacheFile
{
  const char* name;
  std::uintmax_t size;
  double age; // seconds since its last use
  bool kept;
  Made made = Made::File;
};

struct PruneCase
{
  const char* name;
  std::uint64_t limit;
  std::uint64_t left; // bytes of the cache's own files
  std::vector<CacheFile> files;
};

const PruneCase pruneCases[] = {
  { "unused_for_90_days", 1ull << 30, 320, {
      { "0123456789abcdef.mesh", 100, 91 * days, false },
      { "0123456789abcdef.coarse.mesh", 10, 91 * days, false },
      { "1111111111111111.mesh", 100, 89 * days, true },
      { "1111111111111111.coarse.mesh", 10, 89 * days, true },
      { "2222222222222222.mesh", 100, 120 * days, true }, // its copy was used
      { "2222222222222222.coarse.mesh", 10, 1 * days, true },
      { "aaaaaaaaaaaaaaaa-bbbbbbbbbbbbbbbb.mesh", 100, 91 * days, false }, // as older viewers named them
      { "figures-0123456789abcdef.csv", 100, 91 * days, false },
      { "figures-1111111111111111.csv", 100, 1 * days, true },
    } },
  { "least_recently_used_first", 1000, 800, {
      { "figures-0123456789abcdef.csv", 150, 4 * 3600, false },
      { "0123456789abcdef.mesh", 300, 3 * 3600, false },
      { "0123456789abcdef.coarse.mesh", 100, 3 * 3600, false },
      { "1111111111111111.mesh", 300, 2 * 3600, true },
      { "1111111111111111.coarse.mesh", 100, 2 * 3600, true },
      { "2222222222222222.mesh", 300, 1 * 3600, true },
      { "2222222222222222.coarse.mesh", 100, 1 * 3600, true },
    } },
  { "used_together_largest_first", 1000, 700, {
      { "0123456789abcdef.mesh", 300, 1 * 3600, true },
      { "0123456789abcdef.coarse.mesh", 100, 1 * 3600, true },
      { "1111111111111111.mesh", 600, 1 * 3600, false },
      { "1111111111111111.coarse.mesh", 60, 1 * 3600, false },
      { "2222222222222222.mesh", 200, 1 * 3600, true },
      { "2222222222222222.coarse.mesh", 100, 1 * 3600, true },
    } },
  { "no_room_at_all", 0, 300, {
      { "0123456789abcdef.mesh", 300, 1 * minutes, false },
      { "figures-0123456789abcdef.csv", 150, 1 * minutes, false },
      { "0123456789abcdef.mesh.4242.part", 300, 1 * minutes, true }, // a live writer's
      { "notes.txt", 10, 1 * days, true },
    } },
  { "foreign_files_stay", 100, 0, {
      { "3333333333333333.mesh", 200, 1 * days, false },
      { "notes.txt", 5000, 91 * days, true },
      { "0123456789ABCDEF.mesh", 200, 91 * days, true },
      { "abc.mesh", 200, 91 * days, true },
      { "figures-.csv", 200, 91 * days, true },
      { "figures.csv", 200, 91 * days, true },
      { "1111111111111111.mesh", 200, 91 * days, true, Made::Link },
      { "2222222222222222.mesh", 200, 91 * days, true, Made::Folder },
      { "figures-2222222222222222.csv", 200, 91 * days, true, Made::Folder },
    } },
  { "temporaries_of_dead_writers", 1ull << 30, 330, {
      { "0123456789abcdef.mesh.123.part", 300, 20 * minutes, false },
      { "0123456789abcdef.coarse.mesh.124.part", 30, 1 * minutes, true },
      { "figures-0123456789abcdef.csv.99.tmp", 30, 1 * 3600, false },
      { "notes.txt.part", 30, 1 * days, true },
      { "1111111111111111.mesh", 300, 1 * days, true },
    } },
};

PEXORA_CASE_NAMED_BY(PruneCase, name);

class Pruning : public testing::TestWithParam<PruneCase>
{
protected:
  void SetUp() override
  {
    this->folder = fs::temp_directory_path() / ("pexora-pruning-" + std::to_string(getpid()));
    this->cache = this->folder / "pexora";
    fs::create_directories(this->cache);
  }
  void TearDown() override { fs::remove_all(this->folder); }

  fs::path folder;
  fs::path cache;
};

TEST_P(Pruning, KeepsWhatItShould)
{
  std::set<std::string> expected;
  std::vector<fs::path> outside;
  // One moment for all: files of the same age were used together.
  const auto now = std::chrono::system_clock::now();
  for (const CacheFile& file : GetParam().files)
  {
    const fs::path path = this->cache / file.name;
    if (file.made == Made::File)
    {
      std::ofstream(path).close();
      fs::resize_file(path, file.size);
    }
    else
    {
      const fs::path target =
        file.made == Made::Link ? this->folder / file.name : path / "0123456789abcdef.mesh";
      if (file.made == Made::Folder)
      {
        fs::create_directory(path);
      }
      std::ofstream(target).close();
      fs::resize_file(target, file.size);
      setAge(target, file.age, now);
      outside.push_back(target);
      if (file.made == Made::Link)
      {
        fs::create_symlink(target, path);
      }
    }
    setAge(path, file.age, now);
    if (file.kept)
    {
      expected.insert(file.name);
    }
  }
  const std::uint64_t left = pexora::pruneCache(this->cache, { GetParam().limit }, std::time(nullptr));

  std::set<std::string> kept;
  for (const auto& entry : fs::directory_iterator(this->cache))
  {
    kept.insert(entry.path().filename().string());
  }
  EXPECT_EQ(kept, expected);
  for (const fs::path& path : outside)
  {
    EXPECT_TRUE(fs::exists(path)) << path << " was followed into";
  }
  EXPECT_EQ(left, GetParam().left) << "bytes of the cache's own files left";
}

INSTANTIATE_TEST_SUITE_P(Cases, Pruning, testing::ValuesIn(pruneCases),
  [](const testing::TestParamInfo<PruneCase>& info) { return std::string(info.param.name); });
}
