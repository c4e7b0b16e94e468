/*
 * Tests how a dataset description is read from disk with pexora::readDataset and written as text
 * with pexora::datasetFileText. Each test first makes a ScratchFolder, then writes small files by
 * relative path, reads them and compares the Dataset or the error text. The model files that the
 * datasets name are not created, so a read has to succeed without them. Several tests run over a
 * table of cases, and expectSameModels compares whole model lists. A result holds either a dataset
 * or an error, so tests stop on a missing dataset before they look inside it.
 */
#include "DatasetFile.h"
#include "DatasetFolder.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using pexora::Dataset;
using pexora::DatasetModel;
using pexora::DatasetRole;

// Replaces the whole file; the temporary stream closes at the end of its statement, so the text is
// complete before a test reads it.
void writeFile(const fs::path& path, const std::string& text)
{
  // A bare name such as pexora.toml has an empty parent path, for which the current folder is
  // used.
  fs::create_directories(path.parent_path().empty() ? "." : path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A dataset file of one barrel, C2.
std::string oneBarrel(const std::string& units, const std::string& file)
{
  return "format = 1\nunits = \"" + units + "\"\n[[model]]\nname = \"C2\"\nfile = \"" + file +
    "\"\nrole = \"barrel\"\n";
}

// Every key of a model: drawnRaise is drawing only and no key of the file.
void expectSameModels(const Dataset& read, const Dataset& expected)
{
  // Equal sizes are required before indexing both lists. The ASSERT leaves only this helper, so a
  // calling test goes on after it.
  ASSERT_EQ(read.models.size(), expected.models.size());
  for (std::size_t m = 0; m < read.models.size(); ++m)
  {
    const DatasetModel& a = read.models[m];
    const DatasetModel& b = expected.models[m];
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.file, b.file) << b.name;
    EXPECT_EQ(a.role, b.role) << b.name;
    EXPECT_EQ(a.row, b.row) << b.name;
    EXPECT_EQ(a.arc, b.arc) << b.name;
    EXPECT_EQ(a.straddler, b.straddler) << b.name;
    // Colours and opacity are compared exactly, so expected values must round to the same floats
    // as those read: hence float(128 / 255.0) for the hex pair 80.
    EXPECT_EQ(a.colour.red, b.colour.red) << b.name;
    EXPECT_EQ(a.colour.green, b.colour.green) << b.name;
    EXPECT_EQ(a.colour.blue, b.colour.blue) << b.name;
    EXPECT_EQ(a.opacity, b.opacity) << b.name;
    EXPECT_EQ(a.offset, b.offset) << b.name;
  }
}

// Between them the models use both colour forms, places given by name (SSp-bfd-C2, alpha) and one
// given by row and arc (odd one), and leave out optional keys so that defaults show.
constexpr const char* completeFile = R"(# A rat's barrel field in millimetres.
format = 1
units = "mm"
animal = "rat 12"
group = "whiskers trimmed"

[[model]]
name = "SSp-bfd-C2"
file = "meshes/./SSp-bfd-C2.obj"
role = "barrel"
colour = "#ff8000"
opacity = 0.5
offset = [10, -2.5, 0]

[[model]]
name = "odd one"
file = "meshes/odd.stl"
role = "barrel"
row = "d"
arc = 3

[[model]]
name = "alpha"
file = "alpha.ply"
role = "barrel"
colour = [0.25, 1, 0]

[[model]]
name = "control"
file = "volumes/control.vtp"
role = "control"

[[model]]
name = "deprived"
file = "volumes/deprived.vtp"
role = "deprived"

[[model]]
name = "pia"
file = "pia.glb"
role = "context"
opacity = 1
)";

