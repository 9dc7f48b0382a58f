// Losing the first level through the game binary: a budget of one move spent away from the goals, the lose
// popup, giving up spends a life, and the retry's Play starts the level again on the board it first had.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "BoardScript.h"
#include "GameProcess.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

using Json = nlohmann::json;

class LosingTest : public ::testing::Test {
 protected:
  LosingTest() : game({"--headless", "--seed", "7", "--data-dir", data.Path().string(), "--script", "-"}) {}
  ~LosingTest() override {
    if (!ended) game.Send(R"({"cmd":"quit"})");
    game.Finish();
  }

  // The state after the frames; an error answer on the way fails the test. Null when the game ended.
  Json StateAfter(int frames) {
    game.Send(Json{{"cmd", "frames"}, {"n", frames}}.dump());
    game.Send(R"({"cmd":"state"})");
    for (;;) {
      const std::string line = game.ReadLine();
      if (line.empty()) {
        ended = true;
        return nullptr;
      }
      Json answer = Json::parse(line);
      if (!answer.contains("error")) return answer;
      ADD_FAILURE() << answer;
    }
  }
  void Send(const Json& command) { game.Send(command.dump()); }
  // The error a command is answered with; null when it was taken.
  Json Refusal(const Json& command) {
    Send(command);
    game.Send(R"({"cmd":"state"})");
    const Json first = Json::parse(game.ReadLine());
    if (!first.contains("error")) return nullptr;
    game.ReadLine();
    return first;
  }
  // Ten frames at a time until the level scene is in play.
  Json UntilInPlay() {
    Json state;
    for (int step = 0; step < 100; ++step) {
      state = StateAfter(10);
      if (state.is_null() || (!state["level"].is_null() && state["level"]["flowState"] == "Gameplay")) break;
    }
    return state;
  }

  // Through the map to the first level in play, then the one-move budget spent away from the goals, up to
  // the lose popup; the state then, with the first board and the lives on the map kept.
  Json LoseTheFirstLevel() {
    StateAfter(450);
    Send({{"cmd", "click"}, {"path", "SecondarySplash(Clone)/Buttons/PlayButton"}});
    lives = StateAfter(120)["balances"]["lives"];
    Send({{"cmd", "level"}});
    UntilInPlay();
    Json state = StateAfter(300);
    if (state.is_null() || state["level"]["flowState"] != "Gameplay") return state;
    firstBoard = state["board"];
    Send({{"cmd", "moves"}, {"n", 1}});
    const auto move = FindMove(firstBoard, true, "Blue");
    if (!move) return nullptr;
    Send({{"cmd", "swap"}, {"from", {move->first.first, move->first.second}}, {"to", {move->second.first, move->second.second}}});
    for (int step = 0; step < 30 && !state.is_null() && state["level"]["popupState"] != "LosePopup"; ++step)
      state = StateAfter(60);
    // The popup opens a moment after the flow reaches it.
    return state.is_null() ? state : StateAfter(60);
  }

  TempDir data;
  GameSession game;
  bool ended = false;
  Json firstBoard;
  int lives = 0;
};

TEST_F(LosingTest, OneMoveWithGoalsLeftLosesTheLevelAndGivingUpSpendsALife) {
  Json state = LoseTheFirstLevel();
  ASSERT_FALSE(state.is_null()) << "the game ended, or the first board had no line away from the blue beads";
  EXPECT_EQ(state["level"]["flowState"], "Lose") << state["level"];
  ASSERT_EQ(state["level"]["popupState"], "LosePopup") << state["level"];
  EXPECT_EQ(state["level"]["moves"], 0);
  EXPECT_EQ(state["balances"]["lives"], lives) << "the life goes only when the player gives up";
  const Json balances = state["balances"];
  // A budget is for a level in play only, and a whole number of moves.
  for (const Json& budget : {Json{{"cmd", "moves"}, {"n", 5}}, Json{{"cmd", "moves"}, {"n", 0}}, Json{{"cmd", "moves"}}})
    EXPECT_FALSE(Refusal(budget).is_null()) << budget;
  EXPECT_EQ(StateAfter(1)["level"]["moves"], 0);

  Send({{"cmd", "click"}, {"path", "CoreGameCanvas/LosePopup/Panel/GiveUpButton"}});
  state = StateAfter(60);
  EXPECT_EQ(state["level"]["popupState"], "PreRetryPopup") << state["level"];
  EXPECT_EQ(state["balances"]["lives"], lives - 1);
  EXPECT_EQ(state["balances"]["stars"], balances["stars"]);
  EXPECT_EQ(state["balances"]["coins"], balances["coins"]);
}

// The retry deals the level from the seed it was first dealt from.
TEST_F(LosingTest, TheRetrysPlayStartsTheLevelAgainOnTheBoardItFirstHad) {
  Json state = LoseTheFirstLevel();
  ASSERT_FALSE(state.is_null());
  ASSERT_EQ(state["level"]["popupState"], "LosePopup") << state["level"];
  Send({{"cmd", "click"}, {"path", "CoreGameCanvas/LosePopup/Panel/GiveUpButton"}});
  StateAfter(60);
  Send({{"cmd", "click"}, {"path", "LevelStatusPopup(Clone)/Panel/Content/PlayButton"}});
  UntilInPlay();
  state = StateAfter(300);
  ASSERT_FALSE(state.is_null()) << "the game ended on the retry";
  ASSERT_EQ(state["level"]["flowState"], "Gameplay") << state["level"];
  EXPECT_EQ(state["level"]["levelNumber"], 1);
  EXPECT_EQ(state["level"]["moves"], firstBoard["movesLeft"]) << "the retry has the level's own moves again";
  EXPECT_EQ(state["board"]["grid"], firstBoard["grid"]);
  EXPECT_EQ(state["board"]["hash"], firstBoard["hash"]);
  EXPECT_EQ(state["balances"]["lives"], lives - 1);
}

}  // namespace
}  // namespace tilvane::testing
