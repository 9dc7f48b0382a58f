// The board's step on the 9x9 fixture level with every general system registered, a whole move on the fixture
// level from a settled board to the next, a double bomb from its swap until the board rests again, a whole
// level of twenty moves from its first swap to its result, match detection alone, one whole shuffle of a full
// 9x9 region, the split of 81 cells into the power-up planting lists, and the same move on a plain board.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analytics/CoreLevelAnalyticsData.h"
#include "board/model/core/CommandFactory.h"
#include "board/model/core/HintData.h"
#include "board/model/core/IInputCommandReceiver.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/MatchData.h"
#include "board/model/core/SessionStabilityData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/TargetData.h"
#include "board/model/core/TargetManager.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"
#include "board/systems/GameplayManager.h"
#include "board/systems/HintPatternFinder.h"
#include "board/systems/HintPatternHandler.h"
#include "board/systems/ItemGenerationSystem.h"
#include "board/systems/ItemPositionSystem.h"
#include "board/systems/ParrotLiveOpsHandler.h"
#include "board/systems/PowerUpPlacementSystem.h"
#include "board/systems/ShufflingSystem.h"
#include "board/testing/ExplosionTestBoard.h"
#include "board/testing/MatchTestBoard.h"
#include "board_view/BoardShufflingPresentationHandler.h"
#include "board_view/PowerUpPlacementPresentationHandler.h"
#include "level_scene/CoreGameStateManager.h"
#include "level_scene/composition/BoardMoves.h"
#include "level_scene/composition/LevelScope.h"
#include "board_view/RocketCannonCoreHUDController.h"
#include "live_events/rocket_cannon/RocketCannonManager.h"
#include "live_events/super_ball/SuperBallManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ProgressionEventsData.h"
#include "support/Harness.h"
#include "ui/kit/actions/AnimateTransformActions.h"

namespace {

using namespace tilvane;

void BM_BoardStepWithEveryGeneralSystem(benchmark::State& state) {
  testing::Harness harness;
  level::LevelScope scope("CoreGame\\Levels\\Default\\Level3");
  scope.level.hasTutorial = true;  // the tutorial system takes part too
  scope.Play();
  harness.RunFrames(2);
  board::GameplayManager& manager = *scope.manager;
  state.counters["active systems"] = static_cast<double>(manager.ActiveSystems().size());
  const board::BoardRevision& revision = scope.Get<board::SlotContainer>().Revision();
  const std::uint64_t before = revision.Value();
  std::int64_t steps = 0;
  for (auto _ : state) {
    manager.Update();
    ++steps;
  }
  state.counters["board changes per step"] =
      static_cast<double>(revision.Value() - before) / static_cast<double>(std::max<std::int64_t>(steps, 1));
}
BENCHMARK(BM_BoardStepWithEveryGeneralSystem)->Unit(benchmark::kNanosecond);

// No stack is falling or locked, and every cell holds one: nothing is left to generate.
bool Settled(const board::SlotContainer& slots) {
  for (board::Slot* slot : slots.GetCurrentRegionSlots()) {
    const auto& stack = slot->CurrentItemStack;
    if (!stack || !stack->IsFullyFree() || stack->GravityData.GravityState() == board::GravityState::Falling)
      return false;
  }
  return true;
}

// One level of the fixture, stepped without views (the presentation completes at once) and without hit delay,
// its generation seeded, its moves unlimited and its goals out of reach: every timed move is an ordinary one, never
// the winning move and the bonus time after it.
struct SettledMoveGame {
  explicit SettledMoveGame(std::uint64_t seed, const char* level = "CoreGame\\Levels\\Default\\Level1")
      : harness(seed), scope(level) {
    scope.animations.itemHitDelay = 0.0f;
    scope.Play();
    if (auto* generation = scope.manager->GetSystem<board::ItemGenerationSystem>()) generation->SeedRandom(seed);
    auto& levelData = scope.Session<board::LevelData>();
    levelData.SetRemainingMoves(1'000'000);
    for (const auto& tracker : scope.Session<board::session::TargetData>().TargetTrackers)
      tracker->AddAmount(1'000'000, levelData.CurrentRegionIndex);
    harness.RunUntil([&] { return Settled(Slots()); }, 3000);
  }
  const board::SlotContainer& Slots() { return scope.Get<board::SlotContainer>(); }
  // Sends the swap the way the board's touch handling does, then runs frames until the board has moved and
  // settled again: the frames taken, -1 when it never does.
  int Play(const board::testing::Move& move) {
    const board::SlotContainer& slots = Slots();
    board::Slot& origin = *slots[move.from];
    scope.Get<board::IInputCommandReceiver>().Apply(scope.Get<board::CommandFactory>().CreateCommand(
        board::InputCommandType::Swap, {{board::Keys::ItemStack, origin.CurrentItemStack},
                                        {board::Keys::Direction, (move.to - move.from).ToStraightSide()}}));
    bool moved = false;
    for (int frames = 1; frames <= 3000; ++frames) {
      harness.Frame();
      const bool settled = Settled(slots);
      if (moved && settled) return frames;
      moved = moved || !settled;
    }
    return -1;
  }