TEST(DatasetFile, ReadsEveryKey)
{
  pexora::test::ScratchFolder scratch;
  writeFile("rat/pexora.toml", completeFile);
  const pexora::DatasetRead read = pexora::readDataset("rat");
  ASSERT_TRUE(read.dataset) << read.error;
  EXPECT_EQ(read.error, "");
  EXPECT_EQ(read.folder, "rat");
  const Dataset& dataset = *read.dataset;
  EXPECT_EQ(dataset.datasetFile, "rat/pexora.toml");
  // One millimetre is 1000 micrometres; the factor is stored, and the offsets below stay as given,
  // 10 and not 10000.
  EXPECT_EQ(dataset.micrometresPerUnit, 1000.0);
  EXPECT_EQ(dataset.animal, "rat 12");
  EXPECT_EQ(dataset.group, "whiskers trimmed");

  Dataset expected;
  // The expected values differ from the file's text in three ways: the path loses its "./" part,
  // row "d" becomes 'D', and #ff8000 becomes 1, 128/255 and 0. The keys left out take the defaults
  // of their role, such as opacity 0 for deprived.
  expected.models = {
    { "SSp-bfd-C2", "meshes/SSp-bfd-C2.obj", DatasetRole::Barrel, 'C', 2, 0,
      { 1.0f, float(128 / 255.0), 0.0f }, 0.5f, { 10, -2.5, 0 }, 0 },
    { "odd one", "meshes/odd.stl", DatasetRole::Barrel, 'D', 3, 0, { 1.0f, 0.7f, 0.7f }, 1.0f, {}, 0 },
    { "alpha", "alpha.ply", DatasetRole::Barrel, 0, 0, 1, { 0.25f, 1.0f, 0.0f }, 1.0f, {}, 0 },
    { "control", "volumes/control.vtp", DatasetRole::Control, 0, 0, 0, { 0.0f, 1.0f, 0.0f }, 1.0f, {}, 0 },
    { "deprived", "volumes/deprived.vtp", DatasetRole::Deprived, 0, 0, 0, { 1.0f, 0.0f, 0.0f }, 0.0f, {}, 0 },
    { "pia", "pia.glb", DatasetRole::Context, 0, 0, 0, { 0.8f, 0.8f, 0.8f }, 1.0f, {}, 0 },
  };
  expectSameModels(dataset, expected);
  // One path for each model, in the file's order, each with the folder in front.
  EXPECT_EQ(pexora::modelPaths(read.folder, dataset),
    (std::vector<std::string>{ "rat/meshes/SSp-bfd-C2.obj", "rat/meshes/odd.stl", "rat/alpha.ply",
      "rat/volumes/control.vtp", "rat/volumes/deprived.vtp", "rat/pia.glb" }));
}

struct RoleCase
{
  const char* role;
  pexora::Colour colour;
  float opacity;
};

// As the reference data draws each role at the start.
constexpr RoleCase roleCases[] = {
  { "barrel", { 1.0f, 0.7f, 0.7f }, 1.0f },
  { "control", { 0.0f, 1.0f, 0.0f }, 1.0f },
  { "deprived", { 1.0f, 0.0f, 0.0f }, 0.0f },
  { "context", { 0.8f, 0.8f, 0.8f }, 0.3f },
};

TEST(DatasetFile, DefaultsByRole)
{
  pexora::test::ScratchFolder scratch;
  for (const RoleCase& c : roleCases)
  {
    // Every role gets the name C2, which could give a place, so that the row and arc checks can
    // tell barrels from the rest.
    writeFile(c.role + std::string(".toml"),
      std::string("format = 1\nunits = \"um\"\n[[model]]\nname = \"C2\"\nfile = \"a.obj\"\nrole = \"") + c.role +
        "\"\n");
    // Given as the file itself, which need not be called pexora.toml.
    const pexora::DatasetRead read = pexora::readDataset(c.role + std::string(".toml"));
    ASSERT_TRUE(read.dataset) << read.error;
    const DatasetModel& model = read.dataset->models.at(0);
    EXPECT_EQ(model.colour.red, c.colour.red) << c.role;
    EXPECT_EQ(model.colour.green, c.colour.green) << c.role;
    EXPECT_EQ(model.colour.blue, c.colour.blue) << c.role;
    EXPECT_EQ(model.opacity, c.opacity) << c.role;
    // Only a barrel takes a place from its name.
    EXPECT_EQ(model.row, c.role == std::string("barrel") ? 'C' : 0) << c.role;
    EXPECT_EQ(model.arc, c.role == std::string("barrel") ? 2 : 0) << c.role;
  }
}

struct UnitsCase
{
  const char* units;
  double micrometresPerUnit;
};

constexpr UnitsCase unitsCases[] = {
  { "um", 1.0 },
  { "mm", 1000.0 },
  { "m", 1.0e6 },
  { "nm", 1.0e-3 },
};

TEST(DatasetFile, UnitsConvertToMicrometres)
{
  pexora::test::ScratchFolder scratch;
  for (const UnitsCase& c : unitsCases)
  {
    // Each case overwrites the same file, so the read has to come before the next write.
    writeFile("pexora.toml", oneBarrel(c.units, "a.obj"));
    const pexora::DatasetRead read = pexora::readDataset(".");
    ASSERT_TRUE(read.dataset) << read.error;
    EXPECT_EQ(read.dataset->micrometresPerUnit, c.micrometresPerUnit) << c.units;
  }
}

struct PathCase
{
  // The argument to readDataset; the three fields after it are what should come back.
  const char* given;
  // Keeps a trailing slash as given, and is "." for an empty argument or a bare file name.
  const char* folder;
  const char* datasetFile;
  // Has no doubled slash for "animal/" and no "./" in front for the current folder.
  const char* modelPath;
};

// The folder, or the dataset file itself under any name ending in .toml.
constexpr PathCase pathCases[] = {
  { "animal", "animal", "animal/pexora.toml", "animal/meshes/C2.obj" },
  { "animal/", "animal/", "animal/pexora.toml", "animal/meshes/C2.obj" },
  { "animal/pexora.toml", "animal", "animal/pexora.toml", "animal/meshes/C2.obj" },
  { "animal/other.toml", "animal", "animal/other.toml", "animal/meshes/C2.obj" },
  { "pexora.toml", ".", "pexora.toml", "meshes/C2.obj" },
  { ".", ".", "pexora.toml", "meshes/C2.obj" },
  { "", ".", "pexora.toml", "meshes/C2.obj" },
};

TEST(DatasetFile, FolderOrFileItself)
{
  pexora::test::ScratchFolder scratch;
  // The animal folder holds two dataset files, so the cases show that a folder means its
  // pexora.toml and that other.toml is read when named.
  for (const char* file : { "animal/pexora.toml", "animal/other.toml", "pexora.toml" })
  {
    writeFile(file, oneBarrel("um", "meshes/C2.obj"));
  }
  for (const PathCase& c : pathCases)
  {
    const pexora::DatasetRead read = pexora::readDataset(c.given);
    ASSERT_TRUE(read.dataset) << c.given << ": " << read.error;
    EXPECT_EQ(read.folder, c.folder) << c.given;
    EXPECT_EQ(read.dataset->datasetFile, c.datasetFile) << c.given;
    EXPECT_EQ(pexora::modelPath(read.folder, read.dataset->models.at(0)), c.modelPath) << c.given;
  }
}

// Without a dataset file a folder is read in the reference layout, with
// today's paths.
TEST(DatasetFile, FolderWithoutFileIsTheBuiltInDataset)
{
  pexora::test::ScratchFolder scratch;
  // An existing folder is enough: its vrmlData is empty, and the read still succeeds.
  fs::create_directories("animal/vrmlData");
  const pexora::DatasetRead read = pexora::readDataset("animal");
  ASSERT_TRUE(read.dataset) << read.error;
  EXPECT_EQ(read.folder, "animal");
  EXPECT_EQ(read.dataset->datasetFile, "");
  expectSameModels(*read.dataset, pexora::builtInDataset());
  // Only path text is compared here, so these folders need not exist. The one-argument modelPaths
  // must agree with the built-in dataset's paths for trailing slashes, dot parts and absolute
  // folders too.
  for (const char* folder : { ".", "animal", "animal/", "./a/../b", "/data/mouse" })
  {
    EXPECT_EQ(pexora::modelPaths(folder, pexora::builtInDataset()), pexora::modelPaths(folder)) << folder;
  }
}

