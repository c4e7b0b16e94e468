// x in the viewer writes the scene as a web page of what is shown now: the
// page's state read back from the file, against the viewer's own.
#include "CaseName.h"
#include "OffscreenViewer.h"
#include "TopView.h"

#include <json/json.h>
#include <vtkTextActor.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace
{
namespace fs = std::filesystem;
using pexora::test::key;
using pexora::test::times;

const std::string xKey = key("x", 120);
const std::string savedPrefix = "Saved page:";

// The text of the page's script element with this id.
std::string scriptText(const std::string& page, const std::string& id)
{
  const std::string open = "<script id=\"" + id + "\"";
  const std::size_t start = page.find('>', page.find(open));
  const std::size_t end = page.find("</script>", start);
  return start == std::string::npos || end == std::string::npos ? "" : page.substr(start + 1, end - start - 1);
}

Json::Value parsed(const std::string& text)
{
  Json::Value json;
  std::istringstream in(text);
  Json::CharReaderBuilder builder;
  std::string errors;
  Json::parseFromStream(builder, in, &json, &errors);
  return json;
}

struct StateCase
{
  const char* name;
  std::string events; // played before x
  int mode;
  const char* view;
  const char* panel;
};

PEXORA_CASE_NAMED_BY(StateCase, name);

const StateCase stateCases[] = {
  { "AtStart", "", 0, "start", "none" },
  { "ModeTopViewFigures", pexora::middleClickEvents + key("t", 116) + key("m", 109), 1, "top", "figures" },
  { "SpacesAndHelp", times(3, key("space", 32)) + key("h", 104), 3, "start", "help" },
  // The page draws no map: it opens on the field from above.
  { "BarrelMap", key("space", 32) + key("b", 98), 1, "top", "none" },
};

class SavePage : public testing::TestWithParam<StateCase>
{
};

TEST_P(SavePage, XWritesTheViewAsItIsNow)
{
  pexora::test::OffscreenViewer viewer;
  viewer.play(GetParam().events);
  const fs::path folder = viewer.home.path() / "Pictures";
  fs::create_directories(folder);

  const std::vector<std::string> printed = viewer.play(xKey);
  ASSERT_EQ(printed.size(), 1u);
  ASSERT_EQ(printed[0].rfind(savedPrefix, 0), 0u) << printed[0];
  const fs::path path = printed[0].substr(savedPrefix.size());
  EXPECT_EQ(path.parent_path(), folder);
  EXPECT_EQ(path.extension(), ".html");
  std::ifstream in(path, std::ios::binary);
  const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  const Json::Value state = parsed(scriptText(page, "pexora-scene"));
  EXPECT_EQ(state["mode"].asInt(), GetParam().mode);
  EXPECT_EQ(state["view"].asString(), GetParam().view);
  EXPECT_EQ(state["panel"].asString(), GetParam().panel);
  // The camera as the window shows it, turned or not.
  const pexora::CameraState camera = pexora::cameraState(viewer.scene.renderer);
  for (int axis = 0; axis < 3; ++axis)
  {
    EXPECT_DOUBLE_EQ(state["camera"]["position"][axis].asDouble(), camera.position[axis]);
    EXPECT_DOUBLE_EQ(state["camera"]["focalPoint"][axis].asDouble(), camera.focalPoint[axis]);
    EXPECT_DOUBLE_EQ(state["camera"]["viewUp"][axis].asDouble(), camera.viewUp[axis]);
  }
  EXPECT_EQ(state["figures"].asString(), viewer.scene.desk->figures.panel()->GetInput());
  EXPECT_EQ(state["missing"].size(), 0u);
  for (const Json::Value& model : state["models"])
  {
    EXPECT_TRUE(model["shown"].asBool()) << model["name"].asString();
  }
  EXPECT_FALSE(scriptText(page, "pexora-model").empty());
}

INSTANTIATE_TEST_SUITE_P(States, SavePage, testing::ValuesIn(stateCases));

// A second x never overwrites the first page.
TEST(SavePage, EveryPressWritesANewFile)
{
  pexora::test::OffscreenViewer viewer;
  const std::vector<std::string> printed = viewer.play(xKey + xKey);
  ASSERT_EQ(printed.size(), 2u);
  EXPECT_NE(printed[0], printed[1]);
  for (const std::string& line : printed)
  {
    ASSERT_EQ(line.rfind(savedPrefix, 0), 0u) << line;
    // Without ~/Pictures/, the home folder, as for pictures.
    EXPECT_EQ(fs::path(line.substr(savedPrefix.size())).parent_path(), viewer.home.path());
  }
}
}
