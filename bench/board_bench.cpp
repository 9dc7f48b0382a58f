// The board's step on the 9x9 fixture level with every general system registered, and match detection alone.
#include <benchmark/benchmark.h>

#include "board/composition/LevelScopeFixture.h"
#include "board/model/core/MatchData.h"
#include "board/testing/MatchTestBoard.h"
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