struct GivenCase
{
  const char* given;
  const char* error;
};

constexpr GivenCase givenCases[] = {
  { "missing", "missing: no such folder or file" },
  { "animal/BarrelC1.vrml", "animal/BarrelC1.vrml: not a dataset file: give a folder, or its pexora.toml" },
};

TEST(DatasetFile, MissingPathOrNoDatasetFile)
{
  pexora::test::ScratchFolder scratch;
  // The file exists, so its case tests the refusal of a file of the wrong kind rather than a
  // missing path.
  writeFile("animal/BarrelC1.vrml", "#VRML V2.0 utf8\n");
  for (const GivenCase& c : givenCases)
  {
    const pexora::DatasetRead read = pexora::readDataset(c.given);
    EXPECT_FALSE(read.dataset) << c.given;
    EXPECT_EQ(read.error, c.error);
  }
}

// The built-in dataset as a starting file reads back the same, but for the
// control volume's drawn raise, which is drawing only.
TEST(DatasetFile, WrittenFileReadsBack)
{
  pexora::test::ScratchFolder scratch;
  Dataset written = pexora::builtInDataset();
  // Quotes inside the text show that the writer escapes them; unescaped, they would end the TOML
  // string early.
  written.animal = "rat \"12\"";
  writeFile("pexora.toml", pexora::datasetFileText(written));
  const pexora::DatasetRead read = pexora::readDataset(".");
  ASSERT_TRUE(read.dataset) << read.error;
  EXPECT_EQ(read.dataset->animal, written.animal);
  EXPECT_EQ(read.dataset->group, "");
  EXPECT_EQ(read.dataset->micrometresPerUnit, 1.0);
  expectSameModels(*read.dataset, written);
  // The comparison above skips drawnRaise, so it is checked here: what was read must have none.
  for (const DatasetModel& model : read.dataset->models)
  {
    EXPECT_EQ(model.drawnRaise, 0.0) << model.name;
  }
}

// Colours exact in 255ths as "#rrggbb", others as numbers; offsets; places
// that the names do not give; units other than micrometres.
TEST(DatasetFile, WrittenKeysReadBack)
{
  pexora::test::ScratchFolder scratch;
  Dataset written;
  written.micrometresPerUnit = 1000.0;
  written.group = "control litter";
  // The first two models test the two colour forms: 0.5 x 255 = 127.5 is not whole, so that colour
  // is written as numbers, while 51 / 255 is the hex pair 33, giving #ff3300. The name "first"
  // gives no place, so row A and arc 9 must come from keys; "unplaced" has to stay without one.
  written.models = {
    { "SSp-bfd-C2", "meshes/c2.obj", DatasetRole::Barrel, 'C', 2, 0, { 0.0f, 0.5f, 1.0f }, 0.75f, { 1.5, 0, -3 }, 0 },
    { "first", "first.ply", DatasetRole::Barrel, 'A', 9, 0, { 1.0f, float(51 / 255.0), 0.0f }, 0.1f, {}, 0 },
    { "unplaced", "u.stl", DatasetRole::Barrel, 0, 0, 0, { 1.0f, 0.7f, 0.7f }, 1.0f, {}, 0 },
    { "pia", "pia.glb", DatasetRole::Context, 0, 0, 0, { 0.8f, 0.8f, 0.8f }, 0.3f, {}, 0 },
  };
  const std::string text = pexora::datasetFileText(written);
  // Looks at the text itself, as reading back alone could not tell which form was written.
  EXPECT_NE(text.find("units = \"mm\"\n"), std::string::npos) << text;
  EXPECT_NE(text.find("colour = \"#ff3300\"\n"), std::string::npos) << text;
  EXPECT_NE(text.find("colour = [0.0, 0.5, 1.0]\n"), std::string::npos) << text;
  EXPECT_NE(text.find("docs/data.md"), std::string::npos) << text;
  writeFile("pexora.toml", text);
  const pexora::DatasetRead read = pexora::readDataset(".");
  ASSERT_TRUE(read.dataset) << read.error << "\n" << text;
  EXPECT_EQ(read.dataset->micrometresPerUnit, 1000.0);
  EXPECT_EQ(read.dataset->group, written.group);
  expectSameModels(*read.dataset, written);
}
struct BadCase
{
  const char* text;
  // After the dataset file's path.
  const char* error;
};

