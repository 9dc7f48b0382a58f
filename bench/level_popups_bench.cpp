// Opening the level's popups from their templates, as they open during play: the lose popup with its goals
// and offer, the win popup with its reward canvases, and the pre-level popup of a retry; each made, injected
// and run through its first frame on the 9x9 first level. Target: well inside one 60 fps frame (16.7 ms).
#include <benchmark/benchmark.h>

#include <functional>

#include "app/composition/GameRoot.h"
#include "app/config/CoreLevelContext.h"
#include "board/model/core/CoreSceneState.h"
#include "level_scene/CoreSceneStateManager.h"
#include "level_scene/popups/LosePopupController.h"
#include "level_scene/popups/PreLevelPopupFactory.h"
#include "level_scene/popups/WinPopupController.h"
#include "level_scene/scene/CoreGameScene.h"
#include "platform/di/Context.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "support/Harness.h"
#include "ui/kit/PopupController.h"

namespace {

using namespace tilvane;

// Runs `open` (which makes one popup and returns its object) and a frame per iteration; the popup is removed
// outside the timing.
void MeasurePopup(benchmark::State& state, const std::function<engine::Component*(di::DiContainer&)>& open) {
  testing::Harness harness;
  app::GameRoot::RegisterTemplates();
  app::GameRoot root{harness.Engine()};
  root.Start();
  auto& scenes = harness.Engine().Scenes();
  scenes.RegisterScene("Empty", [](engine::Scene&) {});
  scenes.sceneLoaded.Add([](engine::Scene&, engine::LoadSceneMode) { level::CoreGameScene::EndRetired(); });
  di::Context& scene = level::CoreGameScene::Build(root.RootContext());
  harness.RunUntil(
      [&] { return scene.Container().Resolve<level::CoreSceneStateManager>().CurrentState() == board::CoreSceneState::Board; },
      600);
  for (auto _ : state) {
    engine::Component* popup = open(scene.Container());
    harness.Frame();
    state.PauseTiming();
    harness.Engine().DestroyImmediate(popup->gameObject());
    state.ResumeTiming();
  }
  level::CoreGameScene::End();
  scenes.LoadScene("Empty");
  harness.RunUntil([&] { return !scenes.IsLoading(); }, 60);
  level::CoreGameScene::EndRetired();
}

void BM_OpenLosePopup(benchmark::State& state) {
  MeasurePopup(state, [](di::DiContainer& c) -> engine::Component* {
    return c.ResolveId<level::LosePopupController::Factory>("Normal").Create();
  });
}
BENCHMARK(BM_OpenLosePopup)->Unit(benchmark::kMillisecond);

void BM_OpenWinPopup(benchmark::State& state) {
  MeasurePopup(state, [](di::DiContainer& c) -> engine::Component* {
    return c.ResolveId<level::WinPopupController::Factory>("Normal").Create();
  });
}
BENCHMARK(BM_OpenWinPopup)->Unit(benchmark::kMillisecond);

void BM_OpenPreLevelPopup(benchmark::State& state) {
  MeasurePopup(state, [](di::DiContainer& c) -> engine::Component* {
    return c.ResolveId<level::PreLevelPopupFactory>("Normal").Create(app::CoreLevelContext::Main, [] {});
  });
}
BENCHMARK(BM_OpenPreLevelPopup)->Unit(benchmark::kMillisecond);

}  // namespace
