#include "BotGame.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <vector>

#include "board/model/core/BoardOperationsValidator.h"
#include "board/model/core/CommandFactory.h"
#include "board/model/core/GameplayEventsData.h"
#include "board/model/core/IInputCommandReceiver.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/LevelEndingData.h"
#include "board/model/core/SessionInputData.h"
#include "board/model/core/SessionStabilityData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/TargetData.h"
#include "board/model/data/LevelLoader.h"
#include "board/model/data/SideUtil.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Pattern.h"
#include "board/model/entities/Slot.h"
#include "board/systems/GameplayManager.h"
#include "board/systems/HintPatternFinder.h"
#include "board/systems/HintSystem.h"
#include "board/systems/ItemGenerationSystem.h"
#include "driver/BoardCells.h"
#include "level_scene/CoreGameStateManager.h"
#include "level_scene/composition/LevelScope.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/device/PlayerPrefsStore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameServices.h"
#include "platform/engine/Renderer.h"
#include "storage/SecurePlayerPrefs.h"
#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <system_error>

namespace tilvane::bot {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Frames the board may take to settle (at the start, or shuffling), and a level to come to its result, before
// the game is given up.
constexpr int kMaxFramesPerMove = 3000;

constexpr int kMaxFramesPerLevel = 200000;
// Frames a resting board may offer no move before the game is given up: the board's own shuffle comes sooner.
constexpr int kMaxIdleFrames = 600;
// The stable frames after which the board's resting obstacles have acted.
constexpr int kStableFramesBeforeAMove = 30;

}  // namespace

// A data folder of the bot's own, made once for the process and emptied for each game (a worker, another process,
// makes its own). A bot keeps nothing past its game, so the folder goes in memory where the system offers a
// memory-backed folder: the saved data's commits then cost no disk waits, which were most of a game's time.
class DataFolder {
 public:
  static DataFolder& OfThisProcess() {
    static DataFolder folder;
    return folder;
  }
  ~DataFolder() { LetGo(); }

  // The folder, empty, as a fresh game finds it.
  const std::filesystem::path& Fresh() {
    std::error_code error;
    if (_owner == ::getpid() && std::filesystem::is_directory(_path, error)) {
      for (const auto& entry : std::filesystem::directory_iterator(_path, error)) std::filesystem::remove_all(entry.path(), error);
      if (!error && std::filesystem::is_empty(_path, error) && !error) return _path;
    }
    LetGo();
    std::string pattern = (Parent() / "tilvane-bot-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("the bot cannot make its data folder");
    _path = pattern;
    _owner = ::getpid();
    return _path;
  }
  // Removes the folder, if this process made it.
  void LetGo() {
    std::error_code ignored;
    if (_owner == ::getpid()) std::filesystem::remove_all(_path, ignored);
    _path.clear();
    _owner = 0;
  }

 private:
  static std::filesystem::path Parent() {
    std::error_code error;
    const std::filesystem::path memory = "/dev/shm";
    if (!std::getenv("TMPDIR") && std::filesystem::is_directory(memory, error) && ::access(memory.c_str(), W_OK) == 0)
      return memory;
    return std::filesystem::temp_directory_path();
  }
  std::filesystem::path _path;
  pid_t _owner = 0;
};

namespace {

// The bot's calendar clock: it stands where a manual clock starts and moves only with the frames, by the step a
// manual clock takes for a frame's seconds, so the game reads the same times. The game reads it on every landing of
// a piece: it is read without a lock (another thread reads it whole, as one atomic number).
class FrameClock final : public core::Clock {
 public:
  core::TimePoint UtcNow() const override {
    return core::TimePoint{core::TimePoint::duration{_ticks.load(std::memory_order_acquire)}};
  }
  std::chrono::seconds LocalOffset(core::TimePoint) const override { return _offset; }
  std::string LocalZoneName() const override { return _zone; }
  // Main thread only.
  void Advance(core::TimePoint::duration step) {
    _ticks.store(_ticks.load(std::memory_order_relaxed) + step.count(), std::memory_order_release);
  }

