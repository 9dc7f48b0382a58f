// The map scene in the running application: composing its context and running to the idle map, as every
// return from a level does, and one popup shown and closed through the map's popup queue.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/composition/GameRoot.h"
#include "app/splash/ShellTemplates.h"
#include "app/states/GameStateManager.h"
#include "meta/flow/LivesPopupHandler.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaSceneInstaller.h"
#include "meta/flow/PopupManager.h"
#include "platform/di/Context.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/EventSystem.h"
#include "support/Harness.h"
#include "ui/kit/PopupUIController.h"

namespace {

using namespace tilvane;

struct Game {
  Game() {
    app::GameRoot::RegisterTemplates();
    app::RegisterShellTemplates();
    engine::GameObject::Create("EventSystem").AddComponent<gui::EventSystem>();
    root.Start();
    root.StateManager().SetIsFirstEntranceInMeta(false);
  }
  std::unique_ptr<di::Context> Compose() {
    auto scene = std::make_unique<di::Context>(&root.RootContext());
    scene->AddInstaller<meta::MetaSceneInstaller>();
    scene->Start();
    return scene;
  }

  testing::Harness harness;
  app::GameRoot root{harness.Engine()};
};

// The map scene's container built and initialised, ending on Default.
void BM_ComposeMapSceneToDefault(benchmark::State& state) {
  Game game;
  for (auto _ : state) {
    std::unique_ptr<di::Context> scene = game.Compose();
    benchmark::DoNotOptimize(scene->Container().Resolve<meta::MetaGameStateManager>().CurrentState());
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ComposeMapSceneToDefault)->Unit(benchmark::kMicrosecond);

// The lives popup queued, shown (Default to Popup), closed and the map back on Default.
void BM_PopupShowAndCloseThroughTheQueue(benchmark::State& state) {
  Game game;
  std::unique_ptr<di::Context> scene = game.Compose();
  auto& popups = scene->Container().Resolve<meta::PopupManager>();
  auto& states = scene->Container().Resolve<meta::MetaGameStateManager>();
  for (auto _ : state) {
    popups.ShowPopup<meta::LivesPopupHandler>();
    auto& handler = static_cast<meta::LivesPopupHandler&>(*popups.GetCurrentPopup());
    ui::PopupUIController& life = *handler.GetPopupController()->GetPopupUIController();
    game.harness.RunUntil([&] { return life.CanClose(); }, 600);
    popups.CloseCurrentPopup();
    game.harness.RunUntil([&] { return states.CurrentState() == meta::MetaSceneState::Default; }, 600);
    game.harness.Frame();  // the popup's object goes
  }
}
BENCHMARK(BM_PopupShowAndCloseThroughTheQueue)->Unit(benchmark::kMillisecond);

}  // namespace
