/*
 * Checks how the map's areas lock, unlock and complete as the saved task number grows. StartScene
 * saves the starting progress, binds the services and starts the context; PlaceMap then adds the
 * area view, and Record moves the progress on and has the manager compare. The manager's events
 * are collected in `announced`, while the view's requests for popups are counted by FakeHost.
 * Locks come from templates registered by the fixture, whose actions merely wait a few frames. Two
 * tests call CheckArea directly, one with made-up areas and one with the shipped configuration.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/config/ConfigAssets.h"
#include "app/config/MapAreasConfig.h"
#include "app/text/StringDatabase.h"
#include "meta/flow/MetaSceneTemplates.h"
#include "app/config/UIPrefabs.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "meta/flow/MapAreaManager.h"
#include "meta/map/objects/MapAreaEvents.h"
#include "meta/map/objects/MapAreaLockController.h"
#include "meta/map/objects/MapAreasController.h"
#include "platform/di/Context.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "storage/TasksData.h"
#include "ui/kit/actions/GameAction.h"

namespace tilvane::meta {
namespace {

// An action that takes a few frames and counts its runs.
class FramesAction final : public ui::GameActions::GameAction {
 public:
  int frames = 3;
  int runs = 0;
  int finished = 0;
  // Outlives the action, which goes with its lock once it has played.
  std::shared_ptr<int> finishedOutside;

 protected:
  // A run is counted before the first suspension, so `runs` changes as soon as the action is
  // started. `finished` changes only after `frames` yields, which lets a test look at the state in
  // between.
  async::Task<> Act(ActParameters parameters) override {
    ++runs;
    for (int i = 0; i < frames; ++i) co_await parameters.Yield();
    ++finished;
    if (finishedOutside) ++*finishedOutside;
  }
};

// Answers for a player on map 0 unless `currentMap` is changed, and counts the requested popups
// where a real host would show them.
class FakeHost final : public IMapAreasHost {
 public:
  int currentMap = 0;
  int completedPopupsQueued = 0;
  bool DoesCurrentMapMatch(int mapIndex) const override { return mapIndex == currentMap; }
  void ShowMapAreaCompletedPopupNext() override { ++completedPopupsQueued; }
};

// Area("A", 9, 20, 0) gets the text key "area.A" and the lock template "Test/LockA", unlocks with
// task 9, completes with task 20 and lies on map 0.
app::MapAreaConfig Area(const char* name, int unlock, int completion, int map) {
  app::MapAreaConfig area;
  area.name.tableEntryReference.key = std::string("area.") + name;
  area.name.localizationId = area.name.tableEntryReference.key;
  area.unlockTaskNumber = unlock;
  area.completionTaskNumber = completion;
  area.mapIndex = map;
  area.lockPrefab = std::string("Test/Lock") + name;
  return area;
}

// Builds a lock's object tree in code, as the template that the lock factory instantiates. Both
// actions are FramesAction, which is what allows the static_casts in the tests.
void BuildLock(engine::GameObject& root) {
  auto& lock = root.AddComponent<MapAreaLockController>();
  engine::GameObject& tip = engine::GameObject::Create("Tip", &root.transform());
  lock.tipTransform = &tip.transform();
  engine::GameObject& unlock = engine::GameObject::Create("Unlock", &root.transform());
  lock.unlockAction = &unlock.AddComponent<FramesAction>();
  engine::GameObject& show = engine::GameObject::Create("ShowTip", &root.transform());
  lock.showTipAction = &show.AddComponent<FramesAction>();
}

// The map scene's area service, a map's area view and its locks, over saved task progress.
class MapAreasTest : public level::testing::PlayerDataTest {
 protected:
  // The template registry is reached through static calls and can already hold these names from an
  // earlier test in the same process, so each is registered only when absent.
  MapAreasTest() {
    for (const char* name : {"A", "B", "C", "D"})
      if (!engine::Resources::HasTemplate(std::string("Test/Lock") + name))
        engine::Resources::RegisterTemplate(std::string("Test/Lock") + name, BuildLock);
  }

  // The views go before the scene's services they listen to, as the map root goes when the scene ends.
  ~MapAreasTest() override {
    // This body runs before the members are destroyed, so the context and its services still
    // exist. Immediate destruction is needed because no further frame runs that could carry out a
    // delayed one.
    for (MapAreaLockController* lock : harness.Engine().FindObjectsOfType<MapAreaLockController>(true))
      harness.Engine().DestroyImmediate(lock->gameObject());
    for (MapAreasController* view : harness.Engine().FindObjectsOfType<MapAreasController>(true))
      harness.Engine().DestroyImmediate(view->gameObject());
  }

  // The progress is saved before the context starts, so it counts as done before the visit. The
  // listeners are attached after the start and so collect only later changes.
  void StartScene(std::vector<app::MapAreaConfig> areas, int lastDone) {
    config.areas = std::move(areas);
    prefs->TasksData->SetLastDoneTaskNumber(lastDone);
    di::DiContainer& c = context.Container();
    c.Bind<app::MapAreasConfig>().FromInstance(config);
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<IMapAreasHost>().FromInstance(host);
    c.BindInterfacesAndSelfTo<MapAreaManager>().AsSingle();
    c.BindFactory<MapAreaLockController::Factory>().FromComponentInNewTemplateAtFirstArgument();
    context.Start();
    manager = &c.Resolve<MapAreaManager>();
    manager->MapAreaUnlocked.Add([this](const app::MapAreaConfig& a) { announced.push_back("unlocked " + Key(a)); });
    manager->MapAreaCompleted.Add([this](const app::MapAreaConfig& a) { announced.push_back("completed " + Key(a)); });
  }
  // Needs StartScene first, because the view is injected from the started context. The one frame
  // lets the view start and create its locks.
  void PlaceMap() {
    engine::GameObject& view = engine::GameObject::Create("MapAreas");
    context.Container().Inject(view.AddComponent<MapAreasController>());
    harness.Frame();
  }
  // Drops the five characters of "area." that Area puts in front, so "area.A" becomes "A".
  static std::string Key(const app::MapAreaConfig& a) { return a.name.tableEntryReference.key.substr(5); }
  std::vector<std::string> Locks() {
    std::vector<std::string> names;
    // A lock that is already being destroyed can still be found, so it is left out of the names.
    for (MapAreaLockController* lock : harness.Engine().FindObjectsOfType<MapAreaLockController>())
      if (!lock->gameObject().IsDestroying()) names.push_back(Key(lock->Area()));
    return names;
  }
  MapAreaLockController* LockOf(const char* name) {
    for (MapAreaLockController* lock : harness.Engine().FindObjectsOfType<MapAreaLockController>())
      if (Key(lock->Area()) == name) return lock;
    return nullptr;
  }
  // The number is saved first, because the check compares the areas with the saved progress.
  void Record(int task) {
    prefs->TasksData->SetLastDoneTaskNumber(task);
    manager->CheckForAreaUpdates();
  }

  // Config and host are bound by reference to these members, so they are declared before the
  // context and are destroyed after it.
  app::MapAreasConfig config;
  FakeHost host;
  di::Context context;
  // Owned by the container and null until StartScene has run.
  MapAreaManager* manager = nullptr;
  std::vector<std::string> announced;
};

TEST_F(MapAreasTest, ATaskThatUnlocksTwoAreasAnnouncesThemInOrderAndOpensTheLockOfThisMap) {
  // Both areas unlock with task 9 and the progress stands at 8, so both are still locked. They
  // differ in their map, so only A has a lock in this view.
  StartScene({Area("A", 9, 20, 0), Area("B", 9, 21, 1)}, 8);
  PlaceMap();
  EXPECT_EQ(Locks(), std::vector<std::string>{"A"}) << "B lies on the other map";

  Record(9);
  EXPECT_EQ(announced, (std::vector<std::string>{"unlocked A", "unlocked B"}));
  auto* unlock = static_cast<FramesAction*>(LockOf("A")->unlockAction);
  EXPECT_EQ(unlock->runs, 1);
  const auto unlockFinished = std::make_shared<int>(0);
  // The lock destroys its action once it has played, so `unlock` must not be read after the frames
  // below. The shared counter survives and shows that the action ran to its end.
  unlock->finishedOutside = unlockFinished;
  EXPECT_EQ(Locks(), std::vector<std::string>{"A"}) << "the lock stays while it plays its unlock";
  // Five frames are more than the three yields of the action, which leaves room for the lock to be
  // removed afterwards.
  harness.RunFrames(5);
  EXPECT_EQ(*unlockFinished, 1);
  EXPECT_TRUE(Locks().empty()) << "then it goes";

  Record(9);
  EXPECT_EQ(announced.size(), 2u) << "a change is announced once";
}

TEST_F(MapAreasTest, WhatWasDoneBeforeTheVisitIsNeitherLockedNorAnnounced) {
  // With task 6 done, A has passed both its unlock at 3 and its completion at 5, while B still
  // waits for 9. Task 7 then reaches no number of either area.
  StartScene({Area("A", 3, 5, 0), Area("B", 9, 12, 0)}, 6);
  PlaceMap();
  EXPECT_EQ(Locks(), std::vector<std::string>{"B"});
  Record(7);
  EXPECT_TRUE(announced.empty());
  EXPECT_FALSE(manager->PopRecentlyCompletedArea().has_value());
}

TEST_F(MapAreasTest, AreasCompletedByOneTaskWaitForTheirPopupsInConfigurationOrder) {
  // All three are unlocked at progress 3. Task 4 completes B, and task 9 then completes A and C,
  // which gives the order B, A, C: by task first, by configuration within one task.
  StartScene({Area("A", 1, 9, 0), Area("B", 2, 4, 0), Area("C", 3, 9, 0)}, 3);
  PlaceMap();
  Record(4);
  Record(9);
  EXPECT_EQ(announced, (std::vector<std::string>{"completed B", "completed A", "completed C"}));
  EXPECT_EQ(host.completedPopupsQueued, 3) << "the map's area view queues a popup for each";
  std::vector<std::string> popped;
  while (std::optional<app::MapAreaConfig> area = manager->PopRecentlyCompletedArea()) popped.push_back(Key(*area));
  EXPECT_EQ(popped, (std::vector<std::string>{"B", "A", "C"}));
}

TEST_F(MapAreasTest, AScriptUnlocksTheAreasOfItsTaskEvenBeforeAnyCheck) {
  // The manager is made late here: a script's unlock step comes before the scene's own start-up.
  config.areas = {Area("A", 9, 20, 0), Area("B", 9, 21, 1), Area("C", 10, 22, 0)};
  prefs->TasksData->SetLastDoneTaskNumber(8);
  // Built by hand without a container or a start, so nothing has compared the progress yet.
  MapAreaManager late(&config, prefs.get());
  std::vector<std::string> unlocked;
  late.MapAreaUnlocked.Add([&](const app::MapAreaConfig& a) { unlocked.push_back(Key(a)); });
  // The saved progress is still 8, so the unlocking follows the task number passed in and not the
  // saved one.
  late.UnlockAreas(9);
  EXPECT_EQ(unlocked, (std::vector<std::string>{"A", "B"}));
  late.UnlockAreas(9);
  late.UnlockAreas(11);
  EXPECT_EQ(unlocked.size(), 2u) << "nothing again, and nothing for a task that unlocks no area";
  // Area C alone unlocks at 10. A task that unlocks nothing yields a null pointer and not an empty
  // list, so callers have to test it.
  ASSERT_NE(late.GetAreasUnlockedAt(10), nullptr);
  EXPECT_EQ(late.GetAreasUnlockedAt(10)->size(), 1u);
  EXPECT_EQ(late.GetAreasUnlockedAt(11), nullptr);
}

TEST_F(MapAreasTest, TheTipSitsBetweenTheScreenCentreAndTheTapAndKeepsItsSizeOnScreen) {
  StartScene({Area("A", 9, 20, 0)}, 0);
  PlaceMap();
  engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
  // The tag makes this the main camera, from which the lock takes the screen centre and size.
  cameraObject.SetTag("MainCamera");
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.orthographicSize = 5.0f;
  harness.Frame();
  MapAreaLockController& lock = *LockOf("A");
  // The tip lies at centre + (tap - centre) * factor. With centre (2, 2), tap (8, 4) and factor
  // 0.5 that is (2 + 3, 2 + 1) = (5, 3).
  EXPECT_EQ(MapAreaLockController::TipPosition({8, 4}, {0, 0}, 0.75f), (engine::Vector2{6, 3}));
  EXPECT_EQ(MapAreaLockController::TipPosition({8, 4}, {2, 2}, 0.5f), (engine::Vector2{5, 3}));

  // The tap's task is started without waiting for it. The position is read before any frame runs,
  // so the tip must be placed before the task first suspends.
  async::Forget(lock.OnTap({8, 4}));
  const engine::Vector3 tip = lock.tipTransform->Position();
  EXPECT_FLOAT_EQ(tip.x, 6.0f);
  EXPECT_FLOAT_EQ(tip.y, 3.0f);
  auto* show = static_cast<FramesAction*>(lock.showTipAction);
  EXPECT_EQ(show->runs, 1);

  // While the first tip is being started, every other tap is ignored.
  async::Forget(lock.OnTap({0, 8}));
  EXPECT_EQ(show->runs, 1);
  // Lets the three-frame show action finish, after which a tap counts again.
  harness.RunFrames(5);
  async::Forget(lock.OnTap({0, 8}));
  EXPECT_EQ(show->runs, 2);

  camera.orthographicSize = 7.5f;
  harness.Frame();
  // The scale follows the camera's orthographic size, so the tip grows with the visible height and
  // looks the same when zoomed out.
  EXPECT_FLOAT_EQ(lock.tipTransform->LocalScale().x, 7.5f);
  EXPECT_FLOAT_EQ(lock.tipTransform->LocalScale().y, 7.5f);
}

TEST_F(MapAreasTest, AnAuthoredAreaWithAFaultIsNamedByFileAndFieldAndLeftOut) {
  // Three replaceable questions: whether the name has a text, whether the map exists and whether
  // the task is a story task. Here maps 0 and 1 and tasks 1 to 9 are valid.
  const MapAreaManager::AreaChecks checks{
      [](const app::TableEntryReference& entry) { return entry.key != "area.Missing"; },
      [](int map) { return map == 0 || map == 1; },
      [](int task) { return task >= 1 && task <= 9; }};
  struct Case {
    const char* label;
    app::MapAreaConfig area;
    std::string field;  // empty when the area is sound
  };
  // Starts from a sound area and changes one thing, so the reported field can only come from that
  // change.
  auto with = [](auto change) {
    app::MapAreaConfig area = Area("A", 5, 9, 0);
    change(area);
    return area;
  };
  const Case cases[] = {
      {"sound", Area("A", 5, 9, 1), ""},
      {"no unlock task", Area("A", 0, 4, 0), "areas[3].unlockTaskNumber"},
      {"a name without its text", with([](auto& a) { a.name.tableEntryReference.key = "area.Missing"; }), "areas[3].name"},
      {"a map the player lacks", Area("A", 5, 9, 2), "areas[3].mapIndex"},
      {"a negative map", Area("A", 5, 9, -1), "areas[3].mapIndex"},
      {"no lock template", with([](auto& a) { a.lockPrefab.clear(); }), "areas[3].lockPrefab"},
      {"an unlock task that is no story task", Area("A", 10, 12, 0), "areas[3].unlockTaskNumber"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The index passed in is the one that appears in the field name, as in "areas[3].mapIndex".
    const std::optional<app::ConfigLoadError> fault = MapAreaManager::CheckArea(c.area, 3, checks);
    if (c.field.empty()) {
      // The message is streamed only when the expectation fails, so the empty optional is not
      // dereferenced for a sound area.
      EXPECT_FALSE(fault.has_value()) << fault->what();
      continue;
    }
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->Source(), "config/app/MapAreasConfig.json");
    EXPECT_EQ(fault->Field(), c.field);
  }
}

TEST_F(MapAreasTest, TheShippedAreasAreSound) {
  const app::MapAreasConfig shipped = app::ConfigAssets::Load<app::MapAreasConfig>();
  // The templates must be registered before the loop, which looks up each area's lock by name.
  RegisterMetaSceneTemplates(app::ConfigAssets::Load<app::UIPrefabs>());
  const std::unique_ptr<app::StringDatabase> strings = app::StringDatabase::Load();
  // The third check is left empty, so this test brings no list of story tasks to compare the
  // unlock tasks with.
  const MapAreaManager::AreaChecks checks{
      [&](const app::TableEntryReference& entry) { return strings->GetLocalizedString("Map", entry).has_value(); },
      [](int map) { return map == 0 || map == 1; }, {}};
  // An empty list would let the loop pass without checking anything.
  ASSERT_FALSE(shipped.areas.empty());
  for (std::size_t i = 0; i < shipped.areas.size(); ++i) {
    const std::optional<app::ConfigLoadError> fault = MapAreaManager::CheckArea(shipped.areas[i], i, checks);
    EXPECT_FALSE(fault.has_value()) << fault->what();
    EXPECT_TRUE(engine::Resources::HasTemplate(shipped.areas[i].lockPrefab))
        << "area " << i << " names a lock the map scene registers";
  }
}

}  // namespace
}  // namespace tilvane::meta
