#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "GameProcess.h"
#include "LevelPlayer.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

// Past the splash, two story tasks played by number, their scenes tapped through: each part is recorded,
// and the task list opens after each with the next tasks on offer.
TEST(MapTasksTest, StoryTasksPlayedByNumberAreRecordedAndTheTaskListOpensAfterEach) {
  TempDir data;
  Player player(data.Path().string());
  player.StateAfter(450);
  player.Click("SecondarySplash(Clone)/Buttons/PlayButton");
  const Json before = player.StateAfter(120)["map"]["tasks"];
  EXPECT_EQ(before["lastDone"], -3);
  ASSERT_FALSE(before["current"].empty());
  EXPECT_EQ(before["current"][0]["number"], 1);
  EXPECT_EQ(before["current"][0]["stars"], 1);

  player.Send({{"cmd", "task"}, {"number", 1}});
  ASSERT_EQ(PlayTheTaskScene(player, 1)["map"]["tasks"]["lastDone"], 1);
  player.Send({{"cmd", "task"}, {"number", 2}});
  ASSERT_EQ(PlayTheTaskScene(player, 2)["map"]["tasks"]["lastDone"], 2);
  const Json after = player.StateAfter(60)["map"];
  EXPECT_TRUE(OnlyRefusedTaps(player.Errors())) << player.Errors().front();
  EXPECT_EQ(after["state"], "Popup");
  EXPECT_NE(after["handler"].get<std::string>().find("TaskListPopupHandler"), std::string::npos) << after["handler"];
  // The list showed task 3 when it became available, so it is listed among the current tasks now.
  ASSERT_EQ(after["tasks"]["current"].size(), 1u) << after["tasks"];
  EXPECT_EQ(after["tasks"]["current"][0]["number"], 3);
  EXPECT_TRUE(after["tasks"]["new"].empty());

  // The looks follow the recorded tasks: the fence and the sofa on their first variations, the fountain not
  // there yet.
  std::map<std::string, Json> looks;
  for (const auto& object : after["mapObjects"]) looks[object["name"]] = object;
  EXPECT_EQ(looks["Map0_Fence"]["look"], "Variation_1");
  EXPECT_EQ(looks["Map0_Sofa"]["look"], "Variation_1");
  EXPECT_EQ(looks["Map0_Sofa"]["colliders"], true);
  EXPECT_EQ(looks["Map0_Bench"]["look"], "Before");
  EXPECT_TRUE(looks["Map0_Fountain"]["look"].is_null());
}

// A number past any task's is refused as it was written, never cut to another task's.
TEST(MapTasksTest, ATaskNumberPastEveryTaskIsRefusedAsWritten) {
  TempDir data;
  Player player(data.Path().string());
  player.StateAfter(450);
  player.Click("SecondarySplash(Clone)/Buttons/PlayButton");
  player.StateAfter(120);
  player.Send({{"cmd", "task"}, {"number", 9223372036854775807LL}});
  const Json state = player.StateAfter(30);
  ASSERT_EQ(player.Errors().size(), 1u);
  EXPECT_EQ(player.Errors().front()["error"], "there is no task 9223372036854775807") << player.Errors().front();
  EXPECT_EQ(state["map"]["tasks"]["lastDone"], -3) << "no task was started";
}

// Every story scene plays to its end headless: the whole story in order, each task started by number and
// its scene tapped through, records every task and leaves each renovated object in a renovated look.
TEST(MapTasksTest, EveryStorySceneOfTheFirstMapPlaysToItsEnd) {
  TempDir data;
  Player player(data.Path().string());
  player.StateAfter(450);
  player.Click("SecondarySplash(Clone)/Buttons/PlayButton");
  player.StateAfter(120);
  Json state;
  // Task 4 has two parts: its first play records its first part only.
  for (const auto& [task, lastDone] : std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 3}, {4, 3}, {4, 4}, {5, 5},
                                                                       {6, 6}, {7, 7}, {8, 8}, {9, 9}}) {
    SCOPED_TRACE("task " + std::to_string(task));
    player.Send({{"cmd", "task"}, {"number", task}});
    if (task == 4 && lastDone == 3) {
      for (int step = 0; step < 200 && (state = player.StateAfter(15))["map"]["tasks"]["incomplete"].empty(); ++step)
        for (const char* tap : {"DialogPanel(Clone)/Overlay", "ObjectVariationsPopup(Clone)/ConfirmButton"})
          if (const auto path = ActivePathEndingIn(state, tap)) player.Click(*path);
      ASSERT_EQ(state["map"]["tasks"]["incomplete"], Json::array({4}));
      state = PlayTheTaskScene(player, lastDone, 100);
    } else {
      state = PlayTheTaskScene(player, lastDone);
    }
    ASSERT_FALSE(state.is_null()) << "the game ended during the scene";
    ASSERT_NE(state["map"]["state"], "Task") << "the scene stalled: " << state["map"]["tasks"];
    ASSERT_EQ(state["map"]["tasks"]["lastDone"], lastDone);
  }
  EXPECT_TRUE(OnlyRefusedTaps(player.Errors())) << player.Errors().front();
  for (const Json& object : state["map"]["mapObjects"]) {
    const std::string name = object["name"];
    if (name.rfind("Map0_", 0) != 0) continue;
    EXPECT_NE(object["look"], "Before") << name << " is still as it was";
  }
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