  testing::Harness harness;
  level::LevelScope scope;
};

// One move from a settled board to the next, board steps only, at 60 frames a second: a swap into a line of
// three, then the destruction, refill and cascades until the board settles again. Time per move, and the frames
// the move takes. When the board offers no line of three, a new level is built (untimed) on the next seed, so
// every run plays the same moves however long it is.
void MoveSettled(benchmark::State& state, const char* level) {
  std::uint64_t seed = 12;
  auto game = std::make_unique<SettledMoveGame>(seed, level);
  std::int64_t frames = 0, levels = 1;
  for (auto _ : state) {
    std::optional<board::testing::Move> move = board::testing::BoardMoves(game->Slots()).Find(true);
    if (!move) {
      state.PauseTiming();
      game.reset();
      game = std::make_unique<SettledMoveGame>(++seed, level);
      ++levels;
      move = board::testing::BoardMoves(game->Slots()).Find(true);
      state.ResumeTiming();
      if (!move) {
        state.SkipWithError("a fresh board offers no line of three");
        break;
      }
    }
    const int taken = game->Play(*move);
    if (taken < 0) {
      state.SkipWithError("the board never settled after the move");
      break;
    }
    frames += taken;
  }
  state.counters["frames per move"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["levels"] = static_cast<double>(levels);
}
// One board step of level 1 at rest, as in the frames a player takes before the next move: nothing falls,
// nothing is locked and no run is waiting.
void BM_QuietBoardStep(benchmark::State& state) {
  SettledMoveGame game(12);
  game.harness.RunFrames(60);
  board::GameplayManager& manager = *game.scope.manager;
  const board::BoardRevision& revision = game.Slots().Revision();
  const std::uint64_t before = revision.Value();
  std::int64_t steps = 0;
  for (auto _ : state) {
    manager.Update();
    ++steps;
  }
  state.counters["active systems"] = static_cast<double>(manager.ActiveSystems().size());
  state.counters["board changes per step"] =
      static_cast<double>(revision.Value() - before) / static_cast<double>(std::max<std::int64_t>(steps, 1));
}
BENCHMARK(BM_QuietBoardStep)->Unit(benchmark::kNanosecond);

// A thousand frames of level 1 at rest, board steps only: nothing falls, no picture springs, no run waits.
void BM_BoardAtRest(benchmark::State& state) {
  SettledMoveGame game(12);
  const board::ItemPositionSystem& positions = game.scope.Get<board::ItemPositionSystem>();
  for (int frame = 0; frame < 600 && positions.MovingStacks() != 0; ++frame) game.harness.Frame();
  if (positions.MovingStacks() != 0) {
    state.SkipWithError("the level's pieces never came to rest");
    return;
  }
  for (auto _ : state)
    for (int frame = 0; frame < 1000; ++frame) game.harness.Frame();
  state.counters["moving stacks"] = static_cast<double>(positions.MovingStacks());
}
BENCHMARK(BM_BoardAtRest)->Unit(benchmark::kMicrosecond);

void BM_OrdinaryMoveSettled(benchmark::State& state) { MoveSettled(state, "CoreGame\\Levels\\Default\\Level1"); }
BENCHMARK(BM_OrdinaryMoveSettled)->Unit(benchmark::kMicrosecond);

// The same move on the plainest board there is, for comparison: 9x9 cells of six colours in one array, a swap
// into a line of three, then clear, drop and refill until no line is left; no pieces, systems, views or frames.
class PlainBoard {
 public:
  static constexpr int kSize = 9;
  explicit PlainBoard(std::uint64_t seed) : _random(seed | 1) {
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        do At(x, y) = Next();
        while ((x >= 2 && At(x - 1, y) == At(x, y) && At(x - 2, y) == At(x, y)) ||
               (y >= 2 && At(x, y - 1) == At(x, y) && At(x, y - 2) == At(x, y)));
      }
  }
  // Swaps the first pair of neighbours (rightward or upward, bottom row first) that makes a line, then settles
  // the board: the cascades it took, or -1 when no swap makes a line.
  int PlayFirstMove() {
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
          if (x + dx >= kSize || y + dy >= kSize || At(x, y) == At(x + dx, y + dy)) continue;
          std::swap(At(x, y), At(x + dx, y + dy));
          if (LineThrough(x, y) || LineThrough(x + dx, y + dy)) {
            MarkLines();
            return Settle();
          }
          std::swap(At(x, y), At(x + dx, y + dy));
        }
    return -1;
  }

