// x in the viewer writes the scene as a web page of what is shown now: the
// page's state read back from the file, against the viewer's own.
#include "CaseName.h"
#include "OffscreenViewer.h"
#include "TopView.h"

#include <json/json.h>
#include <vtkTextActor.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

namespace
{
namespace fs = std::filesystem;
using pexora::test::key;
using pexora::test::times;

const std::string xKey = key("x", 120);

// Plays the events, x among them, and returns what is said once the pages
// are written. The page is written on a thread, and only the loop's thread
// speaks: nothing is said before the loop looks.
std::vector<std::string> pressX(pexora::test::OffscreenViewer& viewer, const std::string& events)
{
  pexora::test::ConsoleCapture console;
  pexora::playEvents(viewer.scene.interactor, events);
  EXPECT_TRUE(console.lines().empty());
  viewer.scene.pageSaver->finishSaving();
  return console.lines();
}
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

  const std::vector<std::string> printed = pressX(viewer, xKey);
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
  const std::vector<std::string> printed = pressX(viewer, xKey + xKey);
  ASSERT_EQ(printed.size(), 2u);
  EXPECT_NE(printed[0], printed[1]);
  for (const std::string& line : printed)
  {
    ASSERT_EQ(line.rfind(savedPrefix, 0), 0u) << line;
    // Without ~/Pictures/, the home folder, as for pictures.
    EXPECT_EQ(fs::path(line.substr(savedPrefix.size())).parent_path(), viewer.home.path());
  }
}

// The window goes on answering while the page is written: its line comes
// from the event loop once the file is whole.
TEST(SavePage, TheLineComesWhileTheLoopRuns)
{
  pexora::test::OffscreenViewer viewer;
  pexora::test::ConsoleCapture console;
  pexora::playEvents(viewer.scene.interactor, xKey + key("space", 32));
  const std::vector<std::string> answered = console.lines();
  ASSERT_EQ(answered, std::vector<std::string>{ "Stats:1" }) << "the key after x, answered first";

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (console.lines().size() < 2 && std::chrono::steady_clock::now() < deadline)
  {
    viewer.scene.interactor->ProcessEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  const std::vector<std::string> printed = console.lines();
  ASSERT_EQ(printed.size(), 2u);
  ASSERT_EQ(printed[1].rfind(savedPrefix, 0), 0u) << printed[1];
  std::ifstream in(printed[1].substr(savedPrefix.size()), std::ios::binary);
  const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(page.find("</html>"), std::string::npos) << "the whole page";
  EXPECT_FALSE(scriptText(page, "pexora-model").empty());
}
}
