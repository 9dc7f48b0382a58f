// The map scene in the running application: composing its context and running to the idle map, as every
// return from a level does, one popup shown and closed through the map's popup queue, every catalogue
// popup shown in turn, one automatic choice over the map's actions and popup handlers (made at every entry
// into the idle map), the start-up of 100 map objects rebuilding their looks from saved progress (the
// bookkeeping alone, then the objects), the heads-up display's set-up, a drawn frame of the map with the
// display and a popup open, and the variations popup opened with six buttons.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/composition/GameRoot.h"
#include "app/config/LettersConfig.h"
#include "app/config/SecurityConfig.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/MapData.h"
#include "app/splash/ShellTemplates.h"
#include "app/states/GameStateManager.h"
#include "economy/offers/OfferManager.h"
#include "live_events/ActionHandler.h"
#include "meta/flow/AutomaticActionManager.h"
#include "meta/flow/LetterManager.h"
#include "meta/flow/LivesPopupHandler.h"
#include "meta/flow/MapAreaManager.h"
#include "meta/flow/MapHud.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaSceneInstaller.h"
#include "meta/flow/PopupHandler.h"
#include "meta/flow/ObjectVariationsPopupController.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/TaskStepManager.h"
#include "meta/map/objects/MapObjectHelper.h"
#include "meta/map/objects/MapObjectsManager.h"
#include "meta/map/objects/ObjectController.h"
#include "meta/map/objects/ObjectExtraVariationController.h"
#include "meta/map/objects/ObjectFacade.h"
#include "meta/map/objects/ObjectLook.h"
#include "meta/map/objects/ObjectTransformationController.h"
#include "meta/map/objects/ObjectVariationController.h"
#include "meta/map/tasks/TaskData.h"
#include "platform/di/Context.h"
#include "platform/di/DiContainer.h"
#include "platform/di/TypeName.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/gui/EventSystem.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/TasksData.h"
#include "support/Harness.h"
#include "ui/kit/PopupUIController.h"
#include "OffscreenDrawing.h"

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

// Every handler of the map's catalogue asked to show its popup, one after another: the time of the request
// (the handler's rule, its popup made from its template, its show effects), each popup closed between two
// requests untimed. The counter `slowest_ms` is the slowest single request of the run; the label names its
// handler.
void BM_ShowEveryCataloguePopup(benchmark::State& state) {
  Game game;
  game.root.RootContext().Container().Resolve<economy::OfferManager>().SetActiveOffers(
      {app::OfferType::Special, app::OfferType::Double, app::OfferType::DecorativeDoubleOffer});
  std::unique_ptr<di::Context> scene = game.Compose();
  di::DiContainer& container = scene->Container();
  container.Resolve<meta::MetaSceneData>().SetIsInTutorial(true);  // nothing shows by itself meanwhile
  auto& popups = container.Resolve<meta::PopupManager>();
  std::vector<meta::PopupHandler*> handlers;
  for (meta::PopupHandler* handler : container.ResolveAll<meta::PopupHandler>()) {
    const std::string name = di::TypeName(typeid(*handler));
    // These need a live event or a selected map object to show.
    if (name.ends_with("LiveEventPopupHandler") || name.ends_with("LiveEventInfoPopupHandler") ||
        name.ends_with("ObjectVariationPopupHandler"))
      continue;
    handlers.push_back(handler);
  }
  // The authored letter waits in the inbox from the start, so the letter popup has a letter to show.
  for (app::LocalLetterConfig& letter : container.Resolve<app::LettersConfig>().localLetters) {
    letter.minLevel = 0;
    letter.minTaskNumber = std::numeric_limits<int>::min();
  }
  double slowest = 0;
  std::string slowestName;
  for (auto _ : state) {
    for (meta::PopupHandler* handler : handlers) {
      state.PauseTiming();
      container.Resolve<meta::LetterManager>().ClearClaims();
      container.Resolve<meta::MapAreaManager>().RecentlyCompletedAreas.assign(1, app::MapAreaConfig{});
      state.ResumeTiming();
      const auto start = std::chrono::steady_clock::now();
      popups.ShowPopup(&typeid(*handler), false);
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      if (ms > slowest) {
        slowest = ms;
        slowestName = di::TypeName(typeid(*handler));
      }
      state.PauseTiming();
      game.harness.RunFrames(2);
      popups.CloseCurrentPopup();
      game.harness.RunUntil([&] { return !handler->IsShowing(); }, 600);
      game.harness.Frame();  // the popup's object goes
      state.ResumeTiming();
    }
  }
  state.counters["popups"] = static_cast<double>(handlers.size());
  state.counters["slowest_ms"] = slowest;
  state.SetLabel("slowest: " + slowestName);
}
BENCHMARK(BM_ShowEveryCataloguePopup)->Unit(benchmark::kMillisecond)->Iterations(5);