 private:
  std::uint8_t& At(int x, int y) { return _cells[static_cast<std::size_t>(y * kSize + x)]; }
  std::uint8_t Next() {
    _random ^= _random << 13;
    _random ^= _random >> 7;
    _random ^= _random << 17;
    return static_cast<std::uint8_t>(1 + _random % 6);
  }
  // Whether the cell is in a straight line of three or more.
  bool LineThrough(int x, int y) {
    const std::uint8_t color = At(x, y);
    const auto run = [&](int dx, int dy) {
      int n = 0;
      for (int cx = x + dx, cy = y + dy; cx >= 0 && cy >= 0 && cx < kSize && cy < kSize && At(cx, cy) == color;
           cx += dx, cy += dy)
        ++n;
      return n;
    };
    return run(-1, 0) + run(1, 0) >= 2 || run(0, -1) + run(0, 1) >= 2;
  }
  // Marks every cell of a straight line of three or more; whether there was one.
  bool MarkLines() {
    _marked.fill(false);
    bool any = false;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
          int run = 1;
          while (x + run * dx < kSize && y + run * dy < kSize && At(x + run * dx, y + run * dy) == At(x, y)) ++run;
          if (run < 3) continue;
          any = true;
          for (int i = 0; i < run; ++i) _marked[static_cast<std::size_t>((y + i * dy) * kSize + x + i * dx)] = true;
        }
    return any;
  }
  // Clears the marked cells, drops what is above them and refills from the top, until no line is left.
  int Settle() {
    int cascades = 0;
    do {
      ++cascades;
      for (int x = 0; x < kSize; ++x) {
        int to = 0;
        for (int y = 0; y < kSize; ++y)
          if (!_marked[static_cast<std::size_t>(y * kSize + x)]) At(x, to++) = At(x, y);
        while (to < kSize) At(x, to++) = Next();
      }
    } while (MarkLines());
    return cascades;
  }

  std::uint64_t _random;
  std::array<std::uint8_t, kSize * kSize> _cells{};
  std::array<bool, kSize * kSize> _marked{};
};

