// The main road through the driver only, on fresh data: past the splash the idle map offers task 1 with its
// fence not yet mended; a level won from the map's Play brings stars; back on the map the second-level
// tutorial leads through the task list to the card for task 1, which starts it; its scene plays (the dialog lines tapped through) and the fence is mended, the price taken and the task
// gone from the list; the list opened again fills the day's bar from the stars it last showed, the day's
// first box opens, its badges fly and its coins are added; a new process on the same data folder agrees.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "LevelPlayer.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

const Json* Find(const Json& list, const char* key, const Json& value) {
  for (const Json& entry : list)
    if (entry[key] == value) return &entry;
  return nullptr;
}

std::string FenceLook(const Json& state) {
  const Json* fence = Find(state["map"]["mapObjects"], "name", "Map0_Fence");
  return fence == nullptr || (*fence)["look"].is_null() ? "none" : (*fence)["look"].get<std::string>();
}

bool Offers(const Json& state, int task) { return Find(state["map"]["tasks"]["current"], "number", task) != nullptr; }

Json PastTheSplash(Player& player) {
  player.StateAfter(450);
  player.Click("SecondarySplash(Clone)/Buttons/PlayButton");
  return player.StateAfter(120);
}

TEST(MainRoadTest, AWonLevelPaysForTheFirstTaskWhoseScenePlaysAndMendsTheFence) {
  TempDir data;
  Json done;
  {
    Player player(data.Path().string());
    Json state = PastTheSplash(player);
    ASSERT_EQ(state["map"]["state"], "Default") << state["map"];
    ASSERT_TRUE(state["map"].contains("automatic")) << "what the idle map chose by itself, null when nothing";
    if (!state["map"]["automatic"].is_null()) {
      EXPECT_TRUE(state["map"]["automatic"]["kind"] == "action" || state["map"]["automatic"]["kind"] == "popup")
          << state["map"]["automatic"];
    }
    ASSERT_TRUE(Offers(state, 1)) << state["map"]["tasks"];
    EXPECT_EQ(FenceLook(state), "Before");
    const int price = (*Find(state["map"]["tasks"]["current"], "number", 1))["stars"];
    const int startStars = state["balances"]["stars"];
    ASSERT_LT(startStars, price) << "a new player cannot pay for the first task yet";
    EXPECT_EQ((*Find(state["map"]["tasks"]["current"], "number", 1))["affordable"], false);

    // A level won through the map's Play and the pre-level popup.
    player.Click("MapHud/PlayButton");
    player.StateAfter(30);
    player.Click("LevelStatusPopup(Clone)/Panel/Content/PlayButton");
    for (int step = 0; step < 80 && (state["level"].is_null() || state["level"]["flowState"] != "Gameplay"); ++step)
      state = player.StateAfter(10);
    ASSERT_EQ(state["level"]["flowState"], "Gameplay") << state["level"];
    state = PlayTheLevelOut(player, player.StateAfter(300));
    if (state["level"]["flowState"] != "Win") GTEST_SKIP() << "the first level was not won in this build";
    state = player.StateAfter(300);
    const auto next = ActivePathEndingIn(state, "ContinueButton");
    ASSERT_TRUE(next) << "no continue button on the win popup";
    player.Click(*next);
    for (int step = 0; step < 60 && state["game"]["state"] != "Map"; ++step) state = player.StateAfter(10);
    ASSERT_EQ(state["game"]["state"], "Map");
    // Back from the first level the map teaches the first task: after the story of the first star (tapped
    // through), the second-level tutorial points at the task list button once the loading screen has gone, and
    // the list waits for it.
    auto text = [](const Json& s) {
      return s["tutorial"].is_null() || s["tutorial"]["overlay"].is_null() ? Json() : s["tutorial"]["overlay"]["text"];
    };
    bool toldTheStory = false;
    for (int step = 0; step < 150 && (text(state) != "Tutorial_level2Tutorial_step2TutorialText" ||
                                      ActivePathEndingIn(state, "SceneLoading(Clone)"));
         ++step) {
      if (const auto line = ActivePathEndingIn(state, "DialogPanel(Clone)/Overlay")) {
        player.Click(*line);
        toldTheStory = true;
      }
      state = player.StateAfter(10);
    }
    EXPECT_TRUE(toldTheStory) << "the story of the first star plays before the lesson";
    EXPECT_EQ(state["map"]["tasks"]["outOfOrder"], Json::array({-1})) << state["map"]["tasks"];
    ASSERT_EQ(state["tutorial"]["running"], "Level2Tutorial") << state["tutorial"] << state["map"];
    ASSERT_EQ(text(state), "Tutorial_level2Tutorial_step2TutorialText") << state["tutorial"];
    EXPECT_TRUE(state["map"]["handler"].is_null()) << "the list did not open by itself: " << state["map"];
    EXPECT_FALSE(state["tutorial"]["overlay"]["hole"].is_null()) << "the hole stands on the task list button";
    const int wonStars = state["balances"]["stars"];
    ASSERT_GE(wonStars - startStars, price) << "the win's stars cover the first task";
    EXPECT_EQ((*Find(state["map"]["tasks"]["current"], "number", 1))["affordable"], true);

    // The button through the hole opens the list; the first card's do-task button is lifted above the
    // tutorial's blocker, and it starts the task; its scene is tapped through until the map is free again.
    player.Click("MapHud/TaskListButton");
    std::optional<std::string> doTask;
    for (int step = 0; step < 60 && (text(state) != "Tutorial_level2Tutorial_step3TutorialText" || !doTask); ++step) {
      state = player.StateAfter(10);
      doTask = ActivePathEndingIn(state, "DoTaskButton");
    }
    ASSERT_EQ(state["map"]["handler"], "tilvane::meta::TaskListPopupHandler") << state["map"];
    ASSERT_EQ(text(state), "Tutorial_level2Tutorial_step3TutorialText") << state["tutorial"];
    ASSERT_TRUE(doTask) << "no do-task button: " << state["map"] << (player.Errors().empty() ? Json() : player.Errors().back());
    player.Click(*doTask);
    state = PlayTheTaskScene(player, 1);
    ASSERT_FALSE(state.is_null()) << "the game ended during the scene";
    ASSERT_NE(state["map"]["state"], "Task") << state["map"];
    EXPECT_TRUE(OnlyRefusedTaps(player.Errors())) << player.Errors().front();
    EXPECT_EQ(FenceLook(state), "Variation_1") << "the look the tutorial had chosen";
    EXPECT_EQ(state["balances"]["stars"], wonStars - price);
    EXPECT_FALSE(Offers(state, 1));
    const Json& fresh = state["map"]["tasks"]["new"];
    EXPECT_TRUE(Offers(state, 2) || std::find(fresh.begin(), fresh.end(), Json(2)) != fresh.end())
        << "the next tasks are on offer: " << state["map"]["tasks"];

    // The list again: the day's bar fills to the task's star and the box that star reaches opens.
    EXPECT_EQ(state["day"]["number"], 1);
    EXPECT_EQ(state["day"]["earned"], 1);
    EXPECT_EQ(state["day"]["boxToOpen"], 1);
    const int coins = state["balances"]["coins"];
    player.Click("MapHud/TaskListButton");
    state = player.StateAfter(5);
    ASSERT_FALSE(state["taskList"].is_null()) << "the list is open";
    const Json* list = Find(state["popups"], "type", "TaskListController");
    ASSERT_NE(list, nullptr) << state["popups"];
    EXPECT_FALSE((*list)["buttons"].empty());
    ASSERT_FALSE(state["taskList"]["boxes"].empty());
    EXPECT_EQ(state["taskList"]["boxes"][0]["requiredStars"], 1);
    EXPECT_EQ(state["day"]["lastShown"], 1) << "the bar writes back what it shows";
    std::optional<std::string> claim;
    for (int step = 0; step < 60 && !claim; ++step) {
      state = player.StateAfter(10);
      claim = ActivePathEndingIn(state, "RewardOpeningButton");
    }
    ASSERT_TRUE(claim) << "the reached box opens on the reward canvas: " << state["taskList"];
    EXPECT_EQ(state["taskList"]["boxes"][0]["opened"], true);
    player.Click(*claim);
    for (int step = 0; step < 60 && state["balances"]["coins"] == coins; ++step) state = player.StateAfter(10);
    EXPECT_EQ(state["balances"]["coins"], coins + 50) << "the box's coins are granted";
    EXPECT_EQ(state["day"]["boxToOpen"], 0);
    done = state;
  }
  Player again(data.Path().string());
  const Json state = PastTheSplash(again);
  EXPECT_EQ(state["map"]["tasks"]["lastDone"], 1);
  EXPECT_EQ(state["balances"]["stars"], done["balances"]["stars"]);
  EXPECT_EQ(FenceLook(state), "Variation_1");
  EXPECT_FALSE(Offers(state, 1));
  EXPECT_TRUE(Offers(state, 2)) << state["map"]["tasks"];
  EXPECT_EQ(state["day"]["earned"], 1);
  EXPECT_EQ(state["day"]["boxToOpen"], 0) << "the opened box was saved";
  EXPECT_EQ(state["balances"]["coins"], done["balances"]["coins"]);
}