// Lines 1 and 2, then lines 3 to 6: a good start, for the faults after it.
#define TOP "format = 1\nunits = \"um\"\n"
#define BARREL_C2 "[[model]]\nname = \"C2\"\nfile = \"a.obj\"\nrole = \"barrel\"\n"
#define MODEL(name, file, role) "[[model]]\nname = \"" name "\"\nfile = \"" file "\"\nrole = \"" role "\"\n"

// One fault each; the line is that of the offending key or [[model]] table.
constexpr BadCase badCases[] = {
  { "format = 1\nunits = mm\n", ":2: not TOML: bad format: unknown value appeared" },
  { "format = 1\nformat = 1\n", ":2: not TOML: toml::insert_value: value (\"format\") already exists." },
  { "", ": no format key: the file starts with format = 1" },
  { "units = \"um\"\n" BARREL_C2, ": no format key: the file starts with format = 1" },
  { "format = 2\nunits = \"um\"\n", ":1: format must be 1, the only format there is" },
  { "format = \"1\"\nunits = \"um\"\n", ":1: format must be 1, the only format there is" },
  { "format = 1\n" BARREL_C2, ": no units key: \"um\", \"mm\", \"m\" or \"nm\"" },
  { "format = 1\nunits = \"cm\"\n", ":2: unknown units \"cm\": \"um\", \"mm\", \"m\" or \"nm\"" },
  { "format = 1\nunits = 1000\n", ":2: units must be text in quotes" },
  { TOP "species = \"rat\"\n", ":3: unknown key \"species\" (known: format, units, animal, group, model)" },
  { TOP "animal = 12\n", ":3: animal must be text in quotes" },
  { TOP, ": no [[model]] table: a dataset has at least one model" },
  { TOP "model = []\n", ":3: no model: a dataset has at least one [[model]] table" },
  { TOP "[model]\nname = \"C2\"\n", ":3: model must be [[model]] tables" },
  { TOP "[[model]]\nname = \"C2\"\nrole = \"barrel\"\n", ":3: a model without file" },
  { TOP "[[model]]\nfile = \"a.obj\"\nrole = \"barrel\"\n", ":3: a model without name" },
  { TOP "[[model]]\nname = \"C2\"\nfile = \"a.obj\"\n", ":3: a model without role" },
  { TOP MODEL("", "a.obj", "barrel"), ":4: name is empty" },
  { TOP BARREL_C2 "color = \"#ff0000\"\n",
    ":7: unknown key \"color\" in a model (known: name, file, role, colour, opacity, offset, row, arc)" },
  { TOP MODEL("C2", "a.obj", "column"), ":6: unknown role \"column\": barrel, control, deprived or context" },
  { TOP MODEL("C2", "a.obj", "bar\\nrel"), ":6: unknown role \"bar\\u000arel\": barrel, control, deprived or context" },
  { TOP MODEL("C2", "/data/a.obj", "barrel"),
    ":5: file \"/data/a.obj\" is absolute: give it relative to the dataset file's folder" },
  { TOP MODEL("C2", "../a.obj", "barrel"),
    ":5: file \"../a.obj\" leaves the dataset file's folder: the folder must hold its files" },
  { TOP MODEL("C2", "meshes/../../a.obj", "barrel"),
    ":5: file \"meshes/../../a.obj\" leaves the dataset file's folder: the folder must hold its files" },
  { TOP MODEL("C2", "meshes/", "barrel"), ":5: file \"meshes/\" names a folder, not a file" },
  { TOP MODEL("C2", "", "barrel"), ":5: file is empty" },
  { TOP BARREL_C2 "colour = [1.2, 0, 0]\n", ":7: colour must be from 0 to 1" },
  { TOP BARREL_C2 "colour = [1, 0]\n", ":7: colour must be \"#rrggbb\" or [r, g, b], each from 0 to 1" },
  { TOP BARREL_C2 "colour = \"#ff00\"\n", ":7: colour must be \"#rrggbb\" or [r, g, b], each from 0 to 1" },
  { TOP BARREL_C2 "colour = \"red\"\n", ":7: colour must be \"#rrggbb\" or [r, g, b], each from 0 to 1" },
  { TOP BARREL_C2 "opacity = 1.5\n", ":7: opacity must be from 0 to 1" },
  { TOP BARREL_C2 "opacity = \"half\"\n", ":7: opacity must be a number" },
  { TOP BARREL_C2 "offset = [1, 2]\n", ":7: offset must be [x, y, z] in micrometres" },
  { TOP MODEL("x", "a.obj", "barrel") "row = \"F\"\n", ":7: row must be one of \"A\" to \"E\"" },
  { TOP MODEL("x", "a.obj", "barrel") "arc = 10\n", ":7: arc must be a whole number from 1 to 9" },
  { TOP MODEL("pia", "a.obj", "context") "row = \"C\"\n", ":7: row and arc are for barrels only" },
  { TOP BARREL_C2 MODEL("C2", "b.obj", "barrel"), ":7: two models named \"C2\" (the first on line 3)" },
  { TOP MODEL("a", "a.obj", "control") MODEL("b", "b.obj", "control"),
    ":7: two models with role control (the first on line 3)" },
  { TOP MODEL("a", "a.obj", "deprived") MODEL("b", "b.obj", "deprived"),
    ":7: two models with role deprived (the first on line 3)" },
};