void BM_PlainBoardMoveSettled(benchmark::State& state) {
  std::uint64_t seed = 12;
  PlainBoard board(seed);
  std::int64_t cascades = 0;
  for (auto _ : state) {
    int taken = board.PlayFirstMove();
    if (taken < 0) {
      state.PauseTiming();
      board = PlainBoard(++seed);
      state.ResumeTiming();
      taken = board.PlayFirstMove();
    }
    cascades += std::max(taken, 0);
  }
  state.counters["cascades per move"] =
      benchmark::Counter(static_cast<double>(cascades), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlainBoardMoveSettled)->Unit(benchmark::kMicrosecond);

// The same move on a 9x9 board crowded with obstacles that watch every hit: two lamp chunks, a magic hat,
// cookie boxes, flower pots and a creeping ivy pot.
void BM_MechanicsMoveSettled(benchmark::State& state) { MoveSettled(state, "CoreGame\\Levels\\Bench\\MechanicsDense"); }
BENCHMARK(BM_MechanicsMoveSettled)->Unit(benchmark::kMicrosecond);

// And on a 9x9 board of obstacles that answer matches beside them: compasses, a crown box, alarm clocks, a bunch
// of balloons, a blanket with stitches, carpet with a carpet roll and two gramophones.
void BM_ObstaclesMoveSettled(benchmark::State& state) { MoveSettled(state, "CoreGame\\Levels\\Bench\\ObstaclesDense"); }
BENCHMARK(BM_ObstaclesMoveSettled)->Unit(benchmark::kMicrosecond);

// The same move on a 9x9 board with the pieces that wait for a settled board or spread after a move: oil and an
// oil jar, cotton candy with a maker and two cones, three telephones, a vacuum cleaner, two surprise boxes and a wool.
void BM_SpreadingMechanicsMoveSettled(benchmark::State& state) {
  MoveSettled(state, "CoreGame\\Levels\\Bench\\MechanicsIIIDense");
}
BENCHMARK(BM_SpreadingMechanicsMoveSettled)->Unit(benchmark::kMicrosecond);

// Two bombs swapped at the centre of the full 9x9 fixture board, without views (so every presentation completes
// at once), from the swap to the frame the board rests again: every scheduled hit applied, every destroyed stack
// released, every refill landed. Time per double bomb, and the frames it takes at 60 frames a second.
void BM_DoubleBombSettled(benchmark::State& state) {
  std::int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto harness = std::make_unique<testing::Harness>(77);
    auto scope = std::make_unique<level::LevelScope>("CoreGame\\Levels\\Default\\Level1");
    scope->Play();
    scope->Session<board::LevelData>().SetRemainingMoves(1'000'000);
    const board::SlotContainer& slots = scope->Get<board::SlotContainer>();
    auto settle = [&] {
      int count = 0;
      for (int calm = 0; calm < 3 && count < 6000; ++count) {
        harness->Frame();
        calm = Settled(slots) ? calm + 1 : 0;
      }
      return count;
    };
    settle();
    const board::ItemModel* bomb = scope->items->GetItemModelByType(board::ItemType::Bomb, 1, board::BeadColor::None);
    for (board::Int2 cell : {board::Int2{4, 4}, board::Int2{5, 4}}) {
      board::ItemStack& stack = *slots[cell]->CurrentItemStack;
      stack.Pop();
      stack.AddItem(*bomb);
    }
    board::IInputCommandReceiver& input = scope->Get<board::IInputCommandReceiver>();
    board::CommandFactory& commands = scope->Get<board::CommandFactory>();
    state.ResumeTiming();
    input.Apply(commands.CreateCommand(
        board::InputCommandType::Swap,
        {{board::Keys::ItemStack, slots[board::Int2{4, 4}]->CurrentItemStack}, {board::Keys::Direction, board::Side::Right}}));
    frames += settle();
    state.PauseTiming();
    scope.reset();
    harness.reset();
    state.ResumeTiming();
  }
  state.counters["frames per double bomb"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DoubleBombSettled)->Unit(benchmark::kMillisecond)->Iterations(5);

// Two super balls swapped at the centre of the full 9x9 fixture board while the heads-up cannon stands full, with
// the super-ball and rocket-cannon events on (one win behind the player, two planes a win): both region-wide
// waves, the cannon's two paper planes planted by the first sparkle that arrives, from the swap until the board
// has rested for 30 frames. Without views, so every presentation completes at once; a move in the middle of the
// level, which neither starts nor ends it. Time per move, and the frames it takes at 60 frames a second.
void BM_DoubleSuperBallWithCannonSettled(benchmark::State& state) {
  std::int64_t frames = 0, planes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto harness = std::make_unique<testing::Harness>(77);
    auto scope = std::make_unique<level::LevelScope>("CoreGame\\Levels\\Default\\Level1");
    scope->application.Start();
    di::DiContainer& app = scope->application.Container();
    auto& cannon = app.Resolve<live_events::RocketCannonManager>();
    app.Resolve<live_events::SuperBallManager>().SetEventState(true, {app::CoreLevelContext::Main}, 0, 0);
    cannon.SetEventState(true, 2, {{static_cast<int>(board::ExplosionType::Bomb), 0.35f},
                                   {static_cast<int>(board::ExplosionType::VerticalRocket), 0.25f},
                                   {static_cast<int>(board::ExplosionType::HorizontalRocket), 0.2f},
                                   {static_cast<int>(board::ExplosionType::PaperPlane), 0.2f},
                                   {static_cast<int>(board::ExplosionType::Rainbow), 0.15f}});
    app.Resolve<storage::PlayerPrefsManager>().ProgressionEventsData->SetConsecutiveWinsCount(1);
    app.Inject(cannon);
    scope->Play();
    // A move of a level already under way, as the ordinary move is timed: the level's start is on record (the
    // first move of a level writes it), and no goal can be reached (a winning move stops the level and saves).
    board::LevelData& levelData = scope->Session<board::LevelData>();
    levelData.SetRemainingMoves(1'000'000);
    for (const auto& tracker : scope->Session<board::session::TargetData>().TargetTrackers)
      tracker->AddAmount(1'000'000, levelData.CurrentRegionIndex);
    app.Resolve<storage::PlayerPrefsManager>().CoreGameData->SetHasStartedLevel(true);
    const board::SlotContainer& slots = scope->Get<board::SlotContainer>();
    auto settle = [&](int stable) {
      int count = 0;
      for (int calm = 0; calm < stable && count < 6000; ++count) {
        harness->Frame();
        calm = Settled(slots) ? calm + 1 : 0;
      }
      return count;
    };
    settle(3);
    const board::ItemModel* ball =
        scope->items->GetItemModelByType(board::ItemType::SuperRainbowBall, 1, board::BeadColor::None);
    for (board::Int2 cell : {board::Int2{4, 4}, board::Int2{5, 4}}) {
      board::ItemStack& stack = *slots[cell]->CurrentItemStack;
      stack.Pop();
      stack.AddItem(*ball);
    }
    auto huds = engine::Engine::Current().FindObjectsOfType<board_view::RocketCannonCoreHUDController>();
    if (huds.size() != 1) {
      state.SkipWithError("the level made no heads-up cannon");
      break;
    }
    huds.front()->SetCharge(1.0f);
    board::IInputCommandReceiver& input = scope->Get<board::IInputCommandReceiver>();
    board::CommandFactory& commands = scope->Get<board::CommandFactory>();
    state.ResumeTiming();
    input.Apply(commands.CreateCommand(
        board::InputCommandType::Swap,
        {{board::Keys::ItemStack, slots[board::Int2{4, 4}]->CurrentItemStack}, {board::Keys::Direction, board::Side::Right}}));
    frames += settle(30);
    state.PauseTiming();
    if (huds.front()->Charge() < 1.0f) planes += cannon.GetNumberOfRockets();
    scope.reset();
    harness.reset();
    state.ResumeTiming();
  }
  state.counters["frames per move"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["planes per move"] =
      benchmark::Counter(static_cast<double>(planes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DoubleSuperBallWithCannonSettled)->Unit(benchmark::kMillisecond)->Iterations(5);

// One engine frame in which 1,000 position tweens are running, each on its own view and far from its end.
void BM_FrameWithAThousandAnimateActions(benchmark::State& state) {
  testing::Harness harness(5);
  std::vector<async::Task<>> runs;
  runs.reserve(1000);
  for (int i = 0; i < 1000; ++i) {
    auto& view = engine::GameObject::Create("Tweened");
    auto& move = view.AddComponent<ui::GameActions::AnimatePositionAction>();
    move.Target = {static_cast<float>(i % 40), static_cast<float>(i / 40), 0.0f};
    move.Duration = 1.0e6f;
    runs.push_back(move.Act());
  }
  harness.Frame();
  for (auto _ : state) harness.Frame();
  for (const auto& run : runs)
    if (run.IsCompleted()) {
      state.SkipWithError("a tween ended during the timed frames");
      break;
    }
}
BENCHMARK(BM_FrameWithAThousandAnimateActions)->Unit(benchmark::kMicrosecond);

// A swap that makes a line of a colour other than blue, the short level's goal colour; none when the board
// offers no such line (it is then refilling or shuffling).
std::optional<board::testing::Move> OtherThanBlue(const board::SlotContainer& slots) {
  const board::testing::BoardMoves moves(slots);
  for (board::Slot* slot : slots.GetCurrentRegionSlots()) {
    for (board::Int2 step : {board::Int2{1, 0}, board::Int2{0, 1}}) {
      const board::testing::Move move{slot->Coord, {slot->Coord.x + step.x, slot->Coord.y + step.y}};
      if (!slots.IsInRange(move.to.x, move.to.y)) continue;
      const board::BeadColor a = moves.ColorAt(move.from, {}), b = moves.ColorAt(move.to, {});
      if (a == board::BeadColor::None || b == board::BeadColor::None || a == b) continue;
      const bool lineFrom = !moves.LineThrough(move.from, move).empty();
      const bool lineTo = !moves.LineThrough(move.to, move).empty();
      if (!lineFrom && !lineTo) continue;
      if ((lineFrom && b == board::BeadColor::Blue) || (lineTo && a == board::BeadColor::Blue)) continue;
      return move;
    }
  }
  return std::nullopt;
}

// The short blue-bead level given twenty moves, without views (every presentation completes at once), played by
// twenty swaps that match no blue where the board offers one, sent the way the board's touch handling sends
// them, from the first swap until the board has asked for the level's result. Only the frames count (the time
// the board's steps take at 60 frames a second); the level's loading and the search for each swap do not. The
// board's own refills are seeded, so every run plays the same level.
void BM_TwentyMoveLevel(benchmark::State& state) {
  using Steady = std::chrono::steady_clock;
  std::int64_t frames = 0, swaps = 0, moves = 0;
  for (auto _ : state) {
    auto harness = std::make_unique<testing::Harness>(21);
    auto scope = std::make_unique<level::LevelScope>("CoreGame\\Levels\\Default\\Level4");
    scope->level.moves = 20;
    scope->Play();
    const board::SlotContainer& slots = scope->Get<board::SlotContainer>();
    board::IInputCommandReceiver& input = scope->Get<board::IInputCommandReceiver>();
    board::CommandFactory& commands = scope->Get<board::CommandFactory>();
    auto ended = [&] {
      const board::GameState result = scope->stateManager.CurrentState();
      return result == board::GameState::Win || result == board::GameState::Lose;
    };
    harness->RunUntil([&] { return Settled(slots); }, 3000);
    Steady::duration stepping{};
    auto frame = [&] {
      const Steady::time_point start = Steady::now();
      harness->Frame();
      stepping += Steady::now() - start;
      ++frames;
    };
    for (int guard = 0; !ended() && guard < 20000; ++guard) {
      std::optional<board::testing::Move> move = Settled(slots) ? OtherThanBlue(slots) : std::nullopt;
      // A resting board whose only lines are blue still plays on: the level must come to its result.
      if (!move && Settled(slots)) move = board::testing::BoardMoves(slots).Find(true);
      if (!move) {
        frame();
        continue;
      }
      input.Apply(commands.CreateCommand(
          board::InputCommandType::Swap,
          {{board::Keys::ItemStack, slots[move->from]->CurrentItemStack},
           {board::Keys::Direction, (move->to - move->from).ToStraightSide()}}));
      ++swaps;
      // The swap first unsettles the board; the next one waits until it rests again.
      for (int start = 0; Settled(slots) && !ended() && start < 100; ++start) frame();
    }
    if (!ended()) {
      state.SkipWithError("the level never asked for its result");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(stepping).count());
    moves += scope->level.moves - scope->Session<board::LevelData>().RemainingMoves();
    scope.reset();
    harness.reset();
  }
  state.counters["moves"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kAvgIterations);
  // A swap sent while the board still held its input is not a move.
  state.counters["swaps"] = benchmark::Counter(static_cast<double>(swaps), benchmark::Counter::kAvgIterations);
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TwentyMoveLevel)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

namespace {

// Match detection and the frame-end clear of its records on a 9x9 board full of beads: with no three
// anywhere (arg 0), and with a row of three in every row (arg 1). A corner is marked changed before each
// detection, so that none is skipped: the first pass reads the corner again, and the detection walks the
// corner's chunks and those that made a pattern. The unchanged board's is timed apart.
void BM_MatchDetection(benchmark::State& state) {
  testing::Harness harness;
  const bool withMatches = state.range(0) != 0;
  board::testing::MatchTestBoard board(withMatches ? board::testing::MatchTestBoard::ThreeInEveryRow()
                                                   : board::testing::MatchTestBoard::NoThreeRows());
  auto& detection = board.System<board::MatchDetectionSystem>();
  board::MatchData& matches = board.Frame<board::MatchData>();
  board::Slot& corner = board.SlotAt({0, 0});
  for (auto _ : state) {
    corner.MarkChanged();
    detection.Update(0.02f);
    benchmark::DoNotOptimize(matches.CreatedMatches.size());
    matches.Clear();
  }
  detection.Update(0.02f);
  state.counters["patterns"] = static_cast<double>(matches.CreatedMatches.size());
}
BENCHMARK(BM_MatchDetection)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

// The same board with no three, left unchanged from one detection to the next.
void BM_MatchDetectionUnchangedBoard(benchmark::State& state) {
  testing::Harness harness;
  board::testing::MatchTestBoard board(board::testing::MatchTestBoard::NoThreeRows());
  auto& detection = board.System<board::MatchDetectionSystem>();
  board::MatchData& matches = board.Frame<board::MatchData>();
  for (auto _ : state) {
    detection.Update(0.02f);
    benchmark::DoNotOptimize(matches.CreatedMatches.size());
    matches.Clear();
  }
}
BENCHMARK(BM_MatchDetectionUnchangedBoard)->Unit(benchmark::kNanosecond);

}  // namespace

namespace {

// One whole shuffle of a dead, full 9x9 region: the 81 coloured pieces collected, permuted along one cycle,
// locked, and moved by a presentation that completes at once. Each iteration also runs the cheap step in which
// the search has found a move, which starts the count of shuffles in a row again.
void BM_ShuffleFullRegion(benchmark::State& state) {
  testing::Harness harness;
  board::testing::ExplosionTestBoard board(board::testing::MatchTestBoard::NoThreeRows(), [](tilvane::di::DiContainer& c) {
    c.BindInterfacesAndSelfTo<board_view::BoardShufflingPresentationHandler>().AsSingle();
    c.BindInterfacesAndSelfTo<board::ShufflingSystem>().AsSingle();
  });
  board.presentation.shuffleDelay = 1.0f;
  auto& system = board.System<board::ShufflingSystem>();
  board.Session<board::SessionStabilityData>().StabilityTime = 2.0f;
  board::HintData& hints = board.Session<board::HintData>();
  for (auto _ : state) {
    hints.IsFindingPatternFinished = true;
    hints.ShouldShuffleOnNoMoveAvailable = false;
    system.Update(0.02f);
    hints.IsFindingPatternFinished = true;
    hints.ShouldShuffleOnNoMoveAvailable = true;
    system.Update(0.02f);
  }
  state.counters["shuffles in a row"] = static_cast<double>(system.CurrentShufflesCount());
}
BENCHMARK(BM_ShuffleFullRegion)->Unit(benchmark::kMicrosecond);

// The split of a full 9x9 region into cells apart from each other and their neighbours, done once per level.
void BM_PlantingCellsOf81(benchmark::State& state) {
  testing::Harness harness;
  auto& manager = engine::GameObject::Create("GameplayManager").AddComponent<board::GameplayManager>();
  manager.Pause();
  analytics::CoreLevelAnalyticsData analyticsData;
  board::testing::ExplosionTestBoard board(board::testing::MatchTestBoard::NoThreeRows(), [&](tilvane::di::DiContainer& c) {
    c.Bind<board::GameplayManager>().FromInstance(manager);
    c.Bind<analytics::CoreLevelAnalyticsData>().FromInstance(analyticsData);
    c.BindInterfacesAndSelfTo<board_view::PowerUpPlacementPresentationHandler>().AsSingle();
    c.BindInterfacesAndSelfTo<board::ParrotLiveOpsHandler>().AsSingle();
    c.BindInterfacesAndSelfTo<board::PowerUpPlacementSystem>().AsSingle();
  });
  // Beads that give way to a planted piece.
  for (board::Slot* slot : board.Slots().GetAllSlots()) {
    board::ItemModel bead = *slot->CurrentItemStack->TopNonAddOn()->Model();
    bead.canReplaceByOtherItems = true;
    board.Put(*slot, board.OwnItemModel(bead));
  }
  auto& system = board.System<board::PowerUpPlacementSystem>();
  for (auto _ : state) system.FindAvailableCoords();
  state.counters["cells apart"] = static_cast<double>(system.CellsApartCount());
  state.counters["neighbours"] = static_cast<double>(system.NeighbourCellsCount());
}
BENCHMARK(BM_PlantingCellsOf81)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// A 9x9 region without any move: four colours, each row shifted by two.
const std::vector<std::string_view>& DeadNineByNine() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> rows;
    for (int y = 8; y >= 0; --y) {
      std::string& row = rows.emplace_back();
      for (int x = 0; x < 9; ++x) row += "rgby"[(x + 2 * y) % 4];
    }
    return rows;
  }();
  static const std::vector<std::string_view> views(texts.begin(), texts.end());
  return views;
}

std::unique_ptr<board::testing::ExplosionTestBoard> HintBoard(bool withMoves) {
  return std::make_unique<board::testing::ExplosionTestBoard>(
      withMoves ? board::testing::MatchTestBoard::NoThreeRows() : DeadNineByNine(), [](tilvane::di::DiContainer& c) {
        c.BindInterfacesAndSelfTo<board::HintPatternHandler>().AsSingle();
        c.BindInterfacesAndSelfTo<board::HintPatternFinder>().AsSingle();
      });
}

// Every cell reads as changed and the finder forgets its walk, so that the next search reads and walks the whole
// board again instead of reusing the walk it keeps.
void MarkEveryCellChanged(board::testing::ExplosionTestBoard& board) {
  for (const board::Slot* slot : board.Slots().GetCurrentRegionSlots()) slot->MarkChanged();
  board.Get<board::HintPatternFinder>().ForgetKeptWalk();
}

// The hint search on a still 9x9 board with a few moves (arg 0) and with none (arg 1), started on its worker
// thread and polled until it has finished, as the hint system does; each iteration clears the results and
// marks every cell changed first.
void BM_HintSearch(benchmark::State& state) {
  testing::Harness harness;
  auto board = HintBoard(state.range(0) == 0);
  auto& finder = board->Get<board::HintPatternFinder>();
  board::HintData& hints = board->Session<board::HintData>();
  for (auto _ : state) {
    hints.Clear();
    MarkEveryCellChanged(*board);
    finder.FindAHint();
    while (!finder.PollFinished()) {
    }
  }
  state.counters["patterns"] = static_cast<double>(hints.HintPatterns.size());
}
BENCHMARK(BM_HintSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same search on the calling thread, as a bot asks for it.
void BM_HintSearchSynchronous(benchmark::State& state) {
  testing::Harness harness;
  auto board = HintBoard(state.range(0) == 0);
  auto& finder = board->Get<board::HintPatternFinder>();
  std::vector<std::shared_ptr<board::Pattern>> patterns;
  for (auto _ : state) {
    patterns.clear();
    MarkEveryCellChanged(*board);
    finder.FindPatterns(patterns);
    benchmark::DoNotOptimize(patterns.data());
  }
  state.counters["patterns"] = static_cast<double>(patterns.size());
}
BENCHMARK(BM_HintSearchSynchronous)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// From the main thread's cancel of a running search until its worker has been joined (thread start excluded).
void BM_HintSearchCancelToJoined(benchmark::State& state) {
  testing::Harness harness;
  auto board = HintBoard(true);
  auto& finder = board->Get<board::HintPatternFinder>();
  std::atomic<bool> inside = false;
  finder.SetLineHook([&](const async::CancellationToken&) { inside = true; });
  for (auto _ : state) {
    inside = false;
    finder.ForgetKeptWalk();
    finder.FindAHint();
    while (!inside) {
    }
    const auto start = std::chrono::steady_clock::now();
    finder.Cancel();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}
BENCHMARK(BM_HintSearchCancelToJoined)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
