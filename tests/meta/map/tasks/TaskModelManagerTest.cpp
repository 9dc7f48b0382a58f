/*
 * Runs task lookup and listing against a container built in memory. Each test fills the container,
 * sets the build's story limit or the cohort, and then builds a manager from those three inputs.
 * The lookups show two kinds of refusal: a story task above the limit yields null, while an
 * unknown number or a mismatched context throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/config/BuildConfigs.h"
#include "meta/map/tasks/TaskModelManager.h"

namespace tilvane::meta {
namespace {

TaskModel Model(int number, TaskContext context, int stars = 1) {
  TaskModel model;
  model.number = number;
  model.context = context;
  model.firstPart.stars = stars;
  return model;
}

class TaskModelManagerTest : public ::testing::Test {
 protected:
  void Add(int number, TaskContext context) {
    // The single version belongs to cohort "Default", which is also the fixture's starting cohort.
    container.taskModelVersions.push_back({number, {{"Default", Model(number, context)}}});
  }
  // Hands out the addresses of fixture members and a callback that captures the fixture, so a
  // manager must not outlive its test.
  TaskModelManager Manager() {
    return TaskModelManager(&container, &build, [this] { return cohort; });
  }

  TaskContainer container;
  app::BuildConfigs build;
  std::string cohort = "Default";
};

TEST_F(TaskModelManagerTest, StoryTasksStopAtTheBuildLimitAndContextsAreChecked) {
  build.lastTaskLimit = 30;
  Add(12, TaskContext::MetaGameStory);
  Add(31, TaskContext::MetaGameStory);
  Add(40, TaskContext::Instagram);
  Add(41, TaskContext::SeasonPass);
  const TaskModelManager manager = Manager();

  // 40 is above the limit of 30 and is still found, because the limit binds story tasks only.
  ASSERT_NE(manager.GetTaskModel(40, TaskContext::Instagram, false), nullptr) << "Instagram has no limit";
  EXPECT_EQ(manager.GetTaskModel(12, TaskContext::MetaGameStory, false)->number, 12);
  EXPECT_EQ(manager.GetTaskModel(31, TaskContext::MetaGameStory, false), nullptr) << "one above the limit";
  // Passing true as the last argument lifts the limit: with 30 set, task 31 is null under false
  // and found under true.
  EXPECT_NE(manager.GetTaskModel(31, TaskContext::MetaGameStory, true), nullptr);
  // The overload without a context skips the limit as well, and throws for an unknown number
  // instead of returning null.
  EXPECT_EQ(manager.GetTaskModel(31).number, 31);

  try {
    manager.GetTaskModel(41, TaskContext::MetaGameStory, true);
    FAIL() << "a season-pass task asked as a story task";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Task model with given number (41) has a different context!");
  }
  try {
    manager.GetTaskModel(99, TaskContext::Instagram, false);
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Task model with given number (99) couldn't be found!");
  }
  try {
    manager.GetTaskModel(99);
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Task model with given number couldn't be found!");
  }
}

TEST_F(TaskModelManagerTest, ACohortGetsItsOwnVersionAndEveryOtherCohortTheFirst) {
  container.taskModelVersions.push_back(
      {7, {{"A", Model(7, TaskContext::MetaGameStory, 2)}, {"B", Model(7, TaskContext::MetaGameStory, 5)}}});
  container.taskModelVersions.push_back({8, {}});  // no version: left out of the lists
  build.lastTaskLimit = 50;
  // No version names "C", so it gets the first one listed, A's with 2 stars.
  for (const auto& [who, stars] : {std::pair{"B", 5}, {"A", 2}, {"C", 2}}) {
    cohort = who;
    const TaskModelManager manager = Manager();
    EXPECT_EQ(manager.GetTaskModel(7).firstPart.stars, stars) << who;
    ASSERT_EQ(manager.GetAllTaskModelsOfCohort().size(), 1u);
    EXPECT_EQ(manager.GetAllTaskModelsOfCohort()[0]->firstPart.stars, stars) << who;
  }
  // Task 8 is in the container but has no version to give, so it is treated like an unknown
  // number.
  EXPECT_THROW(Manager().GetTaskModel(8), std::out_of_range);
}

TEST_F(TaskModelManagerTest, ListsAndLastNumbersFollowContextsAndTheLimit) {
  for (int n = 1; n <= 300; ++n) Add(n, TaskContext::MetaGameStory);
  Add(500, TaskContext::Instagram);
  Add(600, TaskContext::FashionGame);
  Add(601, TaskContext::FashionGame);
  build.lastTaskLimit = 250;
  const TaskModelManager manager = Manager();

  // The last story number is the higher of the container's last task and the limit: 300 against
  // 250 gives 300, and against 320 gives 320.
  EXPECT_EQ(manager.GetLastTaskNumber(TaskContext::MetaGameStory), 300);
  EXPECT_EQ(manager.GetLastTaskNumber(TaskContext::FashionGame), 601);
  EXPECT_EQ(manager.GetLastTask(TaskContext::FashionGame)->number, 601);
  const auto story = manager.GetAllMetaGameTasks();
  // Tasks 1 to 250 pass the limit, 251 to 300 are dropped, 500 is kept as an Instagram task, and
  // the two fashion tasks belong to another list.
  EXPECT_EQ(story.size(), 251u) << "250 story tasks and the Instagram one";
  EXPECT_EQ(story.back()->number, 500);
  const TaskContext fashion[] = {TaskContext::FashionGame};
  EXPECT_EQ(manager.GetAllTasksOfContext(fashion).size(), 2u);

  build.lastTaskLimit = 300;
  EXPECT_EQ(Manager().GetLastTaskNumber(TaskContext::MetaGameStory), 300);
  build.lastTaskLimit = 320;
  EXPECT_EQ(Manager().GetLastTaskNumber(TaskContext::MetaGameStory), 320) << "the build's limit when higher";
}

}  // namespace
}  // namespace tilvane::meta
