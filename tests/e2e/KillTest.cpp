// The game killed with SIGKILL at twenty moments of a scripted session that plays level after level (moves
// made as lines on the board, a won level continued to the map, a lost one given up): after each kill the game
// starts on the same data folder, its store passes its check, saving is on, and the saved level and stars never
// go back past what the map last showed.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "BoardScript.h"
#include "GameProcess.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

using Json = nlohmann::json;

class Session {
 public:
  explicit Session(const std::string& dataDir) : _game({"--headless", "--seed", "5", "--data-dir", dataDir, "--script", "-"}) {}

  // The state after the frames; null when the game answered with an error or ended.
  Json StateAfter(int frames) {
    _game.Send(Json{{"cmd", "frames"}, {"n", frames}}.dump());
    _game.Send(R"({"cmd":"state"})");
    for (;;) {
      const std::string line = _game.ReadLine();
      if (line.empty()) return nullptr;
      Json answer = Json::parse(line);
      if (!answer.contains("error")) return answer;
    }
  }
  void Send(const Json& command) { _game.Send(command.dump()); }
  void Click(const std::string& path) { Send({{"cmd", "click"}, {"path", path}}); }
  // Frames asked for, and the kill while they run.
  ProcessResult KillDuring(int frames, std::chrono::microseconds after) {
    Send({{"cmd", "frames"}, {"n", frames}});
    std::this_thread::sleep_for(after);
    return _game.Kill();
  }
  ProcessResult Quit() {
    Send(R"({"cmd":"quit"})"_json);
    return _game.Finish();
  }

 private:
  GameSession _game;
};

bool ActiveEndingIn(const Json& state, const std::string& end, std::string& path) {
  for (const Json& object : state["objects"]) {
    const std::string p = object["path"];
    if (object["active"] == true && p.size() >= end.size() && p.compare(p.size() - end.size(), end.size(), end) == 0) {
      path = p;
      return true;
    }
  }
  return false;
}

// One step of play from the state: a move on a board in play, the way on from a popup, or the next level from
// the map. `tries` turns the move choice when the board did not take the last one.
void Step(Session& session, const Json& state, int& tries) {
  std::string path;
  if (state["game"]["state"] == "Map") {
    session.Send({{"cmd", "level"}});
    return;
  }
  if (state["level"].is_null()) return;
  const std::string popup = state["level"]["popupState"];
  if (popup == "LosePopup") return session.Click("CoreGameCanvas/LosePopup/Panel/GiveUpButton");
  if (popup == "PreRetryPopup" && ActiveEndingIn(state, "LevelStatusPopup(Clone)/Panel/CloseButton", path))
    return session.Click(path);
  if (popup == "WinPopup" && ActiveEndingIn(state, "ContinueButton", path)) return session.Click(path);
  if (state["level"]["flowState"] != "Gameplay" || popup != "Board" || state["board"].is_null()) return;
  const auto moves = LineMoves(state["board"]);
  if (moves.empty()) return;
  const auto& move = moves[static_cast<std::size_t>(tries++) % moves.size()];
  session.Send({{"cmd", "swap"}, {"from", {move.first.first, move.first.second}}, {"to", {move.second.first, move.second.second}}});
}

TEST(KillTest, TheSavedProgressOutlivesTwentyKillsDuringPlay) {
  TempDir data;
  std::mt19937 random(21);
  int levelFloor = 1, starsFloor = 0, highestLevel = 1;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(4);
  for (int kill = 0; kill < 20; ++kill) {
    SCOPED_TRACE("restart after kill " + std::to_string(kill));
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the session ran out of its time";
    Session session(data.Path().string());
    Json state = session.StateAfter(450);
    ASSERT_FALSE(state.is_null()) << "the game did not start on the folder";
    EXPECT_EQ(state["saving"]["on"], true) << state["saving"];
    session.Click("SecondarySplash(Clone)/Buttons/PlayButton");
    state = session.StateAfter(120);
    ASSERT_FALSE(state.is_null());
    const int level = state["progress"]["level"], stars = state["balances"]["stars"];
    EXPECT_GE(level, levelFloor) << "the saved level went back";
    EXPECT_GE(stars, starsFloor) << "the saved stars went back";

    // Play on for a random stretch, then kill in the middle of a run of frames.
    const int steps = std::uniform_int_distribution<int>(1, 40)(random);
    int tries = 0;
    for (int step = 0; step < steps && !state.is_null(); ++step) {
      if (state["game"]["state"] == "Map" && !state["progress"].is_null()) {
        levelFloor = std::max(levelFloor, state["progress"]["level"].get<int>());
        starsFloor = std::max(starsFloor, state["balances"]["stars"].get<int>());
        highestLevel = std::max(highestLevel, levelFloor);
      }
      Step(session, state, tries);
      state = session.StateAfter(std::uniform_int_distribution<int>(30, 240)(random));
    }
    const int frames = std::uniform_int_distribution<int>(1, 120)(random);
    const ProcessResult killed = session.KillDuring(frames, std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(random)));
    EXPECT_EQ(killed.err.find("failed its check"), std::string::npos) << killed.err;
  }
  Session last(data.Path().string());
  Json state = last.StateAfter(450);
  ASSERT_FALSE(state.is_null());
  last.Click("SecondarySplash(Clone)/Buttons/PlayButton");
  state = last.StateAfter(120);
  EXPECT_GE(state["progress"]["level"].get<int>(), levelFloor);
  EXPECT_GE(state["balances"]["stars"].get<int>(), starsFloor);
  const ProcessResult ended = last.Quit();
  EXPECT_EQ(ended.exitCode, 0) << ended.err;
  EXPECT_EQ(ended.err.find("failed its check"), std::string::npos) << ended.err;
  for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
    EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
  std::cerr << "the session reached level " << highestLevel << " with " << starsFloor << " stars\n";
}

}  // namespace
}  // namespace tilvane::testing
