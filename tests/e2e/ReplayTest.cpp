// Games recorded and replayed through the game binary: the same seed and moves give the same board hash after
// every move; a changed move, a record of another level and a move the board does not take are refused,
// naming the move.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "BoardScript.h"
#include "GameProcess.h"
#include "driver/GameRecord.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

using Json = nlohmann::json;
using driver::GameRecord;
using driver::GameReplay;
using driver::RecordedMove;

constexpr int kSettleFrames = 240;

// One game process on a fresh data folder, in its first level.
class Game {
 public:
  explicit Game(std::uint64_t seed)
      : _game({"--headless", "--seed", std::to_string(seed), "--data-dir", _data.Path().string(), "--script", "-"}) {}
  ~Game() {
    _game.Send(R"({"cmd":"quit"})");
    _game.Finish();
  }

  // The board once the level takes moves.
  Json EnterLevel() {
    StateAfter(450);
    _game.Send(R"({"cmd":"level"})");
    for (int step = 0; step < 80; ++step) {
      const Json state = StateAfter(10);
      // The beads land after the goal popup hands over to play.
      if (!state["level"].is_null() && state["level"]["flowState"] == "Gameplay") return StateAfter(300)["board"];
    }
    return nullptr;
  }
  // The swap's answer (null when taken) and the board once the move has settled.
  std::pair<Json, Json> Play(const RecordedMove& move) {
    _game.Send(driver::SwapCommand(move).dump());
    const Json first = StateAfter(kSettleFrames);
    if (!first.contains("error")) return {nullptr, first["board"]};
    return {first, Json::parse(_game.ReadLine())["board"]};
  }

 private:
  Json StateAfter(int frames) {
    _game.Send(Json{{"cmd", "frames"}, {"n", frames}}.dump());
    _game.Send(R"({"cmd":"state"})");
    const std::string line = _game.ReadLine();
    return line.empty() ? Json() : Json::parse(line);
  }

  TempDir _data;
  GameSession _game;
};

RecordedMove Move(std::pair<Cell, Cell> cells) {
  return {{cells.first.first, cells.first.second}, {cells.second.first, cells.second.second}, "", true};
}

// Plays `count` moves, each the first line the board offers, and records them with their hashes; the board
// before each move is kept too.
GameRecord Record(std::uint64_t seed, int count, std::vector<Json>* boards) {
  Game game(seed);
  GameRecord record{1, seed, {}};
  Json board = game.EnterLevel();
  EXPECT_FALSE(board.is_null()) << "the level did not start";
  for (int i = 0; i < count && !board.is_null(); ++i) {
    const auto moves = LineMoves(board);
    if (moves.empty()) {
      ADD_FAILURE() << "no line on the board before move " << i + 1 << ": " << board.dump().substr(0, 300);
      break;
    }
    if (boards) boards->push_back(board);
    RecordedMove move = Move(moves.front());
    auto [answer, after] = game.Play(move);
    if (!answer.is_null()) {
      ADD_FAILURE() << "move " << i + 1 << ": " << answer;
      break;
    }
    move.hash = after["hash"];
    record.moves.push_back(move);
    board = after;
  }
  return record;
}

// Replays the record in a new game: the refusal, or nothing when every move was taken with its hash.
std::optional<std::string> Replay(const GameRecord& record, std::vector<std::string>* hashes = nullptr) {
  Game game(record.seed);
  GameReplay replay(record);
  if (auto refused = replay.Start(game.EnterLevel())) return refused;
  while (!replay.Done()) {
    auto [answer, board] = game.Play(replay.NextMove());
    if (auto refused = replay.Played(answer, board)) return refused;
  }
  if (hashes) *hashes = replay.Hashes();
  return std::nullopt;
}

TEST(ReplayTest, ATwentyMoveGameReplaysToTheSameHashesAndAChangedMoveIsCaughtAtThatMove) {
  std::vector<Json> boards;
  const GameRecord record = Record(7, 20, &boards);
  ASSERT_EQ(record.moves.size(), 20u);
  // Every move changed the board.
  for (std::size_t i = 1; i < record.moves.size(); ++i) EXPECT_NE(record.moves[i].hash, record.moves[i - 1].hash);

  // The record goes through its text form, as a file would hold it.
  const auto read = driver::ReadGameRecord(Json::parse(driver::ToJson(record).dump()));
  ASSERT_TRUE(std::holds_alternative<GameRecord>(read)) << std::get<std::string>(read);
  std::vector<std::string> hashes;
  const auto replayed = Replay(std::get<GameRecord>(read), &hashes);
  ASSERT_FALSE(replayed) << *replayed;
  ASSERT_EQ(hashes.size(), 20u);

  // Move 10 played otherwise: moves 1 to 9 replay, and move 10 no longer gives its recorded hash.
  GameRecord changed = record;
  const auto other = LineMoves(boards[9]);
  ASSERT_GE(other.size(), 2u) << "one line only on the board before move 10";
  changed.moves[9].from = {other[1].first.first, other[1].first.second};
  changed.moves[9].to = {other[1].second.first, other[1].second.second};
  const auto refused = Replay(changed);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->rfind("move 10 ", 0), 0u) << *refused;
  EXPECT_NE(refused->find("hash"), std::string::npos) << *refused;
}

