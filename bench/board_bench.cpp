// The board's step on the 9x9 fixture level with every general system registered, a whole move on the fixture
// level with its views, match detection alone, one whole shuffle of a full 9x9 region, and the split of 81 cells
// into the power-up planting lists.
#include <benchmark/benchmark.h>

#include "board/composition/BoardMoves.h"
#include "board/composition/LevelScopeFixture.h"
#include "board/model/core/CommandFactory.h"
#include "board/model/core/HintData.h"
#include "board/model/core/SessionStabilityData.h"
#include "board/model/core/IInputCommandReceiver.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/MatchData.h"
#include "board/model/entities/ItemStack.h"
#include "board/systems/GameplayManager.h"
#include "board/systems/ParrotLiveOpsHandler.h"
#include "board/systems/PowerUpPlacementSystem.h"
#include "board/systems/ShufflingSystem.h"
#include "board/testing/ExplosionTestBoard.h"
#include "board/testing/MatchTestBoard.h"
#include "board_view/BoardShufflingPresentationHandler.h"
#include "board_view/PowerUpPlacementPresentationHandler.h"
#include "analytics/CoreLevelAnalyticsData.h"
#include "platform/engine/GameObject.h"
#include "support/Harness.h"

namespace {

using namespace tilvane;

void BM_BoardStepWithEveryGeneralSystem(benchmark::State& state) {
  testing::Harness harness;
  board::testing::LevelScope scope("CoreGame\\Levels\\Default\\Level3");
  scope.level.hasTutorial = true;  // the tutorial system takes part too
  scope.Play();
  harness.RunFrames(2);
  board::GameplayManager& manager = *scope.manager;
  state.counters["active systems"] = static_cast<double>(manager.ActiveSystems().size());
  for (auto _ : state) manager.Update();
}
BENCHMARK(BM_BoardStepWithEveryGeneralSystem)->Unit(benchmark::kNanosecond);

// Every cell holds a resting, unlocked stack.
bool Settled(const board::SlotContainer& slots) {
  for (board::Slot* slot : slots.GetCurrentRegionSlots()) {
    const auto& stack = slot->CurrentItemStack;
    if (!stack || !stack->IsFullyFree() || stack->GravityData.GravityState() != board::GravityState::Resting)
      return false;
  }
  return true;
}

// One move from a settled board to the next, views and all, at 60 frames a second: a swap into a line of three,
// sent the way the board's touch handling sends it, then the destruction, refill and cascades until every cell
// rests again. Time per move, and the frames the move takes.
void BM_OrdinaryMoveSettled(benchmark::State& state) {
  testing::Harness harness;
  board::testing::LevelScope scope("CoreGame\\Levels\\Default\\Level1");
  scope.AddViews();
  scope.Play();
  // Enough moves that the level never runs out during the run.
  scope.Session<board::LevelData>().SetRemainingMoves(1'000'000);
  const board::SlotContainer& slots = scope.Get<board::SlotContainer>();
  board::IInputCommandReceiver& input = scope.Get<board::IInputCommandReceiver>();
  board::CommandFactory& commands = scope.Get<board::CommandFactory>();
  auto settle = [&] {
    int frames = 0;
    for (int calm = 0; calm < 3 && frames < 3000; ++frames) {
      harness.Frame();
      calm = Settled(slots) ? calm + 1 : 0;
    }
    return frames;
  };
  settle();
  std::int64_t frames = 0;
  for (auto _ : state) {
    const std::optional<board::testing::Move> move = board::testing::BoardMoves(slots).Find(true);
    if (!move) {
      state.SkipWithError("the settled board offers no line of three");
      break;
    }
    board::Slot& origin = *slots[move->from];
    input.Apply(commands.CreateCommand(
        board::InputCommandType::Swap,
        {{board::Keys::ItemStack, origin.CurrentItemStack}, {board::Keys::Direction, (move->to - move->from).ToStraightSide()}}));
    frames += settle();
  }
  state.counters["frames per move"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OrdinaryMoveSettled)->Unit(benchmark::kMicrosecond)->Iterations(12);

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