#undef TOP
#undef BARREL_C2
#undef MODEL

// Nesting that would overflow the parser's stack is refused before parsing;
// brackets in strings and comments do not count.
TEST(DatasetFile, DeepNestingIsRefused)
{
  pexora::test::ScratchFolder scratch;
  // More than the limit of 64, so counting any of the runs below as nesting would refuse the file.
  const std::string brackets(100, '[');
  // The runs stand in a comment, a multi-line literal string, a basic string after an escaped
  // quote, and a literal string. The escaped quote matters: a scan that took it for the string's
  // end would count the brackets after it.
  writeFile("text/pexora.toml",
    "format = 1\nunits = \"um\"\n# " + brackets + "\nanimal = '''\n" + brackets + "'''\ngroup = \"\\\"" + brackets +
      "\"\n[[model]]\nname = '" + brackets + "'\nfile = \"a.obj\"\nrole = \"barrel\"\n");
  const pexora::DatasetRead read = pexora::readDataset("text");
  ASSERT_TRUE(read.dataset) << read.error;
  EXPECT_EQ(read.dataset->group, "\"" + brackets);
  writeFile("deep/pexora.toml", "format = 1\nunits = \"um\"\nanimal = " + std::string(100000, '[') + "\n");
  EXPECT_EQ(pexora::readDataset("deep").error, "deep/pexora.toml:3: nested more than 64 deep");
}

TEST(DatasetFile, BadFilesGiveOneErrorLine)
{
  pexora::test::ScratchFolder scratch;
  // The index gives each case a folder of its own, so the path in an error tells which case it is.
  for (std::size_t c = 0; c < std::size(badCases); ++c)
  {
    const std::string folder = "bad-" + std::to_string(c);
    writeFile(folder + "/pexora.toml", badCases[c].text);
    const pexora::DatasetRead read = pexora::readDataset(folder);
    EXPECT_FALSE(read.dataset) << badCases[c].text;
    // The whole message is compared: for case 0 it starts with bad-0/pexora.toml:2: and the
    // parser's own words follow "not TOML:", so another parser would change the first two cases.
    EXPECT_EQ(read.error, folder + "/pexora.toml" + badCases[c].error) << badCases[c].text;
    // The folder is filled in even when the read fails.
    EXPECT_EQ(read.folder, folder);
  }
}
}
