// The board's step on the 9x9 fixture level with every general system registered, a whole move on the fixture
// level from a settled board to the next, a double bomb from its swap until the board rests again, and match
// detection alone.
#include <benchmark/benchmark.h>

#include <memory>

#include "board/composition/BoardMoves.h"
#include "board/composition/LevelScope.h"
#include "board/systems/GameplayManager.h"
#include "board/systems/ItemGenerationSystem.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/TargetManager.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/Items.h"
#include "board/model/core/CommandFactory.h"
#include "board/model/core/IInputCommandReceiver.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/MatchData.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Items.h"
#include "board/testing/MatchTestBoard.h"
#include "support/Harness.h"

namespace {

using namespace tilvane;

void BM_BoardStepWithEveryGeneralSystem(benchmark::State& state) {
  testing::Harness harness;
  board::LevelScope scope("CoreGame\\Levels\\Default\\Level3");
  scope.level.hasTutorial = true;  // the tutorial system takes part too
  scope.Play();
  harness.RunFrames(2);
  board::GameplayManager& manager = *scope.manager;
  state.counters["active systems"] = static_cast<double>(manager.ActiveSystems().size());
  for (auto _ : state) manager.Update();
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
// its generation seeded and its moves unlimited.
struct SettledMoveGame {
  explicit SettledMoveGame(std::uint64_t seed) : harness(seed), scope("CoreGame\\Levels\\Default\\Level1") {
    scope.animations.itemHitDelay = 0.0f;
    scope.Play();
    if (auto* generation = scope.manager->GetSystem<board::ItemGenerationSystem>()) generation->SeedRandom(seed);
    scope.Session<board::LevelData>().SetRemainingMoves(1'000'000);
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
  board::LevelScope scope;
};

// One move from a settled board to the next, board steps only, at 60 frames a second: a swap into a line of
// three, then the destruction, refill and cascades until the board settles again. Time per move, and the frames
// the move takes. When the board offers no line of three, a new level is built (untimed) on the next seed, so
// every run plays the same moves however long it is.
void BM_OrdinaryMoveSettled(benchmark::State& state) {
  std::uint64_t seed = 12;
  auto game = std::make_unique<SettledMoveGame>(seed);
  std::int64_t frames = 0, levels = 1;
  for (auto _ : state) {
    std::optional<board::testing::Move> move = board::testing::BoardMoves(game->Slots()).Find(true);
    if (!move) {
      state.PauseTiming();
      game.reset();
      game = std::make_unique<SettledMoveGame>(++seed);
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
BENCHMARK(BM_OrdinaryMoveSettled)->Unit(benchmark::kMicrosecond);

// Two bombs swapped at the centre of the full 9x9 fixture board, without views (so every presentation completes
// at once), from the swap to the frame the board rests again: every scheduled hit applied, every destroyed stack
// released, every refill landed. Time per double bomb, and the frames it takes at 60 frames a second.
void BM_DoubleBombSettled(benchmark::State& state) {
  std::int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto harness = std::make_unique<testing::Harness>(77);
    auto scope = std::make_unique<board::LevelScope>("CoreGame\\Levels\\Default\\Level1");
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

}  // namespace

namespace {

// Match detection and the frame-end clear of its records on a 9x9 board full of beads: with no three
// anywhere (arg 0), and with a row of three in every row (arg 1).
void BM_MatchDetection(benchmark::State& state) {
  testing::Harness harness;
  const bool withMatches = state.range(0) != 0;
  board::testing::MatchTestBoard board(withMatches ? board::testing::MatchTestBoard::ThreeInEveryRow()
                                                   : board::testing::MatchTestBoard::NoThreeRows());
  auto& detection = board.System<board::MatchDetectionSystem>();
  board::MatchData& matches = board.Frame<board::MatchData>();
  for (auto _ : state) {
    detection.Update(0.02f);
    benchmark::DoNotOptimize(matches.CreatedMatches.size());
    matches.Clear();
  }
  detection.Update(0.02f);
  state.counters["patterns"] = static_cast<double>(matches.CreatedMatches.size());
}
BENCHMARK(BM_MatchDetection)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

}  // namespace
