/*
 * Runs DayManager against a story of ten tasks and two days, then checks which day texts
 * DayContainer accepts. In the fixture's tests progress comes from a test double of TaskManager,
 * while rewards pass through a real RewardManager into the player's saved data and day-complete
 * reports end in a recording emitter. Each such test arranges progress, saved data or day records
 * first, builds a manager with Make(), and calls SetupCurrentDay or Initialize before it relies on
 * the current day. The container tests need no fixture: they parse texts built on the spot or load
 * the shipped days.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analytics/IResourceEventEmitter.h"
#include "analytics/ResourceEventEmitter.h"
#include "app/config/BuildConfigs.h"
#include "app/config/ConfigLoadError.h"
#include "economy/shop/ResourceManager.h"
#include "economy/shop/RewardManager.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "meta/map/tasks/DayContainer.h"
#include "meta/map/tasks/DayManager.h"
#include "meta/map/tasks/MetaConfigAssets.h"
#include "meta/map/tasks/TaskManager.h"
#include "meta/map/tasks/TaskModelManager.h"
#include "platform/di/Context.h"
#include "economy/shop/ShopStateManager.h"
#include "server/DDADataManager.h"
#include "storage/ResourcesData.h"
#include "storage/TasksData.h"

namespace tilvane::meta {
namespace {

// The story's progress as the saved data would give it: a last done number, and double-part tasks whose
// first part alone is done.
class StoryProgress final : public TaskManager {
 public:
  // Just the address is kept, so the models object has to outlive this one; the fixture meets this
  // by declaring models before progress.
  explicit StoryProgress(TaskModelManager& models) { _taskModelManager = &models; }

  void InitializeTaskManager() override {}
  int GetLastDoneTaskNumber() override { return lastDone; }
  void SetLastDoneTaskNumber(int value) override { lastDone = value; }
  // Both lists are returned by reference to the public fields below, so a test that assigns to a
  // field changes what the next call here gives.
  const std::vector<int>& GetOutOfOrderDoneTasks() override { return outOfOrder; }
  const std::vector<int>& GetInCompleteDoublePartTasks() override { return incomplete; }
  int GetRelatedResourceCount() override { return 0; }
  bool IsRelatedTaskContext(TaskContext context) override { return context == TaskContext::MetaGameStory; }
  int GetObjectVariationIndex(const std::string&) override { return 0; }
  void SetObjectVariation(const std::string&, int, bool) override {}
  void SetObjectVariation(const std::string&, const std::string&, bool) override {}
  bool HasObjectVariation(const std::string&) override { return false; }
  std::vector<const TaskModel*> GetAllTasks() override { return {}; }

  int lastDone = 0;
  std::vector<int> outOfOrder;
  std::vector<int> incomplete;

 protected:
  void StartContextTask(const TaskModel&) override {}
  void AddIncompleteTask(int) override {}
  void RemoveIncompleteTask(int) override {}
  void AddOutOfOrderDoneTask(const TaskModel&) override {}
  void RemoveOutOfOrderDoneTask(int) override {}
  void ConsumeTaskResource(const TaskPart&) override {}
};

// Keeps day-complete reports in call order and ignores failed-inventory events. Each report holds
// its own copy of the items, so it can still be checked after the caller's vector is gone.
class RecordingResourceEvents final : public analytics::IResourceEventEmitter {
 public:
  void InventoryFailed(const std::string&, int, int) override {}
  void SourceResourcesFromDayComplete(int day, int taskNumber, const std::vector<app::ShopItem>& items) override {
    reports.push_back({day, taskNumber, items});
  }
  struct Report {
    int day, taskNumber;
    std::vector<app::ShopItem> items;
  };
  std::vector<Report> reports;
};

// Sets no rewards: a day made here has no boxes until they are added to it, as the constructor
// below does for day 1 but not for day 2.
Day MakeDay(int number, int first, int last, int totalStars) {
  Day day;
  day.number = number;
  day.firstTask = first;
  day.lastTask = last;
  day.totalStars = totalStars;
  return day;
}

// Story tasks 1 to 10 at 2 stars, task 5 in two parts of 3 and 4; day 1 is tasks 1 to 5 (20 stars) with
// boxes at 10 stars (task 3) and 20 stars (task 5), day 2 is tasks 6 to 10.
class DayManagerTest : public level::testing::PlayerDataTest {
 protected:
  // Day 1's tasks hold 4 * 2 + 3 + 4 = 15 stars, fewer than its total of 20, so the tests that
  // need the 20-star box raise DayEarnedStars by hand. Day 2 adds up exactly: 5 * 2 = 10.
  DayManagerTest() {
    build.lastTaskLimit = 100;
    for (int n = 1; n <= 10; ++n) {
      TaskModel model;
      model.number = n;
      model.firstPart.stars = 2;
      if (n == 5) {
        model.isDoublePart = true;
        model.firstPart.stars = 3;
        model.secondPart.stars = 4;
      }
      tasks.taskModelVersions.push_back({n, {{"", model}}});
    }
    Day first = MakeDay(1, 1, 5, 20);
    DayRewards boxes;
    boxes.useInDefaultCohort = true;
    boxes.dayRewards = {{3, 10, {{app::ResourceType::Coin, 50}}},
                        {5, 20, {{app::ResourceType::Coin, 100}, {app::ResourceType::HammerBooster, 1}}}};
    // Each level is copied into the next (boxes into the day, days into the cohort, the cohort
    // into the container), so a level has to be complete before it is assigned upwards.
    first.rewards = {boxes};
    DayCohort cohort;
    cohort.cohort = "A";
    cohort.useInDefaultCohort = true;
    cohort.days = {first, MakeDay(2, 6, 10, 10)};
    days.dayCohorts = {cohort};

    di::DiContainer& c = context.Container();
    ddaDataManager.SetPlayerPrefsManager(*prefs);
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<server::DDADataManager>().FromInstance(ddaDataManager);
    c.Bind<economy::ShopStateManager>().FromInstance(shop);
    c.Bind<economy::ResourceManager>().AsSingle();
    c.Bind<economy::RewardManager>().AsSingle();
    c.Bind<analytics::IResourceEventEmitter>().FromInstance(events);
    c.Bind<analytics::ResourceEventEmitter>().AsSingle();
    context.Start();
  }

  // Builds a new manager over the same progress, day records and saved task data, so a box one
  // manager saved as opened is already opened for the next. The cohort is passed as a callback
  // that reads the fixture's field when it is called, which lets a test change the field after the
  // fixture is built.
  DayManager Make() {
    return DayManager(days, progress, *prefs->TasksData, &context.Container().Resolve<economy::RewardManager>(),
                      &context.Container().Resolve<analytics::ResourceEventEmitter>(), [this] { return cohort; });
  }

  // Declaration order matters: models points at tasks and build, progress points at models, and
  // members are destroyed in reverse. The context comes last, so it goes away before the objects
  // bound to it by instance.
  app::BuildConfigs build;
  TaskContainer tasks;
  TaskModelManager models{&tasks, &build, [] { return std::string(); }};
  StoryProgress progress{models};
  DayContainer days;
  RecordingResourceEvents events;
  server::DDADataManager ddaDataManager;
  economy::ShopStateManager shop;
  std::string cohort = "A";
  di::Context context;
};

TEST_F(DayManagerTest, TheCurrentDayFollowsTheProgressAndCountsTheStarsOfItsDoneParts) {
  // The earned stars count from the first task of the current day, not from the start of the
  // story: with 7 done, day 2 has tasks 6 and 7, so 2 * 2 = 4. With 4 done and task 5 half done it
  // is 4 * 2 + 3 = 11. A negative last done number gives the same as 0, and with task 10 done
  // there is no day 3, so day 2 stays current and full.
  const struct {
    int lastDone;
    std::vector<int> incomplete;
    int day;
    int earned;
  } cases[] = {
      {-3, {}, 1, 0},    // a new player
      {0, {}, 1, 0},
      {4, {5}, 1, 11},   // four tasks at 2, and the first part of task 5
      {5, {}, 2, 0},     // day 1 done: day 2 starts empty
      {7, {}, 2, 4},
      {10, {}, 2, 10},   // past the story: the last day
  };
  for (const auto& c : cases) {
    progress.lastDone = c.lastDone;
    progress.incomplete = c.incomplete;
    // A new manager for each case keeps star counts from one case out of the next.
    DayManager manager = Make();
    manager.SetupCurrentDay();
    EXPECT_EQ(manager.GetCurrentDayNumber(), c.day) << "last done " << c.lastDone;
    EXPECT_EQ(manager.DayEarnedStars, c.earned) << "last done " << c.lastDone;
    EXPECT_EQ(manager.LastStarsCount, c.earned) << "last done " << c.lastDone;
  }

  // The flag drops whatever the day's last task has earned so far, here the 3 stars of its first
  // part: 11 - 3 = 8.
  days.dayCohorts[0].days[0].ignoreLastTaskStars = true;
  progress.lastDone = 4;
  progress.incomplete = {5};
  DayManager manager = Make();
  manager.SetupCurrentDay();
  EXPECT_EQ(manager.DayEarnedStars, 8) << "the last task's stars left out";
}

TEST_F(DayManagerTest, StarsAreAddedUntilTheDayIsFullAndTheLastShownCountTrails) {
  progress.lastDone = 4;
  DayManager manager = Make();
  manager.SetupCurrentDay();
  // Overwrites the 8 stars that setup counted, leaving the day 2 short of its total of 20.
  manager.DayEarnedStars = 18;
  // The total is compared before the addition, not after: 18 is below 20, so all 5 stars go in and
  // the count becomes 23. The second call finds 23 already past 20 and adds nothing, yet it still
  // brings LastStarsCount up to 23.
  manager.UpdateStars(5);
  EXPECT_EQ(manager.DayEarnedStars, 23) << "one addition may pass the total";
  EXPECT_EQ(manager.LastStarsCount, 18);
  manager.UpdateStars(2);
  EXPECT_EQ(manager.DayEarnedStars, 23);
  EXPECT_EQ(manager.LastStarsCount, 23);
}

TEST_F(DayManagerTest, TheFirstReachedUnopenedBoxIsOfferedAndReceivingItGrantsReportsAndSavesIt) {
  progress.lastDone = 4;
  progress.incomplete = {5};
  // The saved marker is the task number of the last opened box, not its position in the list: 3
  // means that box 1 is done with.
  prefs->TasksData->SetLastOpenedRewardBoxTaskNumber(3);
  const int coins = prefs->ResourcesData->Coins();
  DayManager manager = Make();
  manager.Initialize();
  // Passes the 20 stars of box 2, so a count above the requirement also counts as reached.
  manager.DayEarnedStars = 23;
  manager.CheckRewardBoxOpening();
  // RewardBoxToOpen counts from 1, and 0 means that no box is offered. Box 2 is the entry for task
  // 5.
  ASSERT_EQ(manager.RewardBoxToOpen, 2) << "box 1 is already opened (task 3)";

  // One call grants the items, reports them under the box's day and task number, saves 5 as the
  // new marker and clears the offer. Coins are compared with the amount read at the start, so the
  // test does not depend on what the player begins with.
  manager.ReceiveReward();
  EXPECT_EQ(prefs->ResourcesData->Coins(), coins + 100);
  ASSERT_EQ(events.reports.size(), 1u);
  EXPECT_EQ(events.reports[0].day, 1);
  EXPECT_EQ(events.reports[0].taskNumber, 5);
  EXPECT_EQ(events.reports[0].items.size(), 2u);
  EXPECT_EQ(prefs->TasksData->LastOpenedRewardBoxTaskNumber(), 5);
  EXPECT_EQ(manager.RewardBoxToOpen, 0);
  EXPECT_EQ(manager.GetCurrentDayNumber(), 1) << "task 5 is not done: the day stays";

  // With the offer cleared, a repeated call must not grant or report the box again.
  manager.ReceiveReward();
  EXPECT_EQ(events.reports.size(), 1u) << "nothing offered, nothing received";
}

TEST_F(DayManagerTest, ADayWhoseLastBoxWaitsOnItsLastTaskEndsWhenThatBoxIsReceived) {
  progress.lastDone = 4;
  prefs->TasksData->SetLastOpenedRewardBoxTaskNumber(3);
  DayManager manager = Make();
  manager.Initialize();
  manager.DayEarnedStars = 16;
  // The task is finished after Initialize, so the manager is still on day 1 when it happens. A
  // manager set up with 5 already done would begin on day 2. The 4 stars of the second part then
  // take the count from 16 to 20, which reaches box 2.
  progress.lastDone = 5;
  manager.UpdateStars(4);
  manager.CheckForGoingToNextDay();
  EXPECT_EQ(manager.GetCurrentDayNumber(), 1) << "the box of task 5 is still to be received";
  ASSERT_EQ(manager.RewardBoxToOpen, 2);
  // Receiving the box also carries out the postponed change of day, without another call to
  // CheckForGoingToNextDay, and the star count starts again at 0.
  manager.ReceiveReward();
  EXPECT_EQ(manager.GetCurrentDayNumber(), 2);
  EXPECT_EQ(manager.DayEarnedStars, 0);

  // Without a box on its last task, the day moves on as soon as that task is done.
  days.dayCohorts[0].days[0].rewards.clear();
  progress.lastDone = 4;
  // Built after the rewards are cleared and while task 5 is undone, so it starts on day 1 and the
  // change to day 2 comes from the check itself.
  DayManager plain = Make();
  plain.Initialize();
  progress.lastDone = 5;
  plain.CheckForGoingToNextDay();
  EXPECT_EQ(plain.GetCurrentDayNumber(), 2);
}

TEST_F(DayManagerTest, ACohortsOwnDaysComeFirstAndTheDefaultDaysFillInWithoutGrowingTheRecord) {
  DayCohort b;
  b.cohort = "B";
  // Days are merged by number, not by task range: B supplies 1 and 2, the default row supplies 3
  // and 4. The default day 3 is taken although its tasks 5 and 6 also lie in B's day 2.
  b.days = {MakeDay(1, 1, 3, 6), MakeDay(2, 4, 6, 6)};
  DayCohort fallback;
  fallback.cohort = "Default";
  fallback.useInDefaultCohort = true;
  fallback.days = {MakeDay(1, 1, 2, 4), MakeDay(2, 3, 4, 4), MakeDay(3, 5, 6, 4), MakeDay(4, 7, 8, 4)};
  days.dayCohorts = {b, fallback};
  cohort = "B";
  DayManager manager = Make();
  // Asking twice would show a merge that appends the default days to the stored cohort, since the
  // second list would start from a longer record.
  for (int call = 0; call < 2; ++call) {
    const std::vector<Day> list = manager.GetDays();
    std::vector<int> numbers;
    for (const Day& day : list) numbers.push_back(day.number);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4})) << "call " << call;
    EXPECT_EQ(list[0].lastTask, 3) << "B's own day 1";
    EXPECT_EQ(list[2].firstTask, 5) << "the default day 3";
  }
  EXPECT_EQ(days.dayCohorts[0].days.size(), 2u) << "the record itself is untouched";
  // Day 1 sorts before day 4. Compare returns 0 when a day is null, so a missing day has no place
  // in the order.
  EXPECT_TRUE(DayComparer()(&days.dayCohorts[0].days[0], &days.dayCohorts[1].days[3]));
  EXPECT_EQ(DayComparer().Compare(nullptr, &days.dayCohorts[1].days[3]), 0) << "a missing day is equal to any";
}

TEST(DayContainerCheck, AuthoringFaultsNameTheFileAndTheField) {
  const auto box = [](int task, int stars, std::string items) {
    return R"({"taskNumber": )" + std::to_string(task) + R"(, "requiredStars": )" + std::to_string(stars) +
           R"(, "rewardItems": [)" + items + "]}";
  };
  const auto file = [](std::string days) {
    return R"({"dayCohorts": [{"cohort": "A", "useInDefaultCohort": true, "days": [)" + days + "]}]}";
  };
  const auto day = [](int number, int first, int last, int stars, std::string boxes) {
    return R"({"number": )" + std::to_string(number) + R"(, "firstTask": )" + std::to_string(first) +
           R"(, "lastTask": )" + std::to_string(last) + R"(, "totalStars": )" + std::to_string(stars) +
           R"(, "rewards": [{"cohort": "A", "dayRewards": [)" + boxes + "]}]}";
  };
  const std::string coin = R"({"ResourceType": 1, "Count": 5})";
  const std::string scenario = R"({"ResourceType": 16, "Count": 1})";
  // Both lists have 15 entries. The one made of coins alone is refused, while the one with 13
  // coins and two entries of type 16 passes, so the check does not rest on the plain entry count.
  std::string fifteen, fifteenWithScenarios;
  for (int i = 0; i < 15; ++i) fifteen += (i ? "," : "") + coin;
  for (int i = 0; i < 13; ++i) fifteenWithScenarios += coin + ",";
  fifteenWithScenarios += scenario + "," + scenario;

  // Each refused text breaks one rule: first task 6 after last task 5, day 2 starting at task 5
  // where day 1 ends, a box asking 11 of 10 stars, a negative total, no items, or too many. A box
  // that needs exactly the day's total, 10 of 10, is accepted.
  const struct {
    std::string text;
    const char* field;  // empty: accepted
  } cases[] = {
      {file(day(1, 1, 5, 10, box(3, 10, coin))), ""},
      {file(day(1, 1, 5, 10, box(3, 10, fifteenWithScenarios))), ""},
      {file(day(1, 6, 5, 10, box(3, 5, coin))), "dayCohorts[0].days[0].firstTask"},
      {file(day(1, 1, 5, 10, box(3, 5, coin)) + "," + day(2, 5, 9, 10, box(7, 5, coin))),
       "dayCohorts[0].days[1].firstTask"},
      {file(day(1, 1, 5, 10, box(3, 11, coin))), "dayCohorts[0].days[0].rewards[0].dayRewards[0].requiredStars"},
      {file(day(1, 1, 5, -1, box(3, 0, coin))), "totalStars"},
      {file(day(1, 1, 5, 10, box(3, 5, ""))), "dayCohorts[0].days[0].rewards[0].dayRewards[0].rewardItems"},
      {file(day(1, 1, 5, 10, box(3, 5, fifteen))), "dayCohorts[0].days[0].rewards[0].dayRewards[0].rewardItems"},
  };
  for (const auto& c : cases) {
    if (std::string(c.field).empty()) {
      EXPECT_NO_THROW(MetaConfigAssets::Parse<DayContainer>(c.text, "Days.json")) << c.text;
      continue;
    }
    try {
      MetaConfigAssets::Parse<DayContainer>(c.text, "Days.json");
      // Records the failure without leaving the loop, so a text wrongly accepted does not hide the
      // results of the cases after it.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const app::ConfigLoadError& error) {
      const std::string what = error.what();
      EXPECT_NE(what.find("Days.json"), std::string::npos) << what;
      EXPECT_NE(what.find(c.field), std::string::npos) << what;
    }
  }
}

TEST(DayContainerCheck, TheShippedDaysLoadAndEveryDayHasBoxes) {
  const DayContainer shipped = MetaConfigAssets::Load<DayContainer>();
  ASSERT_FALSE(shipped.GetDefaultDays().empty());
  for (const Day& day : shipped.GetDefaultDays()) {
    // Has to be an ASSERT: the next line reads rewards[0], which must not happen on an empty list.
    ASSERT_FALSE(day.rewards.empty()) << "day " << day.number;
    EXPECT_FALSE(day.rewards[0].dayRewards.empty()) << "day " << day.number;
  }
}

}  // namespace
}  // namespace tilvane::meta
