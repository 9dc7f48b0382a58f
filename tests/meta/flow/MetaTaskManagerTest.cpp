/*
 * Checks how the task manager keeps a player's progress, price, rewards and scene state as tasks
 * are played. Apart from the progress check at the start, the cases fill a catalogue with Add,
 * save a starting point through StartScene and then play parts by hand. DoTask puts the chosen
 * model into the shared TaskData, and the test hands that same model back to OnTaskDone as
 * finished, since the map's task state here only records. Results are read from the saved player
 * data, the lists in TaskData and the map's state. Tasks and extra bindings have to be in place
 * before StartScene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "MapSceneFixture.h"
#include "app/config/BuildConfigs.h"
#include "app/services/MapData.h"
#include "economy/shop/ResourceManager.h"
#include "economy/shop/ShopStateManager.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "meta/flow/LiveEventMapScreens.h"
#include "meta/flow/MetaTaskManager.h"
#include "meta/map/objects/MapObjectsManager.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "meta/map/tasks/TaskData.h"
#include "meta/map/tasks/TaskModelManager.h"
#include "platform/core/Log.h"
#include "server/DDADataManager.h"
#include "storage/CoreGameData.h"
#include "storage/MetaGameData.h"
#include "storage/ResourcesData.h"
#include "storage/TasksData.h"

namespace tilvane::meta {
namespace {

// Counts the requests for the task list instead of opening it: the override never calls the base
// method. A test can so tell which way a task ended without the list itself.
class ObservedTaskManager final : public MetaTaskManager {
 public:
  int taskListsShown = 0;

 protected:
  void ShowTaskList() override { ++taskListsShown; }
};

// A task with one part, priced at one star unless told otherwise. The context is left at its
// default, which the cases play as MetaGameStory, so a scenario has to set its own context before
// it is added.
TaskModel Story(int number, std::vector<int> dependencies = {}, int stars = 1) {
  TaskModel model;
  model.number = number;
  model.dependencies = std::move(dependencies);
  model.firstPart.stars = stars;
  return model;
}

class MetaTaskManagerTest : public level::testing::PlayerDataTest, protected fixtures::MapScene {
 protected:
  // Gives the number a single version and appends it, so tasks added from 1 upwards sit at index
  // number - 1. A braced list is evaluated left to right, so the number is read before the model
  // is moved from.
  void Add(TaskModel model) { container.taskModelVersions.push_back({model.number, {{"", std::move(model)}}}); }

  // Builds the scene with the catalogue as it stands and the player's saved progress.
  void StartScene(int lastDone, std::vector<int> outOfOrder = {}) {
    // Progress is saved before the manager starts, because the tests read the list of current
    // tasks straight after this method returns.
    prefs->TasksData->SetLastDoneTaskNumber(lastDone);
    prefs->TasksData->SetOutOfOrderDoneTasks(std::move(outOfOrder));
    // Tasks numbered above the limit are not found. The highest one added in these tests is 60, so
    // 100 hides none of them until a test lowers it.
    build.lastTaskLimit = 100;
    ddaDataManager.SetPlayerPrefsManager(*prefs);
    di::DiContainer& c = context.Container();
    // Bound as instances so that the scene works on the fixture's own objects, and a test can look
    // into taskData, mapData or the preferences without resolving them.
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<server::DDADataManager>().FromInstance(ddaDataManager);
    c.Bind<economy::ShopStateManager>().FromInstance(shop);
    c.Bind<economy::ResourceManager>().AsSingle();
    c.Bind<TaskData>().FromInstance(taskData);
    c.Bind<TaskModelManager>().FromInstance(models);
    c.Bind<TutorialConfigs>().FromInstance(tutorials);
    c.Bind<app::MapData>().FromInstance(mapData);
    c.Bind<DayManager>().FromInstance(dayManager);
    c.Bind<MapObjectsManager>().AsSingle();
    // One object under two types: code that asks for TaskManager gets the same counting manager
    // that the fixture resolves below.
    c.Bind<ObservedTaskManager, TaskManager>().AsSingle();
    c.Bind<LiveEventMapScreens>().AsSingle();
    c.Bind<app::IStateEntity>().WithId(MetaSceneState::Task).FromInstance(taskState);
    // Whatever a test wants bound in addition, as the analytics sink is, has to be bound before
    // this point.
    Start();
    manager = &c.Resolve<ObservedTaskManager>();
    manager->InitializeTaskManager();
  }
  std::vector<int> Numbers(const std::vector<const TaskModel*>& list) {
    std::vector<int> numbers;
    for (const TaskModel* model : list) numbers.push_back(model->number);
    return numbers;
  }
  // Plays a part as the step player does: start, then the end of its script.
  void Play(int number, std::function<void()> onComplete = {}, bool showTaskList = false) {
    // Fits only a task that can be played, because OnTaskDone is given whatever model DoTask left
    // in taskData. A task of two parts needs two calls, one for each part.
    manager->DoTask(number, TaskContext::MetaGameStory, std::move(onComplete));
    manager->OnTaskDone(taskData.TaskModel, showTaskList);
  }
  storage::TasksData& Tasks() { return *prefs->TasksData; }

  TaskContainer container;
  app::BuildConfigs build;
  // Keeps the addresses of container and build, so a later change to either, such as a lowered
  // task limit, counts at the next lookup without a new manager.
  TaskModelManager models{&container, &build, [] { return std::string(); }};
  TaskData taskData;
  TutorialConfigs tutorials;
  app::MapData mapData;
  server::DDADataManager ddaDataManager;
  economy::ShopStateManager shop;
  fixtures::RecordingState taskState;
  // Null until StartScene has run.
  ObservedTaskManager* manager = nullptr;
};

TEST_F(MetaTaskManagerTest, OnlyAPlayerPastLevelTwoIsMovedToTheStoryStart) {
  struct Case {
    int level, lastDone, expected;
  };
  // Past level two, the untouched -3 becomes -1. At level 2 it stays -3, and a player whose story
  // already stands at 0 is not moved back.
  for (const Case& c : {Case{3, -3, -1}, Case{2, -3, -3}, Case{5, 0, 0}}) {
    prefs->CoreGameData->SetCurrentLevel(c.level);
    prefs->TasksData->SetLastDoneTaskNumber(c.lastDone);
    // SafetyCheck reads only the saved progress.
    struct Probe : MetaTaskManager {
      // Setting the inherited pointer by hand replaces injection, so this case needs neither a
      // scene nor a catalogue.
      explicit Probe(storage::PlayerPrefsManager* p) { _playerPrefsManager = p; }
    } probe(prefs.get());
    probe.SafetyCheck();
    EXPECT_EQ(prefs->TasksData->LastDoneTaskNumber(), c.expected) << "level " << c.level << ", " << c.lastDone;
  }
}

TEST_F(MetaTaskManagerTest, OffersTasksWhoseDependenciesAreDoneAndListsTheNewOnesAfterAFinish) {
  for (int n = 1; n <= 9; ++n) Add(Story(n));
  container.taskModelVersions[6].taskModelVersions[0].taskModel.dependencies = {6};  // task 7
  container.taskModelVersions[7].taskModelVersions[0].taskModel.dependencies = {3};  // task 8
  container.taskModelVersions[3].taskModelVersions[0].taskModel.dependencies = {9};  // task 4 waits on 9
  // Added last so that the indices used above stay right: entries 0 to 8 hold tasks 1 to 9. Its
  // number keeps it out of the new tasks checked below.
  Add(Story(0));
  StartScene(2, {6});

  // Last done 2 plus the out-of-order 6 means that 1, 2 and 6 are finished. That opens 7, while 8
  // still waits for 3.
  const auto current = Numbers(taskData.CurrentTasks);
  EXPECT_NE(std::find(current.begin(), current.end(), 7), current.end()) << "6 is done out of order";
  EXPECT_EQ(std::find(current.begin(), current.end(), 8), current.end());
  EXPECT_EQ(std::find(current.begin(), current.end(), 6), current.end()) << "done";

  prefs->ResourcesData->SetStars(10);
  // Finishing 3 meets the one dependency of 8. Tasks 5, 7 and 9 were on offer before and 4 still
  // waits for 9, so 8 alone counts as new.
  Play(3);
  EXPECT_EQ(Tasks().LastDoneTaskNumber(), 3);
  EXPECT_EQ(prefs->ResourcesData->Stars(), 9) << "the price is taken when the part ends";
  const auto fresh = Numbers(taskData.NewTasks);
  EXPECT_EQ(fresh, (std::vector<int>{8})) << "none of the current tasks, none numbered 0 or less";
  EXPECT_EQ(Numbers(taskData.OldTasks), (std::vector<int>{3}));
}

TEST_F(MetaTaskManagerTest, ProgressRunsOnThroughOutOfOrderTasksAndDoublePartsNeedBothParts) {
  // Each price equals the task's number, so every payment can be told apart: 5 and 4, then 7 for
  // the second part and 2 for the scenario leave 82 of 100 stars.
  for (int n = 1; n <= 6; ++n) Add(Story(n, {}, n));
  TaskModel& four = container.taskModelVersions[3].taskModelVersions[0].taskModel;
  four.isDoublePart = true;
  four.secondPart.stars = 7;
  four.secondPart.hasCoinReward = true;
  four.secondPart.coinReward = 40;
  TaskModel scenario = Story(50, {}, 2);
  scenario.context = TaskContext::Scenario;
  Add(scenario);
  StartScene(3);
  prefs->ResourcesData->SetStars(100);
  const int coins = prefs->ResourcesData->Coins();

  // Task 4 is still open, so the last done number cannot pass 3 and 5 is kept in the out-of-order
  // list.
  Play(5);
  EXPECT_EQ(Tasks().OutOfOrderDoneTasks(), (std::vector<int>{5}));
  Play(4);
  EXPECT_TRUE(manager->IsTaskIncomplete(4));
  EXPECT_FALSE(manager->IsTaskDone(4)) << "only the first part";
  EXPECT_EQ(prefs->ResourcesData->Stars(), 100 - 5 - 4);
  EXPECT_EQ(Numbers(taskData.IncompleteTasks), (std::vector<int>{4}));
  // The same call plays the second part this time, because 4 is saved as incomplete. With it done
  // the last done number goes from 3 to 4, then takes the waiting 5 and empties that list.
  Play(4);
  EXPECT_EQ(taskData.IsSecondPart, true);
  EXPECT_EQ(prefs->ResourcesData->Stars(), 100 - 5 - 4 - 7);
  EXPECT_EQ(prefs->ResourcesData->Coins(), coins + 40);
  EXPECT_EQ(Tasks().LastDoneTaskNumber(), 5) << "4 done, and 5 with it";
  EXPECT_TRUE(Tasks().OutOfOrderDoneTasks().empty());
  EXPECT_TRUE(Tasks().IncompleteDoublePartTasks().empty());
  EXPECT_TRUE(taskData.IncompleteTasks.empty());

  // The scenario shares the catalogue with the story but has a context of its own: its stars are
  // taken, while the story's progress stays where it was.
  manager->DoTask(50, true, TaskContext::Scenario, {}, false);
  manager->OnTaskDone(taskData.TaskModel, false);
  EXPECT_EQ(prefs->ResourcesData->Stars(), 100 - 5 - 4 - 7 - 2) << "a scenario is paid";
  EXPECT_FALSE(manager->IsTaskDone(50)) << "but never recorded";
}

TEST_F(MetaTaskManagerTest, AFreshPlayerStartsTheStoryWithTaskOne) {
  Add(Story(1));
  StartScene(-3);
  // The last done number goes from -3 straight to 1, although the catalogue has no task for the
  // numbers between them.
  Play(1);
  EXPECT_EQ(Tasks().LastDoneTaskNumber(), 1);
}

TEST_F(MetaTaskManagerTest, SavedProgressWithUnknownOrRepeatedNumbersIsTakenAsItIs) {
  for (int n = 1; n <= 5; ++n) Add(Story(n));
  prefs->TasksData->SetIncompleteDoublePartTasks({77, 77});
  // Last done 1 and 3 done out of order leave 2, 4 and 5 on offer. The repeated 3 and the numbers
  // without a task change nothing in that list.
  StartScene(1, {3, 3, 999, -8});
  EXPECT_EQ(Numbers(taskData.CurrentTasks), (std::vector<int>{2, 4, 5}));
  // Progress reaches 2 and goes on to 3, using up one entry for 3. It stops there because 4 is
  // open, and the other entries keep their order.
  Play(2);
  EXPECT_EQ(Tasks().LastDoneTaskNumber(), 3) << "runs on through 3";
  EXPECT_EQ(Tasks().OutOfOrderDoneTasks(), (std::vector<int>{3, 999, -8})) << "one 3 was taken";
  // The 3 left in the list does not pull progress back, and 5 is still open, so it ends at 4.
  Play(4);
  EXPECT_EQ(Tasks().LastDoneTaskNumber(), 4);
}

TEST_F(MetaTaskManagerTest, TheEndOfATaskRunsItsActionOrOpensTheListOrReturnsToDefault) {
  for (int n = 6; n <= 10; ++n) Add(Story(n));
  StartScene(5);

  int actions = 0;
  // A finished part ends in one of three ways, tried in this order: the caller's action, the task
  // list when it is asked for, and otherwise a return to the Default state.
  manager->DoTask(6, TaskContext::MetaGameStory, [&] { ++actions; });
  EXPECT_EQ(State(), MetaSceneState::Task);
  manager->OnTaskDone(taskData.TaskModel, true);
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(manager->taskListsShown, 0);
  EXPECT_EQ(State(), MetaSceneState::Task) << "the action decides where the map goes";
  EXPECT_FALSE(metaSceneData.ShouldShowPlayButtonTutorial);

  Play(7, {}, true);
  EXPECT_EQ(actions, 1) << "the action ran once";
  EXPECT_EQ(manager->taskListsShown, 1);
  EXPECT_TRUE(metaSceneData.ShouldShowPlayButtonTutorial);
  EXPECT_FALSE(metaSceneData.ShouldShowTaskListButtonTutorial);

  Play(8);
  EXPECT_EQ(State(), MetaSceneState::Default);
  EXPECT_TRUE(metaSceneData.ShouldShowTaskListButtonTutorial);
  // Cleared by hand so that a second raising would show: 9 ends just as 8 did and must leave the
  // flag down.
  metaSceneData.ShouldShowTaskListButtonTutorial = false;
  Play(9);
  EXPECT_FALSE(metaSceneData.ShouldShowTaskListButtonTutorial);

  // Above the build's limit a task is not found: the caller is let go at once.
  build.lastTaskLimit = 9;
  bool released = false;
  // Task 10 is in the catalogue, and only the limit of 9 hides it. The callback has to run all the
  // same, or a script waiting for the task's end would never go on.
  manager->DoTask(10, TaskContext::MetaGameStory, [&] { released = true; });
  EXPECT_TRUE(released);
}

TEST_F(MetaTaskManagerTest, AnEventsScenarioPlaysAsTheMapsTaskOfItsContextAndEndsOnce) {
  TaskModel scenario = Story(50);
  scenario.context = TaskContext::Scenario;
  Add(scenario);
  TaskModel decoration = Story(60);
  decoration.context = TaskContext::MissionLiveOps;
  Add(decoration);
  StartScene(0);
  LiveEventMapScreens& screens = context.Container().Resolve<LiveEventMapScreens>();

  int ended = 0;
  // The callback is held until OnTaskDone, which is what lets an event wait for its scenario.
  screens.PlayScenarioTask(50, [&] { ++ended; });
  ASSERT_NE(taskData.TaskModel, nullptr);
  EXPECT_EQ(taskData.TaskModel->number, 50);
  EXPECT_EQ(State(), MetaSceneState::Task);
  EXPECT_EQ(ended, 0) << "the event waits while the task plays";
  manager->OnTaskDone(taskData.TaskModel, false);
  EXPECT_EQ(ended, 1);

  screens.PlayMissionScenarioTask(60, [&] { ++ended; });
  EXPECT_EQ(taskData.TaskModel->number, 60) << "the missions event's decoration plays in its own context";
  manager->OnTaskDone(taskData.TaskModel, false);
  EXPECT_EQ(ended, 2);

  // A number the map has no scenario for, or one of another context, lets the event go at once.
  screens.PlayScenarioTask(999, [&] { ++ended; });
  // Task 60 exists, but under MissionLiveOps, so a request for a Scenario does not match it. With
  // the unknown 999 this brings the count from 2 to 4.
  screens.PlayScenarioTask(60, [&] { ++ended; });
  EXPECT_EQ(ended, 4);
}

TEST_F(MetaTaskManagerTest, AScriptThatFailsItsCheckIsNotPlayedAndItsCallerIsLetGo) {
  TaskModel bad = Story(6);
  TaskStep open;
  open.type = TaskStepType::OpenUrl;
  open.url = "file:///etc/passwd";
  bad.firstPart.steps = {open};
  Add(std::move(bad));
  StartScene(5);
  std::vector<std::string> errors;
  // Keeps only the errors, and copies each one because the message is a view that need not outlive
  // the call.
  const core::Log::Sink previous = core::Log::SetSink([&](core::LogLevel level, std::string_view message) {
    if (level == core::LogLevel::Error) errors.emplace_back(message);
  });

  bool released = false;
  manager->DoTask(6, TaskContext::MetaGameStory, [&] { released = true; });
  // Put back before the checks: a failing ASSERT leaves the test at once, and the sink refers to
  // the local list of errors.
  core::Log::SetSink(previous);
  EXPECT_TRUE(released);
  EXPECT_EQ(State(), MetaSceneState::Default) << "the map never enters its task state";
  EXPECT_EQ(taskData.TaskModel, nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Task model: 6 is not played"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("file:///etc/passwd"), std::string::npos) << errors[0];
}

TEST_F(MetaTaskManagerTest, VariationsChosenDuringATaskAreSavedWhenThePartEnds) {
  TaskModel two = Story(2);
  two.isDoublePart = true;
  Add(Story(1));
  Add(two);
  StartScene(1);

  manager->DoTask(2, TaskContext::MetaGameStory, {});
  // The last argument marks a choice made during a task. It goes to mapData and leaves the saved
  // variation alone.
  manager->SetObjectVariation("Sofa", 2, true);
  EXPECT_FALSE(manager->HasObjectVariation("Sofa")) << "only recorded in the scene";
  ASSERT_EQ(mapData.SelectedVariations.size(), 1u);
  manager->OnTaskDone(taskData.TaskModel, false);
  EXPECT_FALSE(manager->HasObjectVariation("Sofa")) << "the first part keeps the choice pending";

  mapData.SetObjectUnlockedExtraVariation("Sofa", "Velvet");
  // The second run of 2 plays its last part. Its end writes both the pending choice and the
  // unlocked look to the player's data and empties the two pending lists, so a later task does not
  // save them again.
  manager->DoTask(2, TaskContext::MetaGameStory, {});
  manager->OnTaskDone(taskData.TaskModel, false);
  EXPECT_EQ(prefs->MetaGameData->GetObjectVariation("Sofa"), 2);
  MapObjectsManager& objects = context.Container().Resolve<MapObjectsManager>();
  EXPECT_TRUE(objects.IsExtraVariationUnlocked("Sofa", "Velvet"));
  EXPECT_TRUE(mapData.SelectedVariations.empty());
  EXPECT_TRUE(mapData.UnlockedExtraVariations.empty());

  // Outside a task a choice is saved at once; a plain index leaves the extra look.
  manager->SetObjectVariation("Sofa", std::string("Velvet"), false);
  EXPECT_TRUE(objects.IsObjectInExtraVariationMode("Sofa"));
  manager->SetObjectVariation("Sofa", 1, false);
  EXPECT_FALSE(objects.IsObjectInExtraVariationMode("Sofa"));
  EXPECT_EQ(manager->GetObjectVariationIndex("Sofa"), 1);
}

}  // namespace
}  // namespace tilvane::meta

#include "analytics/EventEmitterFamilies.h"
#include "analytics/IMetaProgressEventEmitter.h"

namespace tilvane::meta {
namespace {

// Offers are kept as bare numbers, to compare with a task list. Finished parts are kept whole,
// because their part and price are checked too.
class RecordingProgressSink final : public analytics::IMetaProgressEventEmitter {
 public:
  void TaskReady(const analytics::TaskProgressEvent& task) override { ready.push_back(task.taskNumber); }
  void TaskDone(const analytics::TaskProgressEvent& task) override { done.push_back(task); }
  std::vector<int> ready;
  std::vector<analytics::TaskProgressEvent> done;
};

TEST_F(MetaTaskManagerTest, AnalyticsHearOfNewlyOfferedTasksAndOfEachFinishedPart) {
  for (int n = 1; n <= 4; ++n) Add(Story(n));
  // Tasks 2 and 3 now wait for 1, so finishing it offers both. Task 4 depends on nothing and is on
  // offer from the start, so it must not be reported as new.
  container.taskModelVersions[1].taskModelVersions[0].taskModel.dependencies = {1};
  container.taskModelVersions[2].taskModelVersions[0].taskModel.dependencies = {1};
  RecordingProgressSink sink;
  analytics::BindEventEmitterFamilies(context.Container());
  context.Container().Bind<analytics::IMetaProgressEventEmitter>().FromInstance(sink);
  StartScene(0);
  prefs->ResourcesData->SetStars(10);
  Play(1);
  ASSERT_EQ(sink.done.size(), 1u);
  EXPECT_EQ(sink.done[0].taskNumber, 1);
  EXPECT_TRUE(sink.done[0].isFirstPart);
  EXPECT_EQ(sink.done[0].stars, 1);
  EXPECT_EQ(sink.ready, Numbers(taskData.NewTasks)) << "every task the finish newly offers, once";
  // Without this the comparison above would also pass with two empty lists.
  EXPECT_FALSE(sink.ready.empty());
}

}  // namespace
}  // namespace tilvane::meta