TEST(ReplayTest, ARecordOfAnotherLevelOrAMoveTheBoardDoesNotTakeIsRefusedNamingTheMove) {
  std::vector<Json> boards;
  const GameRecord played = Record(11, 3, &boards);
  ASSERT_EQ(played.moves.size(), 3u);

  GameRecord otherLevel = played;
  otherLevel.level = 2;
  const auto wrongLevel = Replay(otherLevel);
  ASSERT_TRUE(wrongLevel);
  EXPECT_NE(wrongLevel->find("level 2"), std::string::npos) << *wrongLevel;
  EXPECT_NE(wrongLevel->find("move 1 "), std::string::npos) << *wrongLevel;

  const auto noLine = FindMove(boards[2], false);
  ASSERT_TRUE(noLine) << "every swap makes a line on the board before move 3";
  struct Case {
    const char* name;
    RecordedMove third;
  };
  for (const Case& c : {Case{"cells apart", {{0, 0}, {2, 0}, ""}}, Case{"outside the board", {{0, 0}, {0, -1}, ""}},
                        Case{"no line made", Move(*noLine)}}) {
    GameRecord illegal = played;
    illegal.moves[2] = c.third;
    const auto refused = Replay(illegal);
    ASSERT_TRUE(refused) << c.name;
    EXPECT_EQ(refused->rfind("move 3 ", 0), 0u) << c.name << ": " << *refused;
    EXPECT_NE(refused->find("not legal"), std::string::npos) << c.name << ": " << *refused;
  }
}

// A swap the board sent back is kept in the record in its place: replayed, it must be sent back again, and a
// move the record says was taken must be taken. The record keeps the mark through its text form.
TEST(ReplayTest, ASentBackSwapReplaysOnlyWhenTheBoardSendsItBackAgain) {
  GameRecord record{1, 3, {{{1, 1}, {2, 1}, "", false}, {{1, 1}, {1, 2}, "", true}}};
  const auto read = driver::ReadGameRecord(Json::parse(driver::ToJson(record).dump()));
  ASSERT_TRUE(std::holds_alternative<GameRecord>(read)) << std::get<std::string>(read);
  ASSERT_FALSE(std::get<GameRecord>(read).moves[0].taken);
  EXPECT_TRUE(std::get<GameRecord>(read).moves[1].taken);
  const auto bad = driver::ReadGameRecord(Json::parse(R"({"level":1,"seed":3,"moves":[{"from":[1,1],"to":[2,1],"taken":1}]})"));
  ASSERT_TRUE(std::holds_alternative<std::string>(bad));
  EXPECT_EQ(std::get<std::string>(bad), "move 1: moves[1].taken is not true or false");

  const auto board = [](int movesLeft) { return Json{{"level", 1}, {"movesLeft", movesLeft}, {"hash", "00"}}; };
  struct Case {
    const char* name;
    int afterFirst, afterSecond;
    const char* refusal;  // its start, or null when the record replays
  };
  for (const Case& c : {Case{"sent back, then taken", 20, 19, nullptr},
                        Case{"the sent-back swap taken", 19, 18, "move 1 ([1,1] to [2,1]) was sent back"},
                        Case{"the second not taken", 20, 20, "move 2 ([1,1] to [1,2]) is not legal"}}) {
    GameReplay replay(record);
    ASSERT_FALSE(replay.Start(board(20))) << c.name;
    auto refused = replay.Played(nullptr, board(c.afterFirst));
    if (!refused) refused = replay.Played(nullptr, board(c.afterSecond));
    if (!c.refusal) {
      EXPECT_FALSE(refused) << c.name << ": " << *refused;
      EXPECT_TRUE(replay.Done()) << c.name;
    } else {
      ASSERT_TRUE(refused) << c.name;
      EXPECT_EQ(refused->rfind(c.refusal, 0), 0u) << c.name << ": " << *refused;
    }
  }
}

}  // namespace
}  // namespace tilvane::testing