// One choice of the idle map over the 20 actions and the 83 popup handlers, none of them eligible (the usual
// case: every entry into Default asks them all). The choice's 50 ms wait is not part of it.
void BM_AutomaticChoiceOverEveryActionAndPopup(benchmark::State& state) {
  Game game;
  std::unique_ptr<di::Context> scene = game.Compose();
  game.harness.RunFor(0.2);  // the visit's first choice has run
  auto& manager = scene->Container().Resolve<meta::AutomaticActionManager>();
  for (auto _ : state) benchmark::DoNotOptimize(manager.RunOnce());
  state.counters["actions"] = static_cast<double>(scene->Container().ResolveAll<live_events::ActionHandler>().size());
  state.counters["popupHandlers"] = static_cast<double>(scene->Container().ResolveAll<meta::PopupHandler>().size());
}
BENCHMARK(BM_AutomaticChoiceOverEveryActionAndPopup)->Unit(benchmark::kMicrosecond);

// The map's start-up bookkeeping over 100 objects, as every return from a level does: the object-to-tasks
// map built from the cohort's maps, then for each object its done steps from the saved progress, the look
// it shows and that look's template path.
// 100 objects of map 0 over the seven renovating types, one task each (the two-step types two).
app::MapObjectsContainer HundredObjects() {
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
  return maps;
}

