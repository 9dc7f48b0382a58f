// Entering a level as a retry does: the level chosen and its asset read, the scene's installers run and the
// level's creation through to the goal popup, on the 9x9 first level. Target: at most 20 ms, so a retry
// reloads without a visible stall.
#include <benchmark/benchmark.h>

#include "app/composition/GameRoot.h"
#include "board/model/data/LevelModel.h"
#include "level_scene/CoreGameStateManager.h"
#include "level_scene/GameState.h"
#include "level_scene/scene/CoreGameScene.h"
#include "platform/di/Context.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Scene.h"
#include "support/Harness.h"

namespace {

using namespace tilvane;

void BM_EnterLevel(benchmark::State& state) {
  testing::Harness harness;
  app::GameRoot::RegisterTemplates();
  app::GameRoot root{harness.Engine()};
  root.Start();
  auto& scenes = harness.Engine().Scenes();
  scenes.RegisterScene("Empty", [](engine::Scene&) {});
  scenes.sceneLoaded.Add([](engine::Scene&, engine::LoadSceneMode) { level::CoreGameScene::EndRetired(); });
  for (auto _ : state) {
    di::Context& scene = level::CoreGameScene::Build(root.RootContext());
    benchmark::DoNotOptimize(scene.Container().Resolve<level::CoreGameStateManager>().CurrentState());
    state.PauseTiming();
    const auto& level = scene.Container().Resolve<board::LevelModel>();
    state.counters["cells"] = static_cast<double>(level.boardSizeX * level.boardSizeY);
    // The level goes as a scene load takes it: its objects, then its context once the next scene is in.
    scenes.LoadScene("Empty");
    harness.Frame();
    state.ResumeTiming();
  }
  level::CoreGameScene::EndRetired();
}
BENCHMARK(BM_EnterLevel)->Unit(benchmark::kMillisecond);

}  // namespace
