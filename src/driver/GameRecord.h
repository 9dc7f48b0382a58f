// A played game as a record: the level, the seed the game ran on and its moves in order, with the board hash
// after each move when it was recorded. Replaying the record on the same build gives the same hashes.
//
//   {"level": 1, "seed": 7, "moves": [{"from": [x, y], "to": [x, y], "hash": "0123456789abcdef"}, ...]}
//
// A swap the board sent back without spending a move is part of the game too (its frames pass, the board's
// waits count on): it is kept in order with "taken": false, and a replay expects the board to send it back.
//
// ReadGameRecord refuses a record with a missing or malformed field, naming it ("moves[3].to", counted from 1
// as players count moves). GameReplay walks a record against the running game's board state (the driver's
// "board" section): it refuses a board of another level, a move the board did not take and a hash that
// differs, each naming the move's number, and stops at the first refusal.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace tilvane::driver {

struct RecordedMove {
  std::array<std::int32_t, 2> from{};
  std::array<std::int32_t, 2> to{};
  // Empty when the move was recorded without one.
  std::string hash;
  // False for a swap the board sent back without spending a move.
  bool taken = true;
};

struct GameRecord {
  std::int32_t level = 0;
  std::uint64_t seed = 0;
  std::vector<RecordedMove> moves;
};

// The record, or why it cannot be read.
std::variant<GameRecord, std::string> ReadGameRecord(const nlohmann::json& record);
nlohmann::json ToJson(const GameRecord& record);
// The driver command that plays one move.
nlohmann::json SwapCommand(const RecordedMove& move);

class GameReplay {
 public:
  explicit GameReplay(GameRecord record) : _record(std::move(record)) {}

  // The board as the level opens; refuses another level's board.
  std::optional<std::string> Start(const nlohmann::json& board);
  bool Done() const { return _next >= _record.moves.size(); }
  // 1 for the first move.
  std::size_t NextMoveNumber() const { return _next + 1; }
  const RecordedMove& NextMove() const { return _record.moves.at(_next); }
  // The board once the next move has settled, and the driver's answer to its swap (null when taken). A move
  // the board did not spend (or spent, when it was recorded as sent back), or a hash other than the recorded one,
  // is refused.
  std::optional<std::string> Played(const nlohmann::json& swapAnswer, const nlohmann::json& board);
  // The hash after each move played so far.
  const std::vector<std::string>& Hashes() const { return _hashes; }

 private:
  std::optional<std::string> Refuse(const std::string& why);

  GameRecord _record;
  std::size_t _next = 0;
  std::int64_t _movesLeft = 0;
  std::vector<std::string> _hashes;
  bool _refused = false;
};

}  // namespace tilvane::driver