void BM_MapObjectsRebuildLooksFromSavedProgress(benchmark::State& state) {
  const app::MapObjectsContainer maps = HundredObjects();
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

// The same start-up with the objects themselves, as the map scene makes them: each of the 100 objects with
// its facade and controllers starts in one frame, works out its done steps from the saved progress and
// makes the look it shows from its template (sprites; variations carry their marker). Destroying the
// objects is not timed.
void BM_MapObjectsStartUpWithTheirLooks(benchmark::State& state) {
  testing::Harness harness;
  const app::MapObjectsContainer maps = HundredObjects();
  for (const app::MapObjectData& object : maps.mapCohorts[0].maps[0].objects) {
    const std::string folder = "Prefabs\\MetaGame\\Maps\\Map0\\" + object.name;
    auto sprite = [](engine::GameObject& root) { root.AddComponent<engine::SpriteRenderer>(); };
    engine::Resources::RegisterTemplate(folder + "_Before", sprite);
    engine::Resources::RegisterTemplate(folder + "_After", sprite);
    engine::Resources::RegisterTemplate(folder + "_Transition", sprite);
    for (int i = 1; i <= 3; ++i)
      engine::Resources::RegisterTemplate(folder + "_Variation_" + std::to_string(i), [](engine::GameObject& root) {
        root.AddComponent<engine::SpriteRenderer>();
        root.AddComponent<meta::ObjectVariationController>();
      });
  }
  // Bench values of the right shapes, not the game's.
  app::SecurityConfig security;
  security.PlayerPrefsEncryptRandomKeyName = "BenchInstallKey";
  security.PlayerPrefsEncryptPrivateKeyPrefix = "Bq";
  security.PlayerPrefsEncryptPrivateKeyRandom = "n1p";
  security.PlayerPrefsEncryptPrivateKeySuffix = "y8W";
  security.PlayerPrefsHashKeys = {"hk-bench"};
  storage::PlayerPrefsManager prefs(security, nullptr);
  prefs.TasksData->SetLastDoneTaskNumber(60);
  prefs.TasksData->SetOutOfOrderDoneTasks({70, 75});
  prefs.TasksData->SetIncompleteDoublePartTasks({61});
  meta::TaskData taskData(&maps, [] { return std::string("Default"); });
  app::MapData mapData;
  meta::MapObjectsManager mapObjects{prefs.MetaGameData};
  auto& coroutines = engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>();
  // Objects whose look is to be gone (a done Disappear) remove themselves.
  std::vector<engine::Ref<engine::GameObject>> made;
  made.reserve(maps.mapCohorts[0].maps[0].objects.size());
  for (auto _ : state) {
    for (const app::MapObjectData& object : maps.mapCohorts[0].maps[0].objects) {
      engine::GameObject& go = engine::GameObject::Create(object.name);
      auto& facade = go.AddComponent<meta::ObjectFacade>();
      facade.mapData = &mapData;
      facade.transformationType = object.transformationType;
      facade.colliders = engine::GameObject::Create("Colliders", &go.transform());
      auto& controller = go.AddComponent<meta::ObjectController>();
      controller.facade = &facade;
      controller.taskData = &taskData;
      controller.playerPrefsManager = &prefs;
      controller.mapData = &mapData;
      auto& extras = go.AddComponent<meta::ObjectExtraVariationController>();
      extras.facade = &facade;
      extras.mapObjectsManager = &mapObjects;
      extras.mapData = &mapData;
      auto& transformation = go.AddComponent<meta::ObjectTransformationController>();
      transformation.facade = &facade;
      transformation.coroutineHandler = &coroutines;
      facade.objectController = &controller;
      facade.extraVariationController = &extras;
      facade.transformationController = &transformation;
      made.emplace_back(&go);
    }
    harness.Frame();
    state.PauseTiming();
    int shown = 0;
    for (engine::Ref<engine::GameObject>& go : made)
      if (auto* facade = go ? go->GetComponent<meta::ObjectFacade>() : nullptr)
        shown += (facade->oldObject || facade->newObject || facade->newVariationalObject) ? 1 : 0;
    state.counters["looksShown"] = shown;
    for (engine::Ref<engine::GameObject>& go : made)
      if (go) engine::Destroy(go.Get());
    made.clear();
    harness.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MapObjectsStartUpWithTheirLooks)->Unit(benchmark::kMicrosecond);

// The heads-up display's set-up, as every map visit does: its object tree built and injected, then the
// first frame that runs its components' Awake and Start (bars, buttons, subscriptions, side measurements).
void BM_HudSetUp(benchmark::State& state) {
  Game game;
  std::unique_ptr<di::Context> scene = game.Compose();
  game.harness.RunFrames(2);
  auto& hud = scene->Container().Resolve<meta::MapHud>();
  hud.Dispose();  // each round builds it afresh
  game.harness.Frame();
  for (auto _ : state) {
    hud.Initialize();
    game.harness.Frame();
    state.PauseTiming();
    hud.Dispose();
    game.harness.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HudSetUp)->Unit(benchmark::kMicrosecond);

// One frame of the idle map with the heads-up display and the lives popup open, drawn offscreen at 720x1280
// with the software renderer: it should stay under 6 ms.
void BM_MapFrameWithHudAndPopupDrawnAt720x1280(benchmark::State& state) {
  Game game;
  std::unique_ptr<di::Context> scene = game.Compose();
  game.harness.RunFrames(120);  // the ground, its objects' first looks and the opening zoom-in
  bench::OffscreenDrawing drawing(game.harness, state);
  if (!drawing.Drawing()) return;
  scene->Container().Resolve<meta::PopupManager>().ShowPopup<meta::LivesPopupHandler>();
  game.harness.RunFrames(60);  // the popup's entrance, and the textures of what the view shows
  for (auto _ : state) game.harness.Frame();
  state.counters["popup"] = scene->Container().Resolve<meta::PopupManager>().GetCurrentPopup() != nullptr;
}
BENCHMARK(BM_MapFrameWithHudAndPopupDrawnAt720x1280)->Unit(benchmark::kMillisecond);

// The variations popup of the sofa opened with six buttons (three variations, three extra looks): made from
// its template, its buttons made and highlighted, its first frame run. Closed between openings untimed. It
// should stay under 5 ms headless.
void BM_OpenVariationsPopupWithSixButtons(benchmark::State& state) {
  Game game;
  std::unique_ptr<di::Context> scene = game.Compose();
  game.harness.RunFrames(120);  // the ground and its objects
  meta::ObjectFacade* sofa = meta::TaskStepManager::GetObjectFacade("Map0_Sofa");
  if (sofa == nullptr) {
    state.SkipWithError("the map has no sofa");
    return;
  }
  auto& factory = scene->Container().Resolve<meta::ObjectVariationsPopupController::Factory>();
  std::size_t buttons = 0;
  for (auto _ : state) {
    meta::VariationPopupData data;
    data.facade = sofa;
    data.variationSprites = {"Map/Map0/Sofa_After", "Map/Map0/Sofa_After", "Map/Map0/Sofa_After"};
    for (const char* id : {"a", "b", "c"}) data.extraVariationsData.push_back({"Map/Map0/Sofa_After", id});
    meta::ObjectVariationsPopupController* popup = factory.Create(std::move(data));
    game.harness.Frame();
    buttons = popup->GetVariationButtons().size();
    state.PauseTiming();
    popup->GetPopupUIController()->OnClose();
    game.harness.RunFor(1.0);
    state.ResumeTiming();
  }
  state.counters["buttons"] = static_cast<double>(buttons);
}
BENCHMARK(BM_OpenVariationsPopupWithSixButtons)->Unit(benchmark::kMillisecond);

}  // namespace