 private:
  const core::ManualClock _start;
  std::atomic<core::TimePoint::rep> _ticks{_start.UtcNow().time_since_epoch().count()};
  const std::chrono::seconds _offset = _start.LocalOffset(_start.UtcNow());
  const std::string _zone = _start.LocalZoneName();
};

// What a manual clock moves on by for one frame's seconds.
const core::TimePoint::duration kFrameStep =
    std::chrono::duration_cast<core::TimePoint::duration>(std::chrono::duration<double>(kFrame));

}  // namespace

struct BotEngine::Parts {
  explicit Parts(std::uint64_t seed) : scopedClock(clock) {
    core::Time::Reset();
    core::Random::InitState(seed);
    engine::FrameServices::Reset();
    device::Application::Reset();
    device::Application::SetDataPath(DataFolder::OfThisProcess().Fresh());
    OpenEmptyStore();
    // The store is thrown away with the game: the records it never saves need not be written.
    storage::SecurePlayerPrefs::SetAbsentDefaultsStored(false);
    // Nothing reads the log of what sounded: the sources keep no events.
    audio::AudioOutput::Recorder().SetKeeping(false);
    engine = std::make_unique<engine::Engine>();
    engine->SetRenderer(&renderer);
  }
  ~Parts() {
    engine.reset();
    engine::FrameServices::Reset();
    // The store stays open for the next game, which empties it first; the process closes it at its end.
    storage::SecurePlayerPrefs::SetAbsentDefaultsStored(true);
    audio::AudioOutput::Recorder().SetKeeping(true);
    device::Application::Reset();
    core::Time::Reset();
  }
  // Each game starts on an empty store kept in memory. The store is opened once for the process and emptied
  // between games: an emptied store is the fresh one a game would start on, without a new database for each.
  static void OpenEmptyStore() {
    if (device::PlayerPrefs::IsOpen() && !device::PlayerPrefs::Store().IsPersistent()) {
      device::PlayerPrefs::DeleteAll();
      device::PlayerPrefs::Save();
      return;
    }
    device::PlayerPrefs::OpenInMemory();
  }

  FrameClock clock;
  core::ScopedClock scopedClock;
  engine::NullRenderer renderer;
  std::unique_ptr<engine::Engine> engine;
};

BotEngine::BotEngine(std::uint64_t seed) : _parts(std::make_unique<Parts>(seed)) {}
BotEngine::~BotEngine() = default;

void BotEngine::LetGoOfDataFolder() { DataFolder::OfThisProcess().LetGo(); }

void BotEngine::Frame() {
  _parts->clock.Advance(kFrameStep);
  _parts->engine->Frame(kFrame);
  ++_frames;
}

namespace {

// Asked of every cell of the region for each choice: written out where it is asked.
[[gnu::always_inline]] inline bool TopIsExplosive(const board::Slot* slot) {
  const board::ItemStack* stack = slot ? slot->CurrentItemStack.get() : nullptr;
  if (!stack) return false;
  // Most stacks hold one piece, which is then their top: read it without the stack's walks.
  const board::ItemStack::ItemList& items = stack->Items();
  const board::Item* top = items.size() == 1 && items.front() ? items.front().get()
                           : stack->HasAnyItem()               ? stack->TopNonAddOn()
                                                               : nullptr;
  return top && top->Model() && top->Model()->isExplosive;
}

// Both cells of the swap take a finger: a tutorial step holds every cell but those it shows.
bool OpenToTouch(const board::Slot* slot, board::Side side) {
  board::Slot* neighbour = nullptr;
  return slot->InputLockState.IsFree() && slot->AdjacentSlots.TryGetValue(side, neighbour) && neighbour &&
         neighbour->InputLockState.IsFree();
}

Cells Towards(board::Int2 from, board::Side side) {
  const board::Int2 step = board::SideUtil::ToInt2(side);
  return Cells{from.x, from.y, from.x + step.x, from.y + step.y};
}

}  // namespace

std::optional<Cells> ChooseMove(board::HintPatternFinder& finder, board::SlotContainer& slots,
                                board::BoardOperationsValidator& validator, core::RandomGenerator& random,
                                const Goals* goals) {
  // The swaps the bot may make from an explosive with a neighbour that is (or is not) one: both cells hold a
  // piece, take a finger and may swap. The cheap reads go first; the validator only reads the board, so the
  // order of the tests changes no answer.
  const std::vector<board::Slot*>& region = slots.GetCurrentRegionSlots();
  const auto explosiveSwaps = [&](bool withExplosive, std::vector<Cells>& swaps) {
    swaps.clear();
    for (board::Slot* slot : region) {
      if (!TopIsExplosive(slot)) continue;
      for (board::Side side : board::SideUtil::StraightSides) {
        board::Slot* neighbour = nullptr;
        if (slot->AdjacentSlots.TryGetValue(side, neighbour) && neighbour && neighbour->CurrentItemStack &&
            TopIsExplosive(neighbour) == withExplosive && OpenToTouch(slot, side) &&
            validator.IsValidForSwapping(slot, side))
          swaps.push_back(Towards(slot->Coord, side));
      }
    }
  };
  // Two neighbouring explosives fired together outdo any line: they go first.
  thread_local std::vector<Cells> pairs;
  explosiveSwaps(true, pairs);
  if (!pairs.empty()) return pairs[static_cast<std::size_t>(random.Range(0, static_cast<int>(pairs.size())))];
  thread_local board::HintPatternFinder::PatternList patterns;
  patterns.clear();
  finder.FindPatterns(patterns);
  // Only the moves a finger can make count, and of those only the ones of the best kind are ever chosen from: they
  // alone are ranked, as the finder ranks (by hint points, the search order among equals), and the rest are passed
  // over unranked.
  struct Ranked {
    const board::Pattern* pattern;
    std::int32_t point;
  };
  thread_local std::vector<Ranked> ranked;
  ranked.clear();
  std::int32_t bestKind = 0;
  for (const auto& pattern : patterns) {
    if (!pattern || !pattern->keyNode || !pattern->keyNode->CurrentItemStack ||
        pattern->hintMoveDirection == board::Side::Null || !OpenToTouch(pattern->keyNode, pattern->hintMoveDirection))
      continue;
    const std::int32_t kind = board::HintPatternFinder::KindRank(pattern->type);
    if (ranked.empty() || kind < bestKind) {
      ranked.clear();
      bestKind = kind;
    }
    if (kind == bestKind) ranked.push_back({pattern.get(), 0});
  }
  if (!ranked.empty()) {
    for (Ranked& entry : ranked) entry.point = board::HintPatternFinder::GetPatternPoint(*entry.pattern);
    for (std::size_t i = 1; i < ranked.size(); ++i)
      for (std::size_t j = i; j > 0 && ranked[j].point > ranked[j - 1].point; --j) std::swap(ranked[j], ranked[j - 1]);
    // The ranking puts the best kind first; among the moves of that kind the ones that gather most for the goals
    // left, then the ones of most hint points, are those to choose among.
    const board::PatternType kind = ranked.front().pattern->type;
    auto gathers = [goals](const board::Pattern& pattern) {
      std::int32_t count = 0;
      if (!goals) return count;
      for (const auto& stack : *pattern.itemStacks) {
        const board::Item* top = stack && stack->HasAnyItem() ? stack->TopNonAddOn() : nullptr;
        if (!top || !top->Model()) continue;
        for (const auto& goal : *goals)
          if (goal->TotalRemainingAmount() > 0 && goal->IsTarget(*top->Model())) {
            ++count;
            break;
          }
      }
      return count;
    };
    thread_local std::vector<const board::Pattern*> best;
    best.clear();
    std::pair<std::int32_t, std::int32_t> top{-1, 0};
    for (std::size_t i = 0; i < ranked.size() && ranked[i].pattern->type == kind; ++i) {
      const std::pair<std::int32_t, std::int32_t> score{gathers(*ranked[i].pattern), ranked[i].point};
      if (score > top) {
        top = score;
        best.clear();
      }
      if (score == top) best.push_back(ranked[i].pattern);
    }
    const board::Pattern& chosen = *best[static_cast<std::size_t>(random.Range(0, static_cast<int>(best.size())))];
    return Towards(chosen.keyNode->Coord, chosen.hintMoveDirection);
  }
  // No line: an explosive swapped with any other piece next to it.
  thread_local std::vector<Cells> singles;
  explosiveSwaps(false, singles);
  if (singles.empty()) return std::nullopt;
  return singles[static_cast<std::size_t>(random.Range(0, static_cast<int>(singles.size())))];
}

BotGame::BotGame(std::int32_t level, std::uint64_t seed, std::optional<std::int32_t> budget,
                 const level::LevelScope::SharedRecords& records)
    : _level(level), _seed(seed), _engine(seed), _random(seed) {
  _scope = std::make_unique<level::LevelScope>(board::LevelLoader::LevelResourcePath("Default", level), records);
  if (budget) _scope->level.moves = *budget;
  _scope->animations.itemHitDelay = 0.0f;
  _scope->Play();
  if (auto* generation = _scope->manager->GetSystem<board::ItemGenerationSystem>()) generation->SeedRandom(seed);
  // The bot keeps no frame, so the hint search need not leave the main thread.
  if (auto* hints = _scope->manager->GetSystem<board::HintSystem>()) {
    hints->SearchOnCallingThread(true);
    _hintFinder = &hints->Finder();
  }
  _finder = _scope->scene.Container().Instantiate<board::HintPatternFinder>();
  _finder->Initialize();
  _slots = &_scope->Get<board::SlotContainer>();
  _levelData = &_scope->Session<board::LevelData>();
  _stability = &_scope->Session<board::SessionStabilityData>();
  _input = &_scope->Session<board::SessionInputData>();
  _levelEnding = &_scope->Session<board::LevelEndingData>();
  _validator = &_scope->Get<board::BoardOperationsValidator>();
  _goals = &_scope->Session<board::session::TargetData>().TargetTrackers;
  _commands = &_scope->Get<board::CommandFactory>();
  _commandReceiver = &_scope->Get<board::IInputCommandReceiver>();
  _moves = _levelData->RemainingMoves();
  // A won level's bonus time spends the moves left: they are counted when the level stops, before it does.
  _levelStopped = _scope->Session<board::GameplayEventsData>().OnLevelFinished.Subscribe([this] {
    if (!_movesLeftAtStop) _movesLeftAtStop = _levelData->RemainingMoves();
  });
  for (int i = 0; i < kMaxFramesPerMove && !Settled(); ++i) _engine.Frame();
}

BotGame::~BotGame() = default;

bool BotGame::Ended() const {
  const board::GameState state = _scope->stateManager.CurrentState();
  return state == board::GameState::Win || state == board::GameState::Lose;
}

// A won level's result is settled once the level names it: what follows (the bonus time spending the moves left,
// the board leaving) changes neither the result nor anything counted of the game, so it is not played.
bool BotGame::Decided() const { return Ended() || _levelEnding->LevelResult == board::LevelResult::Win; }

// Nothing falls or is held: a cell left empty under an obstacle that stops the refill does not keep the board
// from resting.
// A board found settled stays so until the board's change count moves on: a stack that starts to fall or is held
// is locked, and a lock, a cell's stack and a stack's cell all move the count. So the resting board a player waits
// on is walked once, not every frame.
// While the board moves, the cells found moving last time mostly still move: they are looked at first, and the walk
// starts at the newest of them, so a frame of a move mostly costs a few cells, not a walk up to the first moving one.
bool BotGame::Settled() const {
  const std::uint64_t revision = _slots->Revision().Value();
  if (_settledAt == std::optional{std::pair{revision, _levelData->CurrentRegionIndex}}) return true;
  // Held (the stack or its cell locked, as ItemStack::IsFullyFree reads it, written out here for the walk) or
  // falling.
  const auto moving = [](const board::Slot* slot) {
    const board::ItemStack* stack = slot->CurrentItemStack.get();
    if (!stack) return false;
    const board::Slot* cell = stack->ParentSlot();
    return !stack->LockState.IsFree() || !cell || !cell->LockState.IsFree() ||
           stack->GravityData.GravityState() == board::GravityState::Falling;
  };
  // The cells last found moving mostly still move: they are looked at first. When none does, the walk goes on
  // from the newest of them: the cells that move next are mostly those near it.
  const std::vector<board::Slot*>& slots = _slots->GetCurrentRegionSlots();
  const std::size_t count = slots.size();
  for (std::size_t k = 0, at = _newestMoving; k < _movingAt.size(); ++k, at = at ? at - 1 : _movingAt.size() - 1)
    if (_movingAt[at] < count && moving(slots[_movingAt[at]])) return false;
  const std::size_t newest = _movingAt[_newestMoving];
  const std::size_t from = newest < count ? newest : 0;
  for (std::size_t n = 0, i = from; n < count; ++n, i = i + 1 < count ? i + 1 : 0)
    if (moving(slots[i])) {
      _newestMoving = (_newestMoving + 1) % _movingAt.size();
      _movingAt[_newestMoving] = i;
      return false;
    }
  _settledAt = std::pair{revision, _levelData->CurrentRegionIndex};
  return true;
}

// A tutorial holds input until its step is shown; a move sent before would be refused.
// Like a player, it lets the board rest for the stable frames the obstacles that act on a resting board wait for
// (telephones ring anew, surprise boxes open, wool and vacuum cleaners move) before it moves again.
// The cheap checks go first: most frames a player waits through fail them, and the board is walked only after.
bool BotGame::Open() const { return Calm() && Settled(); }

bool BotGame::Calm() const {
  return _stability->StabilityFrames >= kStableFramesBeforeAMove && !_input->IsLocked();
}

bool BotGame::Swap(const Cells& move) {
  const board::SlotContainer& slots = *_slots;
  const board::Int2 from{move.fromX, move.fromY}, to{move.toX, move.toY};
  _commandReceiver->Apply(_commands->CreateCommand(
      board::InputCommandType::Swap,
      {{board::Keys::ItemStack, slots[from]->CurrentItemStack}, {board::Keys::Direction, (to - from).ToStraightSide()}}));
  const auto start = std::chrono::steady_clock::now();
  const std::int32_t movesBefore = _levelData->RemainingMoves();
  bool moved = false, rested = false;
  for (int frames = 0; frames < _settleFrames && !rested; ++frames) {
    _engine.Frame();
    ++_moveSteps;
    const bool settled = Settled();
    // A move the board takes and resolves within its first frame is never seen moving: a match into cells that
    // no refill reaches (under chocolate boxes) leaves them empty with nothing falling. The board taking it is
    // its move then.
    const bool taken = _levelData->RemainingMoves() != movesBefore;
    rested = ((moved || taken) && settled) || Ended();
    moved = moved || !settled;
  }
  _moveSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return rested;
}

std::optional<Cells> BotGame::Choose() {
  // The tool's own measure of where its time goes, not the game's time: the steady clock is read directly.
  const auto start = std::chrono::steady_clock::now();
  // The game's search has mostly walked this very board during the quiet frames, and its finder reads again only
  // what changed since (a resting obstacle that acted after it); the bot's own finder while a search of the
  // game's is still to land, so that it is left alone. The walk only reads the board, so the game's next search
  // finds what it would have found.
  board::HintPatternFinder& finder = _hintFinder && !_hintFinder->IsSearching() ? *_hintFinder : *_finder;
  std::optional<Cells> move = ChooseMove(finder, *_slots, *_validator, _random, _goals);
  _choiceSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return move;
}

std::string BotGame::Hash() const {
  const board::LevelData& levelData = *_levelData;
  std::vector<std::int32_t> counts{levelData.RemainingMoves(), levelData.CurrentRegionIndex};
  for (const auto& tracker : _scope->Session<board::session::TargetData>().TargetTrackers)
    counts.push_back(tracker->TotalRemainingAmount());
  return driver::BoardHash(_scope->Get<board::SlotContainer>(), counts);
}

GameResult BotGame::Result() const {
  GameResult result{_level, _seed};
  result.won = _scope->stateManager.CurrentState() == board::GameState::Win ||
               (!Ended() && _levelEnding->LevelResult == board::LevelResult::Win);
  result.movesLeft = _movesLeftAtStop.value_or(_levelData->RemainingMoves());
  result.movesUsed = _moves - result.movesLeft;
  for (const auto& tracker : _scope->Session<board::session::TargetData>().TargetTrackers)
    result.goalsLeft += std::max(0, tracker->TotalRemainingAmount());
  result.steps = _engine.Frames();
  result.stalled = _stalled;
  result.choiceSeconds = _choiceSeconds;
  result.moveSeconds = _moveSeconds;
  result.moveSteps = _moveSteps;
  result.swapsTaken = _swapsTaken;
  if (result.stalled.empty() && !Decided()) result.stalled = "the level came to no result in its frames";
  return result;
}

GameResult BotGame::Play(driver::GameRecord* record) {
  if (record) *record = driver::GameRecord{_level, _seed, {}};
  int idle = 0, restless = 0;
  while (!Decided() && _engine.Frames() < kMaxFramesPerLevel) {
    const bool settled = Settled();
    const std::optional<Cells> move = settled && Calm() ? Choose() : std::nullopt;
    if (!move) {
      // Refilling or shuffling: the board offers its next move when it rests. A board that rests with nothing
      // to play for long is stuck, not shuffling.
      idle = settled ? idle + 1 : 0;
      restless = settled ? 0 : restless + 1;
      if (idle > kMaxIdleFrames) {
        _stalled = "the resting board offers no move";
        break;
      }
      if (restless > kMaxFramesPerMove) {
        _stalled = "the board never comes to rest";
        break;
      }
      _engine.Frame();
      continue;
    }
    idle = restless = 0;
    const std::int32_t before = _levelData->RemainingMoves();
    // Counted as the records count them: every swap sent, taken or sent back.
    const std::int64_t number = ++_swapsSent;
    if (!Swap(*move))
      throw MoveDidNotSettle(number, "move " + std::to_string(number) + " (" + std::to_string(move->fromX) + ", " +
                                         std::to_string(move->fromY) + ") -> (" + std::to_string(move->toX) + ", " +
                                         std::to_string(move->toY) + ") did not come to rest in " +
                                         std::to_string(_settleFrames) + (_settleFrames == 1 ? " frame" : " frames"));
    const bool taken = _levelData->RemainingMoves() < before;
    if (taken) ++_swapsTaken;
    // A swap sent back is kept too: its frames are part of the game a replay must play alike.
    if (record) record->moves.push_back({{move->fromX, move->fromY}, {move->toX, move->toY}, Hash(), taken});
  }
  return Result();
}

std::optional<std::string> BotGame::Replay(const driver::GameRecord& record) {
  if (record.level != _level)
    return "the record is of level " + std::to_string(record.level) + ", not level " + std::to_string(_level) +
           "; move 1 is refused";
  const board::SlotContainer& slots = _scope->Get<board::SlotContainer>();
  for (std::size_t i = 0; i < record.moves.size(); ++i) {
    const driver::RecordedMove& move = record.moves[i];
    const std::string which = "move " + std::to_string(i + 1);
    if (Ended()) return which + " comes after the level's end";
    const board::Int2 from{move.from[0], move.from[1]}, to{move.to[0], move.to[1]};
    // The move waits as in play, for the frame at which the bot would choose one, and the choice is made and set
    // aside so that everything it draws on is drawn alike.
    for (int frames = 0; frames < kMaxFramesPerMove + kMaxIdleFrames; ++frames) {
      if (Open() && Choose())
        break;
      _engine.Frame();
    }
    const bool beside = (std::abs(from.x - to.x) + std::abs(from.y - to.y)) == 1;
    if (!beside || !slots.IsInRange(from.x, from.y) || !slots.IsInRange(to.x, to.y) || !slots[from] || !slots[to] ||
        !slots[from]->CurrentItemStack)
      return which + " is not legal: its cells are not two neighbouring cells of the board";
    const std::int32_t before = _levelData->RemainingMoves();
    if (!Swap({from.x, from.y, to.x, to.y})) return which + " never came to rest";
    const bool taken = _levelData->RemainingMoves() < before;
    if (move.taken && !taken) return which + " is not legal: the board did not take it";
    if (!move.taken && taken) return which + " was sent back when recorded, but the board took it";
    if (const std::string hash = Hash(); !move.hash.empty() && hash != move.hash)
      return which + " gave the board hash " + hash + ", the record has " + move.hash;
  }
  return std::nullopt;
}

}  // namespace tilvane::bot
