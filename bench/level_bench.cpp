// Entering a level as a retry does: the level chosen and its asset read, the scene's installers run and the
// level's creation through to the goal popup, on the 9x9 first level. Target: at most 20 ms, so a retry
// reloads without a visible stall. And one frame of that level's board waiting for a move (beads idling,
// the hint coming up), drawn offscreen at 720x1280 with the software renderer: at most 4 ms; the same frame
// undrawn: at most 0.5 ms.
#include <benchmark/benchmark.h>

#include "app/composition/GameRoot.h"
#include "board/model/core/CoreSceneState.h"
#include "board/model/core/GameState.h"
#include "board/model/data/LevelModel.h"
#include "level_scene/CoreGameStateManager.h"
#include "level_scene/CoreSceneStateManager.h"
#include "level_scene/scene/CoreGameScene.h"
#include "platform/di/Context.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Scene.h"
#include "support/Harness.h"
#include "OffscreenDrawing.h"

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
  // A scene load may still be under way: the level's context ends before the application's that is its
  // parent, whether the load took it yet or not.
  level::CoreGameScene::End();
  level::CoreGameScene::EndRetired();
}
BENCHMARK(BM_EnterLevel)->Unit(benchmark::kMillisecond);

// The first level entered and waiting for the player's move, as both frame benchmarks measure it.
class EnteredLevel {
 public:
  EnteredLevel() {
    _root.Start();
    auto& scenes = _harness.Engine().Scenes();
    scenes.RegisterScene("Empty", [](engine::Scene&) {});
    scenes.sceneLoaded.Add([](engine::Scene&, engine::LoadSceneMode) { level::CoreGameScene::EndRetired(); });
    di::Context& scene = level::CoreGameScene::Build(_root.RootContext());
    _waiting = _harness.RunUntil(
        [&] { return scene.Container().Resolve<level::CoreSceneStateManager>().CurrentState() == board::CoreSceneState::Board; }, 600);
  }
  ~EnteredLevel() {
    _harness.Engine().SetRenderer(&_harness.Renderer());
    level::CoreGameScene::End();
    auto& scenes = _harness.Engine().Scenes();
    scenes.LoadScene("Empty");
    _harness.RunUntil([&] { return !scenes.IsLoading(); }, 60);
    level::CoreGameScene::EndRetired();
  }
  EnteredLevel(const EnteredLevel&) = delete;
  EnteredLevel& operator=(const EnteredLevel&) = delete;

  bool Waiting() const { return _waiting; }
  testing::Harness& Harness() { return _harness; }

 private:
  testing::Harness _harness;
  bool _templates = (app::GameRoot::RegisterTemplates(), true);  // before the root is made
  app::GameRoot _root{_harness.Engine()};
  bool _waiting = false;
};

void BM_LevelFrameDrawnAt720x1280(benchmark::State& state) {
  EnteredLevel level;
  if (!level.Waiting()) {
    state.SkipWithError("the level never waited for a move");
    return;
  }
  testing::Harness& harness = level.Harness();
  bench::OffscreenDrawing drawing(harness, state);
  if (!drawing.Drawing()) return;
  harness.RunFrames(2);  // the textures of what the board shows are made once
  long redrawn = 0;
  for (auto _ : state) {
    harness.Frame();
    redrawn += drawing.Renderer().LastFrameRedrawnPixels();
  }
  state.counters["redrawn"] = benchmark::Counter(static_cast<double>(redrawn), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LevelFrameDrawnAt720x1280)->Unit(benchmark::kMillisecond);

// The same frame with nothing drawn, as tests, bots and the headless game run it: at most 0.5 ms.
void BM_LevelFrameHeadless(benchmark::State& state) {
  EnteredLevel level;
  if (!level.Waiting()) {
    state.SkipWithError("the level never waited for a move");
    return;
  }
  testing::Harness& harness = level.Harness();
  harness.RunFrames(2);
  for (auto _ : state) harness.Frame();
}
BENCHMARK(BM_LevelFrameHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace
