/*
 * Reads and writes the JSON form of a recorded game and checks a replay against it. ReadGameRecord
 * gives either a whole record or the text of the first problem. For a replay, Start compares the
 * level and notes the moves left; then each SwapCommand is played and its answer passed to Played
 * with the board that followed. The first mismatch ends the replay for good.
 */
#include "driver/GameRecord.h"

#include <limits>

namespace tilvane::driver {
namespace {

using Json = nlohmann::json;

// Large values are compared while still unsigned, because a cast first would wrap:
// 18446744073709551615 would become -1. This needs a max that is not negative. Fractions fail,
// even 12.0, and out may be written on failure, so use it only after true.
bool ReadWhole(const Json& value, std::int64_t min, std::int64_t max, std::int64_t& out) {
  if (!value.is_number_integer()) return false;
  if (value.is_number_unsigned()) {
    const auto u = value.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(max)) return false;
    out = static_cast<std::int64_t>(u);
  } else {
    out = value.get<std::int64_t>();
  }
  return out >= min && out <= max;
}

// Takes exactly two whole numbers from 0. On failure the cell may be half filled: [3,-1] stores 3
// and then returns false, so the caller must drop it.
bool ReadCell(const Json& move, const char* field, std::array<std::int32_t, 2>& cell) {
  const auto found = move.find(field);
  if (found == move.end() || !found->is_array() || found->size() != 2) return false;
  for (std::size_t i = 0; i < 2; ++i) {
    std::int64_t v = 0;
    if (!ReadWhole((*found)[i], 0, std::numeric_limits<std::int32_t>::max(), v)) return false;
    cell[i] = static_cast<std::int32_t>(v);
  }
  return true;
}

std::string Cell(const std::array<std::int32_t, 2>& c) {
  return "[" + std::to_string(c[0]) + "," + std::to_string(c[1]) + "]";
}

}  // namespace

std::variant<GameRecord, std::string> ReadGameRecord(const Json& json) {
  if (!json.is_object()) return std::string("a game record is a JSON object");
  GameRecord record;
  std::int64_t level = 0;
  const auto levelField = json.find("level");
  if (levelField == json.end() || !ReadWhole(*levelField, 1, std::numeric_limits<std::int32_t>::max(), level))
    return std::string("the record needs \"level\", a level number from 1");
  record.level = static_cast<std::int32_t>(level);
  const auto seed = json.find("seed");
  // The seed may use the full unsigned 64-bit range, which ReadWhole cannot return through its
  // signed result. Only a value stored as signed can be negative, so the sign is tested just for
  // those.
  if (seed == json.end() || !seed->is_number_integer() || (seed->is_number_integer() && !seed->is_number_unsigned() && seed->get<std::int64_t>() < 0))
    return std::string("the record needs \"seed\", a whole number from 0");
  record.seed = seed->get<std::uint64_t>();
  const auto moves = json.find("moves");
  if (moves == json.end() || !moves->is_array()) return std::string("the record needs \"moves\", a list");
  for (std::size_t i = 0; i < moves->size(); ++i) {
    const Json& entry = (*moves)[i];
    // Messages count moves from 1, so the entry at index 0 is called moves[1].
    const std::string name = "moves[" + std::to_string(i + 1) + "]";
    if (!entry.is_object()) return "move " + std::to_string(i + 1) + ": " + name + " is not an object";
    RecordedMove move;
    if (!ReadCell(entry, "from", move.from)) return "move " + std::to_string(i + 1) + ": " + name + ".from is not [x, y]";
    if (!ReadCell(entry, "to", move.to)) return "move " + std::to_string(i + 1) + ": " + name + ".to is not [x, y]";
    // A missing hash is accepted and leaves the member empty, which turns off the board comparison
    // for that move in Played.
    if (const auto hash = entry.find("hash"); hash != entry.end()) {
      if (!hash->is_string()) return "move " + std::to_string(i + 1) + ": " + name + ".hash is not text";
      move.hash = hash->get<std::string>();
    }
    if (const auto taken = entry.find("taken"); taken != entry.end()) {
      if (!taken->is_boolean()) return "move " + std::to_string(i + 1) + ": " + name + ".taken is not true or false";
      move.taken = taken->get<bool>();
    }
    record.moves.push_back(std::move(move));
  }
  return record;
}

// Optional fields are written only when they say something: a taken move without a hash becomes
// just {"from":[1,2],"to":[1,3]}.
Json ToJson(const GameRecord& record) {
  Json moves = Json::array();
  for (const RecordedMove& move : record.moves) {
    Json entry{{"from", move.from}, {"to", move.to}};
    if (!move.hash.empty()) entry["hash"] = move.hash;
    if (!move.taken) entry["taken"] = false;
    moves.push_back(std::move(entry));
  }
  return {{"level", record.level}, {"seed", record.seed}, {"moves", std::move(moves)}};
}

Json SwapCommand(const RecordedMove& move) { return {{"cmd", "swap"}, {"from", move.from}, {"to", move.to}}; }

// Moves _next past the last move, so nothing further is replayed; _refused tells this end from a
// record played through. Hashes gathered so far are kept.
std::optional<std::string> GameReplay::Refuse(const std::string& why) {
  _refused = true;
  _next = _record.moves.size();
  return why;
}

std::optional<std::string> GameReplay::Start(const Json& board) {
  if (!board.is_object() || !board.contains("level") || !board.contains("movesLeft"))
    return Refuse("no level is being played");
  if (board["level"] != _record.level) {
    return Refuse("the record is of level " + std::to_string(_record.level) + ", the game plays level " +
                  board["level"].dump() + "; move 1 is refused");
  }
  // The baseline for the first Played call, which judges a move by how this count changes.
  _movesLeft = board["movesLeft"].get<std::int64_t>();
  return std::nullopt;
}

std::optional<std::string> GameReplay::Played(const Json& swapAnswer, const Json& board) {
  if (Done()) return std::string("the record has no more moves");
  // The number and the move are read before any Refuse, which changes _next.
  const std::size_t number = NextMoveNumber();
  const RecordedMove& move = NextMove();
  const std::string which = "move " + std::to_string(number) + " (" + Cell(move.from) + " to " + Cell(move.to) + ")";
  // A null answer means the swap was accepted; anything else is reported as the reason it was not.
  if (!swapAnswer.is_null()) {
    const std::string error = swapAnswer.contains("error") ? swapAnswer["error"].get<std::string>() : swapAnswer.dump();
    return Refuse(which + " is not legal: " + error);
  }
  if (!board.is_object() || board["level"] != _record.level) return Refuse(which + ": the level ended before it");
  const std::int64_t left = board["movesLeft"].get<std::int64_t>();
  // A taken move must lower the count and one sent back must leave it equal. From 20, a taken move
  // passes with 19 and is refused with 20; a move sent back passes only with 20.
  if (move.taken && left >= _movesLeft) return Refuse(which + " is not legal: the board did not take it");
  if (!move.taken && left != _movesLeft) return Refuse(which + " was sent back when recorded, but the board took it");
  _movesLeft = left;
  const std::string hash = board["hash"].get<std::string>();
  if (!move.hash.empty() && hash != move.hash)
    return Refuse(which + " gave the board hash " + hash + ", the record has " + move.hash);
  // Stored even when the record has no hash for the move, so there is one hash for each accepted
  // move, including those sent back.
  _hashes.push_back(hash);
  ++_next;
  return std::nullopt;
}

}  // namespace tilvane::driver
