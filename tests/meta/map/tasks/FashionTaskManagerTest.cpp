/*
 * Plays fashion tasks through FashionTaskManager, with real resource and mission managers but with
 * recorders for the scene's states and rooms. DoTask takes a task number, puts the task in the
 * shared TaskData and opens its room; OnTaskDone then gets that same model, charges its cost in
 * cash, saves the progress and leaves the task state. The tests therefore set saved progress and
 * cash first, call InitializeTaskManager, and keep each DoTask and OnTaskDone in pairs. A second
 * test follows a finished task into a league mission.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/config/BuildConfigs.h"
#include "app/config/NewSquidGameConfig.h"
#include "app/config/SquidGameConfig.h"
#include "live_events/NewSquidGameManager.h"
#include "live_events/NewSquidGameMissionsManager.h"
#include "live_events/SquidGameManager.h"
#include "live_events/SquidGameMissionsManager.h"
#include "storage/SquidGameData.h"
#include "storage/SquidGameMissionState.h"
#include "economy/shop/ResourceManager.h"
#include "economy/shop/ShopStateManager.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "meta/map/tasks/FashionTaskManager.h"
#include "meta/map/tasks/TaskData.h"
#include "meta/map/tasks/TaskModelManager.h"
#include "platform/di/Context.h"
#include "server/DDADataManager.h"
#include "side_games/fashion/FashionGameStateManager.h"
#include "side_games/fashion/FashionHudController.h"
#include "side_games/fashion/FashionSceneData.h"
#include "side_games/fashion/RoomMenuController.h"
#include "storage/FashionData.h"
#include "storage/ResourcesData.h"

namespace tilvane::meta {
namespace {

// Keeps the room numbers in call order, so a test sees both which room was opened and that it was
// opened once.
class RecordingRooms final : public side_games::RoomMenuController {
 public:
  std::vector<int> changed;
  void ChangeRoom(int roomType) override { changed.push_back(roomType); }
};

// The scene's state machine without its state objects: only the steps are recorded.
class RecordingStates final : public side_games::FashionGameStateManager {
 public:
  void ChangeState(side_games::FashionState state) override {
    // The old state has to be saved before the next line overwrites it.
    PreviousState = CurrentState;
    CurrentState = state;
  }
};

class FashionTaskManagerTest : public level::testing::PlayerDataTest {
 protected:
  FashionTaskManagerTest() {
    for (int n : {30001, 30002}) {
      TaskModel model;
      model.number = n;
      model.context = TaskContext::FashionGame;
      model.firstPart.stars = 40;
      // The room number is a float: 2.7 becomes room 2 by truncation, where rounding would give 3.
      // The cost of 40 in the stars field is what OnTaskDone takes from the player's cash.
      model.customNumberParameter = 2.7f;
      container.taskModelVersions.push_back({n, {{"", model}}});
    }
    ddaDataManager.SetPlayerPrefsManager(*prefs);
    di::DiContainer& c = context.Container();
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<server::DDADataManager>().FromInstance(ddaDataManager);
    c.Bind<economy::ShopStateManager>().FromInstance(shop);
    c.Bind<economy::ResourceManager>().AsSingle();
    c.Bind<TaskData>().FromInstance(taskData);
    c.Bind<TaskModelManager>().FromInstance(models);
    c.Bind<side_games::FashionGameStateManager>().FromInstance(states);
    c.Bind<side_games::FashionSceneData>().FromInstance(sceneData);
    c.Bind<side_games::FashionHudController>().FromInstance(hud);
    c.Bind<side_games::RoomMenuController>().FromInstance(rooms);
    // The mission leagues, idle until a test runs one.
    c.Bind<app::SquidGameConfig>().FromInstance(first);
    c.Bind<app::NewSquidGameConfig>().FromInstance(second);
    c.Bind<live_events::SquidGameManager>().AsSingle();
    c.Bind<live_events::SquidGameMissionsManager>().AsSingle();
    c.Bind<live_events::NewSquidGameManager>().AsSingle();
    c.Bind<live_events::NewSquidGameMissionsManager>().AsSingle();
    c.Bind<FashionTaskManager>().AsSingle();
    context.Start();
    // The container holds the manager; this pointer is not owned and is good as long as the
    // context lives.
    manager = &c.Resolve<FashionTaskManager>();
  }

  // The context is declared after the objects bound to it by instance, so it is destroyed before
  // them. In the same way models follows the container and build configs it points at.
  TaskContainer container;
  app::BuildConfigs build;
  app::SquidGameConfig first;
  app::NewSquidGameConfig second;
  TaskModelManager models{&container, &build, [] { return std::string(); }};
  TaskData taskData;
  server::DDADataManager ddaDataManager;
  economy::ShopStateManager shop;
  RecordingStates states;
  side_games::FashionSceneData sceneData;
  side_games::FashionHudController hud;
  RecordingRooms rooms;
  di::Context context;
  FashionTaskManager* manager = nullptr;
};

TEST_F(FashionTaskManagerTest, AFashionTaskIsPaidInCashOpensItsRoomAndReturnsToTheList) {
  storage::FashionData& saved = *prefs->FashionData;
  // One below the first task number, so both 30001 and 30002 are still to be done and become
  // current.
  saved.SetLastDoneTaskNumber(30000);
  prefs->ResourcesData->SetCash(100);
  // Read before the tasks run, as the checks below look at the change in the bar and not at a
  // fixed value.
  const int bar = saved.LastDoneTaskNumberInProgressBar();
  manager->InitializeTaskManager();
  ASSERT_EQ(taskData.CurrentTasks.size(), 2u);

  manager->DoTask(30001, TaskContext::FashionGame, {});
  EXPECT_EQ(states.CurrentState, side_games::FashionState::Task);
  EXPECT_EQ(rooms.changed, (std::vector<int>{2})) << "the room number, truncated";
  EXPECT_TRUE(sceneData.LockRotation);
  // The model comes from taskData, which DoTask has filled, so this call cannot come first. The
  // cash falls from 100 to 60, and the rotation lock taken by DoTask is released.
  manager->OnTaskDone(taskData.TaskModel, true);
  EXPECT_EQ(states.CurrentState, side_games::FashionState::TaskList);
  EXPECT_EQ(prefs->ResourcesData->Cash(), 60);
  EXPECT_EQ(saved.LastDoneTaskNumber(), 30001);
  EXPECT_EQ(saved.LastDoneTaskNumberInProgressBar(), bar + 1);
  EXPECT_FALSE(sceneData.LockRotation);

  // Set before DoTask and cleared by the time the task is done, so the flag covers a single task.
  // This round differs from the first in two ways, the flag and the false argument; the end in
  // Default instead of TaskList is checked for both together.
  sceneData.IsTutorialTask = true;
  manager->DoTask(30002, TaskContext::FashionGame, {});
  manager->OnTaskDone(taskData.TaskModel, false);
  EXPECT_EQ(states.CurrentState, side_games::FashionState::Default);
  EXPECT_EQ(saved.LastDoneTaskNumberInProgressBar(), bar + 1) << "a tutorial task leaves the bar";
  EXPECT_FALSE(sceneData.IsTutorialTask);
}

TEST_F(FashionTaskManagerTest, ADoneTaskCountsForTheLeaguesFashionMissionOfItsNumberOnly) {
  app::SquidGameMission fashion;
  fashion.type = app::SquidGameMissionType::FashionGameTask;
  fashion.targetNumber = 30001;
  // With a target of 2, one finished task leaves the mission running, and its value can be read as
  // 1 afterwards.
  fashion.targetAmount = 2;
  fashion.rewardPoints = 10;
  first.missions = {fashion};
  first.numberOfSimultaneousMissions = 1;
  auto& league = *prefs->SquidGameData;
  // The saved state repeats the mission's type and target number. The target number is what tells
  // task 30001 from 30002, since both are fashion tasks.
  storage::SquidGameMissionState state;
  state.type = fashion.type;
  state.targetNumber = fashion.targetNumber;
  league.SetMissions({0});
  league.SetMissionsState({state});
  // The league has to be active in two places, the saved data here and the manager's own copy on
  // the next line.
  league.LiveEventClientData().isActive = true;
  context.Container().Resolve<live_events::SquidGameManager>().liveEventClientData.isActive = true;
  prefs->FashionData->SetLastDoneTaskNumber(30000);
  // Enough for both tasks, 2 * 40 = 80, so the second one is not kept from counting by a lack of
  // cash.
  prefs->ResourcesData->SetCash(100);
  manager->InitializeTaskManager();

  manager->DoTask(30001, TaskContext::FashionGame, {});
  manager->OnTaskDone(taskData.TaskModel, true);
  EXPECT_EQ(league.MissionsState()[0].value, 1);
  manager->DoTask(30002, TaskContext::FashionGame, {});
  manager->OnTaskDone(taskData.TaskModel, true);
  EXPECT_EQ(league.MissionsState()[0].value, 1) << "another task's number counts nothing";
}

}  // namespace
}  // namespace tilvane::meta
