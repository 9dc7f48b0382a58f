#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <string>

#include "GameProcess.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

// Past the splash, two story tasks played by number: each part ends at once and is recorded, and the task
// list opens after each with the next tasks on offer.
const std::string kScript =
    "{\"cmd\":\"frames\",\"n\":450}\n"
    "{\"cmd\":\"click\",\"path\":\"SecondarySplash(Clone)/Buttons/PlayButton\"}\n"
    "{\"cmd\":\"frames\",\"n\":120}\n"
    "{\"cmd\":\"state\"}\n"
    "{\"cmd\":\"task\",\"number\":1}\n"
    "{\"cmd\":\"frames\",\"n\":5}\n"
    "{\"cmd\":\"task\",\"number\":2}\n"
    "{\"cmd\":\"frames\",\"n\":60}\n"
    "{\"cmd\":\"state\"}\n"
    "{\"cmd\":\"quit\"}\n";

TEST(MapTasksTest, StoryTasksPlayedByNumberAreRecordedAndTheTaskListOpensAfterEach) {
  TempDir data;
  const ProcessResult result = RunGame({"--headless", "--data-dir", data.Path().string(), "--script", "-"}, kScript);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const auto lines = result.Lines();
  ASSERT_EQ(lines.size(), 2u) << result.out << result.err;
  const auto before = nlohmann::json::parse(lines[0])["map"]["tasks"];
  EXPECT_EQ(before["lastDone"], -3);
  ASSERT_FALSE(before["current"].empty());
  EXPECT_EQ(before["current"][0]["number"], 1);
  EXPECT_EQ(before["current"][0]["stars"], 1);

  const auto after = nlohmann::json::parse(lines[1])["map"];
  EXPECT_EQ(after["state"], "Popup");
  EXPECT_NE(after["handler"].get<std::string>().find("TaskListPopupHandler"), std::string::npos) << after["handler"];
  EXPECT_EQ(after["tasks"]["lastDone"], 2);
  // The list showed task 3 when it became available, so it is listed among the current tasks now.
  ASSERT_EQ(after["tasks"]["current"].size(), 1u) << after["tasks"];
  EXPECT_EQ(after["tasks"]["current"][0]["number"], 3);
  EXPECT_TRUE(after["tasks"]["new"].empty());

  // The looks follow the recorded tasks: the fence renovated, the sofa on its first variation, the
  // fountain not there yet.
  std::map<std::string, nlohmann::json> looks;
  for (const auto& object : after["mapObjects"]) looks[object["name"]] = object;
  EXPECT_EQ(looks["Map0_Fence"]["look"], "After");
  EXPECT_EQ(looks["Map0_Sofa"]["look"], "Variation_1");
  EXPECT_EQ(looks["Map0_Sofa"]["colliders"], true);
  EXPECT_EQ(looks["Map0_Bench"]["look"], "Before");
  EXPECT_TRUE(looks["Map0_Fountain"]["look"].is_null());
}

// Past the splash on fresh data the map shows map 0 with its characters planted on a scene that fits a new
// player, and the camera free for the player's gestures.
TEST(MapTasksTest, TheFirstMapShowsItsCharactersAndAFreeCamera) {
  TempDir data;
  const std::string script =
      "{\"cmd\":\"frames\",\"n\":450}\n"
      "{\"cmd\":\"click\",\"path\":\"SecondarySplash(Clone)/Buttons/PlayButton\"}\n"
      "{\"cmd\":\"frames\",\"n\":120}\n"
      "{\"cmd\":\"state\"}\n"
      "{\"cmd\":\"quit\"}\n";
  const ProcessResult result = RunGame({"--headless", "--data-dir", data.Path().string(), "--script", "-"}, script);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const auto lines = result.Lines();
  ASSERT_EQ(lines.size(), 1u) << result.out << result.err;
  const auto state = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(state["map"]["activeMapIndex"], 0);
  ASSERT_TRUE(state["camera"].is_object());
  EXPECT_EQ(state["camera"]["lock"], false);
  EXPECT_GT(state["camera"]["zoom"].get<float>(), 0.0f);

  const auto& characters = state["characters"];
  ASSERT_FALSE(characters.empty());
  int onTheMap = 0;
  for (const auto& character : characters) {
    EXPECT_NE(character["type"], 1016) << "the game ships the foreign edition: the domestic chef is never made";
    if (character["position"]["x"].get<float>() > -100.0f) ++onTheMap;  // the others wait off the map
  }
  EXPECT_GE(onTheMap, 2) << "at least one scene of the first map is filled";
  EXPECT_TRUE(std::any_of(characters.begin(), characters.end(), [](const auto& c) { return c["type"] == 1017; }))
      << "the foreign chef stands in for him";
}

}  // namespace
}  // namespace tilvane::testing
