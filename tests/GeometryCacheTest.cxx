#include "ConsoleCapture.h"
#include "ModelLoader.h"

#include <vtkPolyData.h>

#include <gtest/gtest.h>

#include <array>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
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
      fs::copy_file(std::string(PEXORA_TEST_DATA_DIR) + "/" + name, this->models.back());
    }
    this->models.push_back((this->folder / "models" / "empty_faces.wrl").string());
    fs::copy_file(std::string(PEXORA_TEST_DATA_DIR) + "/damaged/empty_faces.wrl", this->models.back());
    this->cache = (this->folder / "cache" / "pexora").string();
  }
  void TearDown() override { fs::remove_all(this->folder); }

  // Reads every model, decimated copies included (they are what completes
  // the entries), as the viewer does by its first drag.
  std::vector<pexora::ModelLoader::Result> readAll(bool* usedWorkers = nullptr)
  {
    std::vector<pexora::ModelLoader::Result> results;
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
    return results;
  }

  size_t entries() const
  {
    size_t count = 0;
    for (const auto& entry : fs::directory_iterator(this->cache))
    {
      count += entry.path().extension() == ".mesh";
    }
    return count;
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
}
}