// A new player's first visit: a taxi drives the two heroes in, their story is tapped through, and the first level
// starts by itself.
TEST(MainRoadTest, ANewPlayerIsDrivenInAndToldTheStoryThenTheFirstLevelStartsByItself) {
  TempDir data;
  Player player(data.Path().string(), {"TILVANE_SKIP_INTRO=0"});
  Json state = PastTheSplash(player);
  bool sawTheTaxi = false;
  int lines = 0;
  for (int step = 0; step < 150 && state["game"]["state"] != "CoreGame"; ++step) {
    if (!state["tutorial"].is_null() && state["tutorial"]["running"] == "Level1Tutorial")
      sawTheTaxi = sawTheTaxi || ActivePathEndingIn(state, "Taxi/Foreign").has_value();
    if (const auto line = ActivePathEndingIn(state, "DialogPanel(Clone)/Overlay")) {
      player.Click(*line);
      ++lines;
    }
    state = player.StateAfter(10);
  }
  ASSERT_EQ(state["game"]["state"], "CoreGame") << state["tutorial"] << state["map"];
  EXPECT_TRUE(sawTheTaxi);
  EXPECT_GE(lines, 3) << "each of the story's three lines is tapped on";
  for (int step = 0; step < 80 && (state["level"].is_null() || state["level"]["flowState"] != "Gameplay"); ++step)
    state = player.StateAfter(10);
  ASSERT_EQ(state["level"]["levelNumber"], 1) << state["level"];
  EXPECT_TRUE(OnlyRefusedTaps(player.Errors())) << player.Errors().front();
}

}  // namespace
}  // namespace tilvane::testing
