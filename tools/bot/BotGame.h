// One level played headless by the bot: the level's board scope without views (every presentation completes at
// once), its refills and its choices among equal moves seeded, each move chosen by ChooseMove and sent as the board's touch handling sends a
// swap, until the level asks for its result. A game can be recorded, and a record replayed, move by move with
// the board hash after each.
//
// Errors: a level that cannot be read throws its load error from the constructor. Needs the engine BotEngine
// makes. Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "board/model/data/Event.h"
#include "driver/GameRecord.h"
#include "level_scene/composition/LevelScope.h"
#include "platform/core/Random.h"

namespace tilvane::board {
class BoardOperationsValidator;
class CommandFactory;
class HintPatternFinder;
class IInputCommandReceiver;
class LevelData;
class LevelEndingData;
class SessionInputData;
class SessionStabilityData;
class SlotContainer;
class TargetTracker;
}  // namespace tilvane::board
namespace tilvane::bot {

// An engine on a manual clock with a null renderer, an empty data folder and player settings kept in memory
// (a bot keeps nothing past its game), for the bot's games. The data folder is the process's own, emptied for
// each game and removed when the process ends.
class BotEngine {
 public:
  explicit BotEngine(std::uint64_t seed);
  ~BotEngine();
  // Removes the process's data folder now: for a process that ends without its static objects' destructors.
  static void LetGoOfDataFolder();
  void Frame();
  std::int64_t Frames() const { return _frames; }

 private:
  struct Parts;
  std::unique_ptr<Parts> _parts;
  std::int64_t _frames = 0;
};

struct Cells {
  std::int32_t fromX, fromY, toX, toY;
};

using Goals = std::vector<std::unique_ptr<board::TargetTracker>>;

// The one place the bot decides, on a resting board: two neighbouring explosives fired together; else the best
// move the hint search finds (by kind of explosive made, then by the pieces it gathers for the goals still open,
// then by hint points); else one explosive swapped with a neighbour; none when the board offers nothing. One of
// several equally good is drawn by the generator. Cells a tutorial step holds are left alone, so the step's own
// move is the one played.
std::optional<Cells> ChooseMove(board::HintPatternFinder& finder, board::SlotContainer& slots,
                                board::BoardOperationsValidator& validator, core::RandomGenerator& random,
                                const Goals* goals = nullptr);

struct GameResult {
  std::int32_t level = 0;
  std::uint64_t seed = 0;
  bool won = false;
  // Counted when the level stopped (its goals met, or lost), before the bonus time spends what is left.
  std::int32_t movesUsed = 0;
  std::int32_t movesLeft = 0;
  std::int32_t goalsLeft = 0;
  std::int64_t steps = 0;
  // Why the game was given up before the level's result, empty when it came to one.
  std::string stalled;
  // Seconds of this process's time spent choosing the moves (the rest of the play is the board's steps).
  double choiceSeconds = 0.0;
  // Seconds and steps from each of the bot's swaps until the board rests again: the moves themselves, without
  // the waits between them, the level's opening and the bonus time.
  double moveSeconds = 0.0;
  std::int64_t moveSteps = 0;
  // The bot's swaps that the board took as moves.
  std::int32_t swapsTaken = 0;
};

// A swap of the bot's that the board did not bring to rest within the frames a move may take: a hang of the
// game, reported with the move (counted from 1) and its cells.
class MoveDidNotSettle : public std::runtime_error {
 public:
  MoveDidNotSettle(std::int64_t move, const std::string& what) : std::runtime_error(what), move(move) {}
  std::int64_t move;
};

class BotGame {
 public:
  // budget: the moves the level gives, in place of its own. records: the records every level reads alike,
  // read once for all the games of a run.
  BotGame(std::int32_t level, std::uint64_t seed, std::optional<std::int32_t> budget,
          const level::LevelScope::SharedRecords& records);
  ~BotGame();

  // Frames one of the bot's swaps may take to come to rest: ten seconds of play, far past the longest cascade;
  // a move past it is a hang of the game.
  static constexpr int DefaultSettleFrames = 600;
  void SetSettleFrames(int frames) { _settleFrames = frames; }

  // Plays the level to its result; the moves go into the record. A swap that does not come to rest within the
  // settle frames throws MoveDidNotSettle.
  GameResult Play(driver::GameRecord* record);
  // Plays the record's moves: the refusal naming the move, or nothing when each gave its recorded hash.
  std::optional<std::string> Replay(const driver::GameRecord& record);

 private:
  bool Ended() const;
  // Ended, or won with only the win's bonus time and the board's leaving still to play.
  bool Decided() const;
  bool Settled() const;
  // Settled and Calm.
  bool Open() const;
  // The board has rested for the frames a player waits and takes input.
  bool Calm() const;
  // Sends the swap and steps until the board rests again; false when it never does.
  bool Swap(const Cells& move);
  // ChooseMove on this game's board, its time counted.
  std::optional<Cells> Choose();
  std::string Hash() const;
  GameResult Result() const;

  std::int32_t _level;
  std::uint64_t _seed;
  BotEngine _engine;
  std::unique_ptr<level::LevelScope> _scope;
  std::unique_ptr<board::HintPatternFinder> _finder;
  // The game's own hint search, whose walk of the resting board the choice reuses, or brings up to date, when no
  // search of the game's is under way.
  board::HintPatternFinder* _hintFinder = nullptr;
  // What the checks of every frame, a choice and a swap read, looked up once: the scope keeps each for the whole
  // game.
  board::SlotContainer* _slots = nullptr;
  const board::LevelData* _levelData = nullptr;
  const board::SessionStabilityData* _stability = nullptr;
  const board::SessionInputData* _input = nullptr;
  const board::LevelEndingData* _levelEnding = nullptr;
  board::BoardOperationsValidator* _validator = nullptr;
  const Goals* _goals = nullptr;
  board::CommandFactory* _commands = nullptr;
  board::IInputCommandReceiver* _commandReceiver = nullptr;
  // The board's change count and region when the board was last found settled.
  mutable std::optional<std::pair<std::uint64_t, std::int32_t>> _settledAt;
  // Where in the region's cells moving stacks were last found, the newest at _newestMoving.
  mutable std::array<std::size_t, 4> _movingAt{};
  mutable std::size_t _newestMoving = 0;
  core::RandomGenerator _random;
  std::int32_t _moves = 0;
  std::string _stalled;
  double _choiceSeconds = 0.0;
  double _moveSeconds = 0.0;
  std::int64_t _moveSteps = 0;
  std::int32_t _swapsTaken = 0;
  std::int64_t _swapsSent = 0;  // every swap sent, taken or sent back
  int _settleFrames = DefaultSettleFrames;
  std::optional<std::int32_t> _movesLeftAtStop;
  board::Subscription _levelStopped;
};

}  // namespace tilvane::bot
