/*
 * Checks the faults that CheckTaskModel lists for a task's script: unknown objects, map indexes
 * out of range, bad addresses and bad step types. MapTaskModelRules turns the map records and a
 * cohort name into the rules the checker applies, and TaskData hands out such rules for its own
 * maps. An empty list means that the task can be played. Otherwise each text names the place of
 * its fault, with parts by name and steps counted from 1.
 */
#include "meta/map/tasks/TaskModelCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config/MapObjectsContainer.h"
#include "meta/map/tasks/TaskData.h"

namespace tilvane::meta {
namespace {

// Each inner list becomes one map whose objects have just a name. The strings are moved out, which
// is harmless because the argument is a copy.
app::MapCohort Cohort(const std::string& name, bool isDefault, std::vector<std::vector<std::string>> maps) {
  app::MapCohort cohort;
  cohort.cohort = name;
  cohort.useInDefaultCohort = isDefault;
  for (auto& names : maps) {
    app::MapConfig map;
    for (std::string& objectName : names) map.objects.push_back({std::move(objectName), "", {}, {}, {}, 0});
    cohort.maps.push_back(std::move(map));
  }
  return cohort;
}

// Leaves the other fields at their defaults, so an OpenUrl step made here has no address until one
// is set.
TaskStep Step(TaskStepType type) {
  TaskStep step;
  step.type = type;
  return step;
}

// Player's cohort "B" with two maps (a fountain, a bench); the default cohort's one map adds a lamp.
class TaskModelCheckTest : public ::testing::Test {
 protected:
  TaskModelCheckTest() {
    maps.mapCohorts.push_back(Cohort("B", false, {{"Fountain"}, {"Bench"}}));
    maps.mapCohorts.push_back(Cohort("Default", true, {{"Lamp"}}));
  }
  app::MapObjectsContainer maps;
};

TEST_F(TaskModelCheckTest, EachFaultOfAScriptIsNamedWithItsPartStepAndField) {
  auto transform = [](std::string name) {
    TaskStep step = Step(TaskStepType::ObjectTransformation);
    step.objectsToTransformData.push_back({std::move(name), false, {}});
    return step;
  };
  auto open = [](std::string url) {
    TaskStep step = Step(TaskStepType::OpenUrl);
    step.url = std::move(url);
    return step;
  };
  // Map indexes count from 0: with B's two maps, 1 is the last valid one and 2 is already past the
  // end.
  auto switchTo = [](int index) {
    TaskStep step = Step(TaskStepType::SwitchMap);
    step.mapIndex = index;
    return step;
  };
  struct Case {
    const char* name;
    int mapIndex;
    TaskStep step;
    std::string fault;  // empty: playable
  };
  const Case cases[] = {
      {"an object of the player's maps", 1, transform("Bench"), ""},
      {"an object only the default cohort has", 0, transform("Lamp"), ""},
      {"a web page", 0, open("https://example.com/news"), ""},
      {"the second map", 0, switchTo(1), ""},
      {"an object on no map", 0, transform("Piano"), "firstPart step 1: objectToTransform \"Piano\""},
      {"a task on a map the cohort lacks", 2, Step(TaskStepType::Delay), "mapIndex 2 is past the cohort's 2 maps"},
      {"a switch to a map the cohort lacks", 0, switchTo(2), "firstPart step 1: mapIndex 2"},
      {"a local file", 0, open("file:///etc/passwd"), "firstPart step 1: url \"file:///etc/passwd\""},
      {"a script address", 0, open("javascript:alert(1)"), "is not an http or https address"},
      {"a bare scheme", 0, open("https://"), "is not an http or https address"},
      {"no step type", 0, Step(TaskStepType::None), "firstPart step 1: type 0 is not a step type"},
      {"a type past the known ones", 0, Step(static_cast<TaskStepType>(21)), "type 21 is not a step type"},
  };
  // The two kinds of rule draw on different rows: Lamp is a known object through the default
  // cohort, yet that cohort's map does not raise B's count of 2.
  const TaskModelRules rules = MapTaskModelRules(maps, "B");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TaskModel model;
    model.mapIndex = c.mapIndex;
    // The step under test comes first, so its fault is reported as step 1. The Delay after it has
    // no fault of its own and must add nothing to the list.
    model.firstPart.steps = {c.step, Step(TaskStepType::Delay)};
    const std::vector<std::string> faults = CheckTaskModel(model, rules);
    if (c.fault.empty()) {
      // The message is evaluated just when the check fails, and then the list has an entry, so
      // front() is never called on an empty one.
      EXPECT_TRUE(faults.empty()) << faults.front();
    } else {
      // Stops here on any other count: front() needs an entry, and a second one would mean that a
      // single mistake was reported twice.
      ASSERT_EQ(faults.size(), 1u);
      EXPECT_NE(faults.front().find(c.fault), std::string::npos) << faults.front();
    }
  }
}

TEST_F(TaskModelCheckTest, SecondPartsAreCheckedAndEveryFaultIsListed) {
  TaskModel model;
  model.isDoublePart = true;
  // Dialog passes, so the faults start at step 2, the address that was never set. The check goes
  // on after it and also lists step 3, in script order.
  model.secondPart.steps = {Step(TaskStepType::Dialog), Step(TaskStepType::OpenUrl), Step(TaskStepType::None)};
  const std::vector<std::string> faults = CheckTaskModel(model, MapTaskModelRules(maps, "B"));
  ASSERT_EQ(faults.size(), 2u);
  // rfind from position 0 can match just at the start, so the text must begin with this part and
  // step.
  EXPECT_EQ(faults[0].rfind("secondPart step 2: url", 0), 0u) << faults[0];
  EXPECT_EQ(faults[1].rfind("secondPart step 3: type 0", 0), 0u) << faults[1];
}

TEST_F(TaskModelCheckTest, WithoutMapsOnlyTypesAndAddressesAreChecked) {
  TaskModel model;
  // Past any map count used here, and the object name is on no map, so the model passes only where
  // neither is checked.
  model.mapIndex = 7;
  TaskStep transform = Step(TaskStepType::ObjectTransformation);
  transform.objectsToTransformData.push_back({"Anything", false, {}});
  model.firstPart.steps = {transform};
  EXPECT_TRUE(CheckTaskModel(model, {}).empty());
  EXPECT_TRUE(CheckTaskModel(model, TaskData().GetTaskModelRules()).empty()) << "task data without maps";

  // The same model now gets two faults: index 7 is past the default cohort's one map, and
  // "Anything" is not on it. The fault of the whole task comes before that of its step.
  const TaskData data(&maps, [] { return "Other"; });
  const std::vector<std::string> faults = CheckTaskModel(model, data.GetTaskModelRules());
  ASSERT_EQ(faults.size(), 2u) << "a cohort with no row of its own takes the default cohort's one map";
  EXPECT_NE(faults[0].find("past the cohort's 1 maps"), std::string::npos) << faults[0];
}

}  // namespace
}  // namespace tilvane::meta
