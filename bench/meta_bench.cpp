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
#include "meta/map/objects/MapObjectHelper.h"
#include "meta/map/objects/ObjectLook.h"
#include "meta/map/tasks/TaskData.h"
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

// The map's start-up bookkeeping over 100 objects, as every return from a level does: the object-to-tasks
// map built from the cohort's maps, then for each object its done steps from the saved progress, the look
// it shows and that look's template path.
void BM_MapObjectsRebuildLooksFromSavedProgress(benchmark::State& state) {
  app::MapObjectsContainer maps;
  maps.mapCohorts.emplace_back();
  maps.mapCohorts[0].cohort = "Default";
  maps.mapCohorts[0].maps.emplace_back();
  for (int i = 0; i < 100; ++i) {
    app::MapObjectData object;
    object.name = "Map0_Object" + std::to_string(i);
    object.transformationType = static_cast<app::TransformationType>(1 + i % 7);
    object.relatedTaskNumbers = {{i + 1, false}};
    if (i % 7 == 4 || i % 7 == 5) object.relatedTaskNumbers.push_back({i + 2, false});
    maps.mapCohorts[0].maps[0].objects.push_back(object);
  }
  const std::vector<int> outOfOrder = {70, 75};
  const std::vector<int> incomplete = {61};
  const meta::TaskProgress progress{60, &outOfOrder, &incomplete};
  for (auto _ : state) {
    meta::TaskData data(&maps, [] { return std::string("Default"); });
    for (const app::MapObjectData& object : maps.mapCohorts[0].maps[0].objects) {
      const auto& related = data.ObjectNameToRelatedTasks.at(object.name);
      const bool done = meta::MapObjectHelper::IsFirstObjectTransformationDone(related, progress);
      const bool second = meta::MapObjectHelper::IsSecondObjectTransformationDone(related, progress, true);
      const meta::ObjectLook look =
          meta::ObjectLook::For(object.name, object.transformationType, meta::ObjectType::Default, done, second, 1);
      if (look.shown)
        benchmark::DoNotOptimize(
            meta::MapObjectHelper::GetResourcesPath(object, *look.shown, true, look.variationIndex));
    }
  }
}
BENCHMARK(BM_MapObjectsRebuildLooksFromSavedProgress)->Unit(benchmark::kMicrosecond);

}  // namespace
