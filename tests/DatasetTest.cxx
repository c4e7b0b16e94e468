#include "DatasetFolder.h"
#include "ModelTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// The reference data written at build time holds the table's files, no
// more and no fewer, and no two models share a name or a file.
TEST(ModelTable, NamesTheFilesOfTheReferenceData)
{
  ASSERT_TRUE(pexora::holdsModelFolder(".")) << "run in the folder of the built viewer";
  std::set<std::string> written;
  for (const fs::directory_entry& entry : fs::directory_iterator(pexora::modelFolderName))
  {
    written.insert(entry.path().filename().string());
  }
  std::set<std::string> files;
  std::set<std::string> names;
  for (const pexora::Model& model : pexora::modelTable)
  {
    EXPECT_TRUE(files.insert(model.file).second) << model.file;
    EXPECT_TRUE(names.insert(model.name).second) << model.name;
  }
  EXPECT_EQ(files, written);
}

struct PathCase
{
  const char* folder;
  const char* model;
  const char* path;
};

// As the viewer and PexoraMeasure name a file on the console.
constexpr PathCase pathCases[] = {
  { ".", "C1", "vrmlData/BarrelC1.vrml" },
  { "animal", "GA", "animal/vrmlData/BarrelGA.vrml" },
  { "animal/", "control", "animal/vrmlData/controlHighresVolNormPer60.vrml" },
  { "./a/../b", "deprived", "b/vrmlData/deprivedHighresVolNormPer60.vrml" },
  { "/data/mouse", "BE", "/data/mouse/vrmlData/BarrelBE.vrml" },
};

TEST(DatasetFolder, ModelPathsAsTheConsoleNamesThem)
{
  for (const PathCase& c : pathCases)
  {
    const std::size_t m = pexora::modelIndex(c.model);
    ASSERT_LT(m, pexora::modelTable.size()) << c.model;
    EXPECT_EQ(pexora::modelPath(c.folder, pexora::modelTable[m]), c.path) << c.folder;
  }
}

// The top view takes the direction of the rows from these.
TEST(ModelTable, BarrelRowsFromBToEEachFromArcOne)
{
  std::vector<std::vector<std::string>> rows;
  for (const std::vector<std::size_t>& row : pexora::barrelRows())
  {
    rows.emplace_back();
    for (const std::size_t m : row)
    {
      rows.back().push_back(pexora::modelTable[m].name);
    }
  }
  const std::vector<std::vector<std::string>> expected = {
    { "B1", "B2", "B3", "B4" },
    { "C1", "C2", "C3", "C4" },
    { "D1", "D2", "D3", "D4" },
    { "E1", "E2", "E3", "E4" },
  };
  EXPECT_EQ(rows, expected);
}
}
