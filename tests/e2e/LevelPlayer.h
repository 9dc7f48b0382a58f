// Playing a level from a script as a player would: the swap that does most for the goals still open, and a
// player that sends commands and reads the state answers of one running game.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameProcess.h"

namespace tilvane::testing {

using Json = nlohmann::json;
using Cell = std::pair<int, int>;

// The swap that does most for the goals still open: beads the level asks for, obstacles beside the line,
// carpet carried onto bare cells; lower lines first, for the cascades above them. An explosive swapped with a
// neighbour fires, two together fire as one: worth more than a plain line, and the way on when no line is left.
std::optional<std::pair<Cell, Cell>> ChooseMove(const Json& board);

class Player {
 public:
  explicit Player(const std::string& dataDir, const std::vector<std::string>& environment = {})
      : _game({"--headless", "--seed", "3", "--data-dir", dataDir, "--script", "-"}, 0, environment) {}
  ~Player() {
    _game.Send(R"({"cmd":"quit"})");
    _game.Finish();
  }
  // The state after the frames; null when the game ended or could not tell its state (that error is kept).
  Json StateAfter(int frames);
  void Send(const Json& command) {
    _game.Send(command.dump());
    ++_lines;
  }
  void Click(const std::string& path) { Send({{"cmd", "click"}, {"path", path}}); }
  const std::vector<Json>& Errors() const { return _errors; }

 private:
  GameSession _game;
  std::vector<Json> _errors;
  long _lines = 0;  // script lines sent, as the game numbers them in its errors
};

// The path of an active object whose path ends in `end`.
std::optional<std::string> ActivePathEndingIn(const Json& state, const std::string& end);

// From the first frames of play: swaps chosen by ChooseMove until the level ends, the moves left over spent,
// and the result shown. Returns the last state; the caller checks for a win.
Json PlayTheLevelOut(Player& player, Json state);

// Plays out the task script running now as a player would: taps each dialog line on, chooses and confirms the
// looks and names the script asks for (also where a tutorial lifts them), until the map is out of the task with
// `lastDone` recorded. Returns the last state (null when the game ended); taps refused while a line fades are
// not counted as errors.
Json PlayTheTaskScene(Player& player, int lastDone, int maxSteps = 200);

// Whether every error the player kept is a tap refused while a dialog line faded.
bool OnlyRefusedTaps(const std::vector<Json>& errors);

}  // namespace tilvane::testing
