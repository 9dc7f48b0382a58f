// One board step on the 9x9 fixture level with every general system of the board registered.
#include <benchmark/benchmark.h>

#include "board/composition/LevelScopeFixture.h"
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
