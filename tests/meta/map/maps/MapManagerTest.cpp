/*
 * Tests how MapManager picks, unlocks and switches maps, with the map root, loading screen and
 * pins around it. The manager gets the cohort through a function and the saved map from the player
 * data; it publishes the ground and the change events through MapData. A switch runs behind the
 * loading screen, so its effects appear after the harness has run past the screen's delays. Tests
 * that look at a ground call Root() first, which enables the map root and shows the saved map.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/config/MapObjectsContainer.h"
#include "app/config/SplashHintConfig.h"
#include "app/services/MapData.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "meta/map/maps/MapController.h"
#include "meta/map/maps/MapManager.h"
#include "meta/map/maps/MapPinController.h"
#include "meta/map/objects/GroundObjectController.h"
#include "platform/di/Context.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "storage/MetaGameData.h"
#include "storage/TasksData.h"

namespace tilvane::meta {
namespace {

// Two maps for the default cohort (the second unlocked by task 3, map switching by task 5) and a
// one-map row for the "Fresh" cohort; the loading screen waits 0.1 s before and after its action.
class MapManagerTest : public level::testing::PlayerDataTest {
 protected:
  MapManagerTest() {
    for (int i = 0; i < 2; ++i) {
      const std::string path = "Test/Ground" + std::to_string(i);
      // Registered templates outlast one fixture object, so a later test finds the path taken and
      // skips it. The lambda captures nothing and can therefore be kept.
      if (engine::Resources::HasTemplate(path)) continue;
      engine::Resources::RegisterTemplate(path, [](engine::GameObject& root) {
        auto& ground = root.AddComponent<GroundObjectController>();
        ground.cameraMovementBoundary = &root.AddComponent<engine::BoxCollider2D>();
      });
    }
    if (!engine::Resources::HasTemplate("Test/MapLoading"))
      engine::Resources::RegisterTemplate("Test/MapLoading", [](engine::GameObject& root) {
        auto& loading = root.AddComponent<MapLoadingController>();
        loading.beforeActionDelay = 0.1f;
        loading.afterActionDelay = 0.1f;
      });
    app::MapCohort standard;
    standard.cohort = "Default";
    standard.useInDefaultCohort = true;
    standard.multipleMapsUnlockTaskNumber = 5;
    // Map 0 opens with task 0 and map 1 with task 3, while the map button waits for task 5.
    standard.maps = {Map(0, 0), Map(1, 3)};
    app::MapCohort fresh;
    fresh.cohort = "Fresh";
    fresh.maps = {Map(0, 0)};
    maps.mapCohorts = {standard, fresh};

    // The binding and Start come before the manager is built, because it is handed the address of
    // the resolved factory.
    context.Container().BindFactory<MapLoadingController::Factory>().FromComponentInNewTemplate("Test/MapLoading");
    context.Start();
    // The function reads the cohort member on each call, so a test changes the player's cohort
    // just by assigning to it.
    manager = MapManager(&maps, &mapData, prefs.get(), [this] { return cohort; },
                         &context.Container().Resolve<MapLoadingController::Factory>());
  }

  // The map root and its ground go before the map data they write to.
  ~MapManagerTest() override {
    // Empty in tests that never call Root(). Otherwise the frame after Destroy completes the
    // removal while mapData still exists.
    if (engine::GameObject* object = _root.Get()) {
      engine::Destroy(*object);
      harness.Frame();
    }
  }

  static app::MapConfig Map(int index, int unlockTask) {
    app::MapConfig map;
    map.index = index;
    map.unlockTaskNumber = unlockTask;
    // Gives the same path as the template registered in the constructor: index 1 becomes
    // "Test/Ground1".
    map.groundPath = "Test/Ground" + std::to_string(index);
    return map;
  }

  // The map root, enabled: it shows the saved map.
  MapController& Root() {
    engine::GameObject& object = engine::GameObject::Create("Map");
    // Kept inactive while the controller is added and its fields are set, so that enabling it
    // finds the map data and manager in place.
    object.SetActive(false);
    auto& root = object.AddComponent<MapController>();
    root.mapData = &mapData;
    root.mapManager = &manager;
    object.SetActive(true);
    _root = engine::Ref<engine::GameObject>(&object);
    harness.Frame();
    return root;
  }

  static bool LoadingScreenShown() {
    return engine::Engine::Current().FindObjectOfType<MapLoadingController>(true) != nullptr;
  }
  // Reads through the current ground, so a test first asserts that there is one.
  const std::string& GroundName() const { return mapData.CurrentActiveGround->gameObject().Name(); }

  app::MapObjectsContainer maps;
  app::MapData mapData;
  std::string cohort = "Default";
  di::Context context;
  // Declared after the config, map data, cohort and context it uses, and so destroyed before them.
  MapManager manager;

 private:
  engine::Ref<engine::GameObject> _root;
};

TEST_F(MapManagerTest, SwitchingToTheShownMapCallsBackAtOnceWithoutALoadingScreen) {
  Root();
  int calls = 0;
  // False means that no switch was started. The callback has already run when the call returns, as
  // no frame passes before the count is checked.
  EXPECT_FALSE(manager.SwitchMap(0, [&] { ++calls; }, false));
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(LoadingScreenShown());
}

TEST_F(MapManagerTest, SwitchingReplacesTheGroundBehindTheLoadingScreenAndAnnouncesEachStage) {
  Root();
  // Kept to compare addresses after the switch; it is not read through again, since the old ground
  // is replaced.
  GroundObjectController* first = mapData.CurrentActiveGround;
  ASSERT_NE(first, nullptr);
  std::vector<std::string> journal;
  // Records whether the old ground is still set, because listeners of this first event may need it
  // before it is removed.
  mapData.OnMapGoingToChange.Add([&] {
    journal.push_back(mapData.CurrentActiveGround ? "going, old ground still there" : "going");
  });
  mapData.OnMapJustChanged.Add([&](bool isTaskRunning) {
    journal.push_back("just changed to " + std::to_string(manager.CurrentMapIndex()) +
                      (isTaskRunning ? " in a task" : ""));
  });
  mapData.OnMapChanged.Add([&] { journal.push_back("changed"); });

  // The last argument says that a task is running, and it comes back as the argument of
  // OnMapJustChanged.
  EXPECT_TRUE(manager.SwitchMap(1, [&] { journal.push_back("complete"); }, true));
  EXPECT_TRUE(LoadingScreenShown());
  EXPECT_TRUE(journal.empty()) << "nothing changes before the screen's first delay";
  // The two delays of 0.1 s add up to 0.2 s, so half a second covers the whole switch.
  harness.RunFor(0.5);
  // The order is part of the contract: the new index is already current at "just changed", and the
  // caller's callback comes after the last event.
  EXPECT_EQ(journal, (std::vector<std::string>{"going", "just changed to 1 in a task", "changed", "complete"}));
  EXPECT_EQ(prefs->MetaGameData->ActiveMapIndex(), 1) << "the switch is saved";
  ASSERT_NE(mapData.CurrentActiveGround, nullptr);
  EXPECT_NE(mapData.CurrentActiveGround, first);
  EXPECT_EQ(GroundName(), "Ground1(Clone)");
  EXPECT_FALSE(LoadingScreenShown()) << "the screen removes itself";
}

TEST_F(MapManagerTest, TheLoadingScreenRotatesItsHintsWhileItStandsAndGoesOnEvenWhenTheLoadFails) {
  app::SplashHintConfig hints;
  hints.stayTimeInSeconds = 1;
  hints.localizedMapLoadingHints = {"Tap and hold a renovated object to change its look"};
  engine::Resources::RegisterTemplate("Test/HintedLoading", [&hints](engine::GameObject& root) {
    auto& loading = root.AddComponent<MapLoadingController>();
    loading.splashHintConfig = &hints;
    loading.hintText = &engine::GameObject::Create("Hint", &root.transform()).AddComponent<gui::Text>();
    loading.beforeActionDelay = 0.1f;
    loading.afterActionDelay = 0.1f;
  });
  di::Context own;
  own.Container().BindFactory<MapLoadingController::Factory>().FromComponentInNewTemplate("Test/HintedLoading");
  own.Start();
  // A second manager on the same maps and map data, with its own context, so that its loading
  // screen is the one with hints.
  MapManager hinted(&maps, &mapData, prefs.get(), [this] { return cohort; },
                    &own.Container().Resolve<MapLoadingController::Factory>());
  bool done = false;
  // The action throws inside the loading screen. The completion callback must still run and the
  // screen must still go, or the player would be stuck behind it.
  hinted.ShowMapLoading([] { throw std::runtime_error("the ground template is broken"); }, [&] { done = true; });
  // Gives the screen a frame to fill in its first hint. There is one hint in the list, so the
  // expected text is certain.
  harness.Frame();
  auto* screen = engine::Engine::Current().FindObjectOfType<MapLoadingController>(true);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->hintText->GetText(), hints.localizedMapLoadingHints[0]);
  harness.RunFor(0.5);
  EXPECT_TRUE(done) << "a failed load still lifts the screen";
  EXPECT_FALSE(LoadingScreenShown());
}

TEST_F(MapManagerTest, ASavedMapPastTheCohortsMapsShowsAndSavesMapZero) {
  // The default cohort has maps 0 and 1, so the saved 5 fits neither. Zero is shown and also
  // written back, and the next start reads a valid index.
  prefs->MetaGameData->SetActiveMapIndex(5);
  Root();
  EXPECT_EQ(manager.CurrentMapIndex(), 0);
  EXPECT_EQ(prefs->MetaGameData->ActiveMapIndex(), 0);
  ASSERT_NE(mapData.CurrentActiveGround, nullptr);
  EXPECT_EQ(GroundName(), "Ground0(Clone)");

  // A cohort with fewer maps than the one the player switched in.
  prefs->MetaGameData->SetActiveMapIndex(1);
  // Map 1 is valid for the default cohort, but this one has a single map, so the saved index falls
  // back to 0.
  cohort = "Fresh";
  manager.ShowCurrentMap();
  EXPECT_EQ(prefs->MetaGameData->ActiveMapIndex(), 0);
}

TEST_F(MapManagerTest, MapsUnlockWithTheirTasksAndTheCohortDecidesWhichMapsThereAre) {
  EXPECT_FALSE(manager.IsUnlocked(0)) << "a fresh player has not done task 0 yet";
  // Task 0 done opens map 0. Map 1 still needs task 3 and the button task 5.
  prefs->TasksData->SetLastDoneTaskNumber(0);
  EXPECT_TRUE(manager.IsUnlocked(0));
  EXPECT_FALSE(manager.IsUnlocked(1));
  EXPECT_FALSE(manager.IsMapButtonUnlocked());
  // Task 5 is past map 1's task 3 and exactly meets the button's 5, so the limit itself counts as
  // reached.
  prefs->TasksData->SetLastDoneTaskNumber(5);
  EXPECT_TRUE(manager.IsUnlocked(1));
  EXPECT_TRUE(manager.IsMapButtonUnlocked());
  EXPECT_FALSE(manager.IsUnlocked(2)) << "no such map";
  EXPECT_EQ(manager.GetMap(2), nullptr);
  EXPECT_EQ(manager.GetMap(-1), nullptr);
  cohort = "Fresh";
  EXPECT_EQ(manager.GetMap(1), nullptr);
  // Map 1 exists in the default row but not in "Fresh", so finding it proves which row was read.
  cohort = "Unknown";
  EXPECT_NE(manager.GetMap(1), nullptr) << "an unknown cohort reads the default row";
}

TEST_F(MapManagerTest, OnlyAnOpenPinOfAnotherMapSwitches) {
  prefs->TasksData->SetLastDoneTaskNumber(0);
  Root();
  // Builds a pin with its own child objects for the four parts. The pin shows its state after a
  // frame has run, so callers run one before checking.
  auto pin = [&](int index) -> MapPinController& {
    engine::GameObject& object = engine::GameObject::Create("Pin" + std::to_string(index));
    auto& p = object.AddComponent<MapPinController>();
    p.mapManager = &manager;
    p.mapIndex = index;
    p.button = &object.AddComponent<gui::Button>();
    p.iconImage = &object.AddComponent<gui::Image>();
    p.iconImage->sprite = "map_icon";
    p.characterSprite = "heroine_icon";
    for (auto* part : {&p.lockIcon, &p.pinImage, &p.whiteCircleImage, &p.orangeCircleImage})
      *part = &engine::GameObject::Create("Part", &object.transform());
    return p;
  };
  MapPinController& shown = pin(0);
  MapPinController& locked = pin(1);
  harness.Frame();
  int clicks = 0;
  // Neither pin may react: the first belongs to the map already shown, and the second needs task 3
  // while the last done task is 0.
  for (MapPinController* p : {&shown, &locked}) {
    p->Clicked.Add([&] { ++clicks; });
    p->OnClick();
  }
  harness.RunFor(0.5);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(manager.CurrentMapIndex(), 0);
  EXPECT_FALSE(LoadingScreenShown());
  EXPECT_TRUE(shown.IsSelected());
  EXPECT_TRUE(shown.pinImage->ActiveSelf());
  // The pin of the shown map carries the character's icon in place of the map icon.
  EXPECT_EQ(shown.iconImage->sprite, "heroine_icon");
  EXPECT_TRUE(locked.lockIcon->ActiveSelf());
  EXPECT_FALSE(locked.orangeCircleImage->ActiveSelf());

  // Task 3 is exactly what map 1 asks for. A new pin is made for it, so its state is worked out
  // from the new progress.
  prefs->TasksData->SetLastDoneTaskNumber(3);
  MapPinController& open = pin(1);
  harness.Frame();
  EXPECT_TRUE(open.orangeCircleImage->ActiveSelf());
  EXPECT_EQ(open.iconImage->sprite, "map_icon");
  open.Clicked.Add([&] { ++clicks; });
  open.OnClick();
  // Clicked is raised within OnClick, while the map index changes after the loading screen's first
  // delay, hence the run before the last check.
  EXPECT_EQ(clicks, 1);
  harness.RunFor(0.5);
  EXPECT_EQ(manager.CurrentMapIndex(), 1);
}

}  // namespace
}  // namespace tilvane::meta
