// A game of a team player on a shared tilvane-server, driven by its script over standard input and output,
// for the whole-game tests of several team members.
#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "GameProcess.h"
#include "LevelPlayer.h"
#include "ServerProcess.h"
#include "support/TempDir.h"

namespace tilvane::testing {

using Json = nlohmann::json;

constexpr const char* kPanel = "TeamPanel(Clone)/Panel/";

class TeamGame {
 public:
  TeamGame(const TempDir& data, const ServerProcess& server)
      : game(Start(data, server)) {}
  // The same player's game again, on its data folder.
  void Restart(const TempDir& data, const ServerProcess& server) {
    Quit();
    game = Start(data, server);
  }

  void Send(const Json& command) { game->Send(command.dump()); }
  Json State(int frames = 6) {
    Send({{"cmd", "frames"}, {"n", frames}});
    Send({{"cmd", "state"}});
    while (true) {
      Json line = Json::parse(game->ReadLine(), nullptr, false);
      if (line.is_discarded()) return nullptr;
      if (!line.contains("error")) return line;
      errors.push_back(line);
    }
  }
  // Runs the game a few frames at a time (real time passes for the network) until `ready` holds of its state:
  // that state, or null once `wait` has passed.
  Json When(const std::function<bool(const Json&)>& ready, std::chrono::seconds wait = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < deadline) {
      Json state = State();
      if (state.is_null()) return nullptr;
      last = state;
      if (ready(state)) return state;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return nullptr;
  }
  // Presses the object once no loading screen covers the game.
  void Click(const std::string& path, int framesBefore = 40) {
    State(framesBefore);
    When([](const Json& s) { return !s["loading"].is_object() || s["loading"]["shown"] != true; });
    Send({{"cmd", "click"}, {"path", path}});
  }
  // Signed in, past the map's splash, at `level` (one that has teams), with the team panel open.
  bool OpenTeamPanel(int level = 60) {
    if (When([](const Json& s) { return s["server"].is_object() && !s["server"]["userId"].get<std::string>().empty(); })
            .is_null())
      return false;
    Click("SecondarySplash(Clone)/Buttons/PlayButton", 300);
    State(300);
    Send({{"cmd", "luckyWheel"}, {"mainLevel", level}});
    State(60);
    Send({{"cmd", "teamPanel"}, {"post", "Chat"}});
    return !When([](const Json& s) { return s["team"].is_object() && s["team"]["shownTab"] == "Join"; }).is_null();
  }
  // The chat page, once its first page has been read.
  Json ChatReady() {
    return When([](const Json& s) {
      return s["team"]["inTeam"] == true && s["team"]["shownTab"] == "Chat" && s["teamChat"]["open"] == true &&
             s["teamChat"]["online"] != "";
    });
  }
  void Write(const std::string& text) {
    Click(std::string(kPanel) + "PostJoin/ChatPage/Page/WriteMessageButton", 10);
    Send({{"cmd", "keyboard"}, {"text", text}});
  }
  static std::vector<Json> RowsWith(const Json& state, const char* key, const Json& value) {
    std::vector<Json> rows;
    for (const Json& row : state["teamChat"]["rows"])
      if (row.contains(key) && row[key] == value) rows.push_back(row);
    return rows;
  }
  // The first row whose `key` is `value`; null when there is none.
  static Json Row(const Json& state, const char* key, const Json& value) {
    const auto rows = RowsWith(state, key, value);
    return rows.empty() ? Json() : rows[0];
  }
  // Enters the player's next level from the map, plays it out with moves to spare and goes back to the map:
  // whether it was won.
  bool WinNextLevel() {
    Send({{"cmd", "key"}, {"key", "back"}});
    State(60);
    Send({{"cmd", "level"}});
    Json state = When([](const Json& s) { return s["level"].is_object() && s["level"]["flowState"] == "Gameplay"; });
    if (state.is_null()) return false;
    Send({{"cmd", "moves"}, {"n", 999}});
    state = State(60);
    for (int step = 0; step < 400 && !state.is_null() && state["level"]["flowState"] == "Gameplay"; ++step) {
      const auto move = ChooseMove(state["board"]);
      if (!move) break;
      Send({{"cmd", "swap"}, {"from", {move->first.first, move->first.second}},
            {"to", {move->second.first, move->second.second}}});
      state = State(240);
    }
    for (int step = 0; step < 80 && !state.is_null() && state["level"]["flowState"] == "Gameplay"; ++step)
      state = State(60);
    if (state.is_null() || state["level"]["flowState"] != "Win") return false;
    state = When([](const Json& s) { return ActivePathEndingIn(s, "ContinueButton").has_value(); });
    if (state.is_null()) return false;
    // The win popup's button takes presses once its counts have run up.
    const std::string button = *ActivePathEndingIn(state, "ContinueButton");
    for (int tries = 0; tries < 40 && state["game"]["state"] != "Map"; ++tries) {
      if (ActivePathEndingIn(state, "ContinueButton") == button) Click(button, 60);
      state = State(60);
      if (state.is_null()) return false;
    }
    state = TapThroughDialogs();
    if (state.is_null()) return false;
    std::erase_if(errors, [&button](const Json& e) {
      const std::string error = e["error"];
      return error.find(button) != std::string::npos || error.find("DialogPanel") != std::string::npos;
    });
    return state["game"]["state"] == "Map";
  }
  // Taps through the story lines the map shows (after a win, or when a popup over it closes): the state after.
  Json TapThroughDialogs() {
    Json state = State(60);
    for (int taps = 0; taps < 60 && !state.is_null(); ++taps) {
      const auto line = ActivePathEndingIn(state, "DialogPanel(Clone)/Overlay");
      if (!line) break;
      Send({{"cmd", "click"}, {"path", *line}});
      state = State(20);
    }
    return state;
  }
  // The text of the active object whose path ends in `end` and holds `within`; null when none shows.
  static Json TextOf(const Json& state, const std::string& within, const std::string& end) {
    for (const Json& object : state["objects"]) {
      const std::string path = object["path"];
      if (object["active"] == true && path.find(within) != std::string::npos && path.size() >= end.size() &&
          path.compare(path.size() - end.size(), end.size(), end) == 0 && object.contains("text"))
        return object["text"];
    }
    return nullptr;
  }
  void Quit() {
    Send({{"cmd", "quit"}});
    EXPECT_EQ(game->Finish().exitCode, 0);
  }

  static std::unique_ptr<GameSession> Start(const TempDir& data, const ServerProcess& server) {
    return std::make_unique<GameSession>(std::vector<std::string>{
        "--headless", "--seed", "1", "--data-dir", data.Path().string(), "--script", "-", "--server", server.Url()});
  }

  std::unique_ptr<GameSession> game;
  Json last;  // the state the last wait ended on
  std::vector<Json> errors;
};

}  // namespace tilvane::testing
