// A level played through the game binary: the level command (taken under the map's splash too), the goal
// popup, then moves dragged on the level's board until they run out.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "BoardScript.h"
#include "GameProcess.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

using Json = nlohmann::json;

class LevelSceneTest : public ::testing::Test {
 protected:
  LevelSceneTest() : game({"--headless", "--seed", "7", "--data-dir", data.Path().string(), "--script", "-"}) {}

  Json StateAfter(int frames) {
    game.Send(Json{{"cmd", "frames"}, {"n", frames}}.dump());
    game.Send(R"({"cmd":"state"})");
    const std::string line = game.ReadLine();
    return line.empty() ? Json() : Json::parse(line);
  }
  // The answer to one command that answers only when it fails: null when it was taken.
  Json Command(const Json& command) {
    game.Send(command.dump());
    game.Send(R"({"cmd":"state"})");
    const Json first = Json::parse(game.ReadLine());
    if (!first.contains("error")) return nullptr;
    game.ReadLine();
    return first;
  }
  // Through the start-up screen to the map, past its splash.
  void ReachTheMap() {
    StateAfter(450);
    ASSERT_TRUE(Command({{"cmd", "click"}, {"path", "SecondarySplash(Clone)/Buttons/PlayButton"}}).is_null());
    StateAfter(120);
  }
  // The first state answer, ten frames apart, that is inside the level scene.
  Json EnterTheLevel() {
    Json state;
    for (int step = 0; step < 60 && (state.is_null() || state["level"].is_null()); ++step) state = StateAfter(10);
    return state;
  }
  void Drag(const Json& board, std::pair<Cell, Cell> move) {
    std::istringstream script(DragScript(board, move));
    for (std::string line; std::getline(script, line);) game.Send(line);
  }

  TempDir data;
  GameSession game;
};

TEST_F(LevelSceneTest, TheLevelCommandEntersEvenUnderTheMapsSplashAndItsGoalPopupHandsOverToPlay) {
  StateAfter(450);  // the map's splash is up
  const Json underTheSplash = Command({{"cmd", "level"}});
  ASSERT_TRUE(underTheSplash.is_null()) << underTheSplash;

  // The goal popup is up for its show time; the board does not take moves yet.
  const Json opening = EnterTheLevel();
  ASSERT_FALSE(opening["level"].is_null()) << opening.dump();
  EXPECT_EQ(opening["level"]["flowState"], "WaitForStart");
  EXPECT_EQ(opening["level"]["popupState"], "LevelTarget");
  EXPECT_NE(Command({{"cmd", "level"}}), nullptr) << "a second level command while one is played";
  EXPECT_NE(Command({{"cmd", "click"}, {"path", "SecondarySplash(Clone)/Buttons/PlayButton"}}), nullptr)
      << "the splash went with the map";

  const Json playing = StateAfter(300);
  const Json& level = playing["level"];
  EXPECT_EQ(level["flowState"], "Gameplay");
  EXPECT_EQ(level["popupState"], "Board");
  EXPECT_EQ(level["levelNumber"], 1);
  EXPECT_EQ(level["moves"], 22);
  ASSERT_EQ(level["goals"].size(), 3u) << level;
  EXPECT_EQ(level["goals"][0], (Json{{"goal", "Box"}, {"remaining", 7}}));
  EXPECT_EQ(level["goals"][1], (Json{{"goal", "Carpet"}, {"remaining", 8}}));
  // The first board opens at rest: no match of its own has taken blue beads before the player moves.
  EXPECT_EQ(level["goals"][2], (Json{{"goal", "BlueBead"}, {"remaining", 20}}));
  EXPECT_EQ(playing["board"]["cells"].size(), 81u);
  game.Send(R"({"cmd":"quit"})");
  EXPECT_EQ(game.Finish().exitCode, 0);
}

// Moves are spent away from the blue beads the level asks for while the board allows, so the moves run out
// with goals left; giving up costs a life and offers the level again, and closing that offer goes home.
TEST_F(LevelSceneTest, PlayingEveryMoveWithGoalsLeftLosesTheLevelAndItsPopupsLeadBackToTheMap) {
  ReachTheMap();
  ASSERT_TRUE(Command({{"cmd", "level"}}).is_null());
  EnterTheLevel();
  Json state = StateAfter(300);
  ASSERT_EQ(state["level"]["flowState"], "Gameplay") << state["level"];
  int moves = state["level"]["moves"];
  for (int attempt = 0; moves > 0 && attempt < 60; ++attempt) {
    auto move = FindMove(state["board"], true, "Blue");
    if (!move) move = FindMove(state["board"], true);
    ASSERT_TRUE(move) << "no line to make with " << moves << " moves left, attempt " << attempt << state["board"].dump().substr(0, 600);
    Drag(state["board"], *move);
    state = StateAfter(240);
    ASSERT_FALSE(state["level"].is_null()) << "the level ended early";
    const int left = state["level"]["moves"];
    EXPECT_LE(left, moves);
    moves = left;
  }
  ASSERT_EQ(moves, 0) << "the moves were not all spent";
  state = StateAfter(240);
  EXPECT_EQ(state["level"]["flowState"], "Lose") << state["level"];
  EXPECT_EQ(state["level"]["popupState"], "LosePopup") << state["level"];
  const int lives = state["balances"]["lives"];

  ASSERT_TRUE(Command({{"cmd", "click"}, {"path", "CoreGameCanvas/LosePopup/Panel/GiveUpButton"}}).is_null());
  state = StateAfter(60);
  ASSERT_EQ(state["level"]["popupState"], "PreRetryPopup") << state["level"];
  EXPECT_EQ(state["balances"]["lives"], lives - 1);
  ASSERT_FALSE(state["popups"].empty());
  EXPECT_EQ(state["popups"].back()["type"], "PreLevelPopupController") << state["popups"];

  ASSERT_TRUE(Command({{"cmd", "click"}, {"path", "LevelStatusPopup(Clone)/Panel/CloseButton"}}).is_null());
  for (int step = 0; step < 30 && state["scene"] != "MainWorld"; ++step) state = StateAfter(10);
  EXPECT_EQ(state["scene"], "MainWorld");
  EXPECT_EQ(state["game"]["state"], "Map");
  EXPECT_TRUE(state["level"].is_null());
  game.Send(R"({"cmd":"quit"})");
  EXPECT_EQ(game.Finish().exitCode, 0);
}

}  // namespace
}  // namespace tilvane::testing
