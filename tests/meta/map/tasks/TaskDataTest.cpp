/*
 * Checks how TaskData builds its lookup from object names to related tasks, how those tasks are
 * ordered, and how the state of a running task is kept and reset. The lookup is filled on
 * construction from the map records and the cohort name a callback returns. Session records and
 * fast-forward flags change later through calls, and listeners hear of a flag when its value
 * really changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "meta/map/tasks/TaskData.h"

namespace tilvane::meta {
namespace {

// The false marks the first part of the task, so each object made here belongs to one task's first
// part.
app::MapObjectData Object(const std::string& name, int task) {
  app::MapObjectData object;
  object.name = name;
  object.relatedTaskNumbers = {{task, false}};
  return object;
}

// The outer list holds maps and the inner ones their objects. The argument is taken by value, so
// its objects can be moved out without touching the caller's.
app::MapCohort Cohort(const std::string& name, bool isDefault, std::vector<std::vector<app::MapObjectData>> maps) {
  app::MapCohort cohort;
  cohort.cohort = name;
  cohort.useInDefaultCohort = isDefault;
  for (auto& objects : maps) cohort.maps.push_back({0, std::move(objects), 0, ""});
  return cohort;
}

TEST(TaskDataTest, ObjectsComeFromThePlayersMapsThenTheDefaultCohortsUnseenNames) {
  app::MapObjectsContainer maps;
  // Bench appears in both cohorts with different tasks, 4 for B and 9 for the default, so the
  // number found shows which row was used.
  maps.mapCohorts.push_back(Cohort("B", false, {{Object("Fountain", 3)}, {Object("Bench", 4)}}));
  maps.mapCohorts.push_back(Cohort("Default", true, {{Object("Bench", 9), Object("Lamp", 5)}}));
  const TaskData data(&maps, [] { return "B"; });

  ASSERT_EQ(data.ObjectNameToRelatedTasks.size(), 3u);
  EXPECT_EQ(data.ObjectNameToRelatedTasks.at("Fountain")[0].taskNumber, 3);
  EXPECT_EQ(data.ObjectNameToRelatedTasks.at("Bench")[0].taskNumber, 4) << "the player's cohort wins";
  EXPECT_EQ(data.ObjectNameToRelatedTasks.at("Lamp")[0].taskNumber, 5);

  const TaskData other(&maps, [] { return "Z"; });
  EXPECT_EQ(other.ObjectNameToRelatedTasks.at("Bench")[0].taskNumber, 9) << "no own row: the default cohort";
  EXPECT_FALSE(other.ObjectNameToRelatedTasks.contains("Fountain"));

  // A name shared by two cohorts is settled by precedence, but a name on two maps of the same
  // cohort is an error: construction throws and the message quotes the name.
  maps.mapCohorts[0].maps[1].objects.push_back(Object("Fountain", 8));
  try {
    const TaskData broken(&maps, [] { return "B"; });
    FAIL() << "a name twice in one cohort's maps";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("\"Fountain\""), std::string::npos) << e.what();
  }
}

TEST(TaskDataTest, RenovationsOrderByTaskThenPart) {
  // Given in reverse, so the sort must use both keys: task 9 comes before 12, and within 12 the
  // first part comes before the second.
  std::vector<ObjectRelatedTaskData> list = {{12, true}, {12, false}, {9, false}};
  std::sort(list.begin(), list.end(), ObjectRelatedTaskDataComparer{});
  EXPECT_EQ(list[0].taskNumber, 9);
  EXPECT_EQ(list[1].taskNumber, 12);
  EXPECT_FALSE(list[1].isSecondPartOfTheTask);
  EXPECT_TRUE(list[2].isSecondPartOfTheTask);
  const ObjectRelatedTaskData some{3, false};
  // A null on either side is not less than the other, so the two count as equivalent.
  EXPECT_FALSE(ObjectRelatedTaskDataComparer{}(nullptr, &some));
  EXPECT_FALSE(ObjectRelatedTaskDataComparer{}(&some, nullptr));
}

TEST(TaskDataTest, SessionRecordsKeepTheFirstTaskAndFlagsRaiseOnlyOnChange) {
  TaskData data;
  data.AddObjectRelatedDoneTaskInSessionData("Sofa", 12);
  data.AddObjectRelatedDoneTaskInSessionData("Sofa", 15);
  EXPECT_EQ(data.ObjectNameToRelatedDoneTasksInSession.at("Sofa"), 12);

  int started = 0, stopped = 0, paused = 0, resumed = 0;
  data.FastForwardStarted.Add([&] { ++started; });
  data.FastForwardStopped.Add([&] { ++stopped; });
  data.FastForwardPaused.Add([&] { ++paused; });
  data.FastForwardResumed.Add([&] { ++resumed; });
  // Each setter is also called with the value it already has; those repeats must raise nothing, so
  // each counter ends at 1.
  data.SetIsInFastForward(true);
  data.SetIsInFastForward(true);
  data.SetIsFastForwardPaused(true);
  data.SetIsFastForwardPaused(false);
  data.SetIsFastForwardPaused(false);
  data.SetIsInFastForward(false);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(stopped, 1);
  EXPECT_EQ(paused, 1);
  EXPECT_EQ(resumed, 1);

  // A reset clears the run but keeps the flags and their listeners.
  TaskModel model;
  data.TaskModel = &model;
  data.CurrentTasks.push_back(&model);
  data.CurrentStepIndex = 3;
  data.IsCameraLocked = true;
  data.OnTaskCompleteAction = [] {};
  // Turned on before the reset, so the check can tell a kept flag from one that was cleared.
  // Turning it off afterwards brings stopped to 2, which proves that the listener is still
  // attached.
  data.SetIsInFastForward(true);
  data.ResetData(true);
  EXPECT_EQ(data.TaskModel, nullptr);
  EXPECT_TRUE(data.CurrentTasks.empty());
  EXPECT_TRUE(data.ObjectNameToRelatedDoneTasksInSession.empty());
  EXPECT_EQ(data.CurrentStepIndex, 0);
  EXPECT_FALSE(data.IsCameraLocked);
  EXPECT_FALSE(data.OnTaskCompleteAction);
  EXPECT_TRUE(data.IsInFastForward());
  data.SetIsInFastForward(false);
  EXPECT_EQ(stopped, 2);
}

}  // namespace
}  // namespace tilvane::meta
