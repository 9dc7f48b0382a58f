/*
 * Checks task configuration from three sides: how JSON text becomes task records, which broken
 * texts are refused and with what field path, and whether the shipped configuration agrees with
 * itself. The shipped check loads the tasks, the map objects and the fashion rooms' object names,
 * then passes all three to the validation that ties task steps to objects. Errors are expected as
 * ConfigLoadError, carrying the source and the field.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/config/ConfigAssets.h"
#include "app/config/ConfigLoadError.h"
#include "app/config/MapObjectsContainer.h"
#include "meta/map/tasks/MetaConfigAssets.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "meta/map/tasks/TaskContainer.h"
#include "platform/engine/Resources.h"
#include "platform/json/JsonFields.h"

namespace tilvane::meta {
namespace {

TEST(TaskRecordsTest, LeftOutFieldsKeepTheTaskDefaults) {
  // The outer list is keyed by task number and the inner one by cohort, under the same field name.
  // The auto variable copies the task out, so it does not depend on the lifetime of the parsed
  // container.
  const auto task = MetaConfigAssets::Parse<TaskContainer>(
      R"({"taskModelVersions":[{"taskNumber":30012,"taskModelVersions":[{"cohort":"A","taskModel":)"
      R"({"number":30012,"mapIndex":2,"firstPart":{"stars":3,"steps":[{"type":6,"url":"https://x/bg.png",)"
      R"("dialogSteps":[{"index":0}]},{"type":7,"charactersToPlace":[{"characterType":1001}]},)"
      R"({"type":8,"charactersToMove":[{"waypoints":[{}]}]},{"type":20,"url":"https://x/shop"}]}}}]}]})",
      "test.json").taskModelVersions[0].taskModelVersions[0].taskModel;
  EXPECT_EQ(task.context, TaskContext::MetaGameStory);
  ASSERT_EQ(task.firstPart.steps.size(), 4u);
  const TaskStep& dialog = task.firstPart.steps[0];
  // None of the values checked from here to the waypoint is in the JSON. They come from the
  // records' defaults, which authored files rely on whenever they leave a field out.
  EXPECT_TRUE(dialog.isDialogBackgroundFullScreen);
  EXPECT_EQ(dialog.taskNumberToShow, 1);
  EXPECT_EQ(dialog.dialogSteps[0].characters.size(), 4u);
  EXPECT_EQ(task.firstPart.steps[1].charactersToPlace[0].z, -25);
  EXPECT_TRUE(task.firstPart.steps[1].charactersToPlace[0].followSpawnPoint);
  EXPECT_EQ(task.firstPart.steps[2].charactersToMove[0].waypoints[0].position.z, -25);
  EXPECT_EQ(task.firstPart.steps[3].type, TaskStepType::OpenUrl);
  EXPECT_EQ(task.firstPart.steps[3].url, "https://x/shop");
  EXPECT_TRUE(task.secondPart.steps.empty());
}

TEST(TaskRecordsTest, TheObjectToTransformIsTheFirstPartsFirstThenTheSecondPartsFirst) {
  TaskModel model;
  // A model without a transformation step answers with an empty name instead of failing.
  EXPECT_EQ(model.GetObjectToTransformName(), "");
  TaskStep transform;
  transform.type = TaskStepType::ObjectTransformation;
  transform.objectsToTransformData = {{"Gazebo", false, {}}, {"Lamp", false, {}}};
  // The plain step in front is passed over because of its type, and of the two objects in the next
  // step the first is the answer.
  model.secondPart.steps = {TaskStep{}, transform};
  EXPECT_EQ(model.GetObjectToTransformName(), "Gazebo");
  transform.objectsToTransformData = {{"Sofa", false, {}}};
  // The second part still holds "Gazebo", so getting "Sofa" shows that the first part is searched
  // before it.
  model.firstPart.steps = {transform};
  EXPECT_EQ(model.GetObjectToTransformName(), "Sofa");
}

TEST(TaskRecordsTest, BrokenTaskFilesNameTheFileAndTheField) {
  // The appended brackets close what the prefix opens: the version, the inner list, the task
  // entry, the outer list and the root.
  const auto entry = [](const std::string& model) {
    return R"({"taskModelVersions":[{"taskNumber":1,"taskModelVersions":[{"taskModel":)" + model + "}]}]}";
  };
  // Each row pairs a broken text with a piece of the field path that must be reported. Number 4
  // fails because it sits under taskNumber 1, and the last row fails at index 1 because the second
  // entry repeats the first one's number.
  const std::string cases[][2] = {
      {entry(R"({"number":1,"firstPart":{"steps":[{"type":21}]}})"), "firstPart.steps[0].type"},
      {entry(R"({"number":1,"context":12})"), "taskModel.context"},
      {entry(R"({"number":1,"firstPart":{"stars":-2}})"), "firstPart.stars"},
      {entry(R"({"number":4})"), "taskModel.number"},
      {R"({"taskModelVersions":[{"taskNumber":1,"taskModelVersions":[]}]})", "taskModelVersions[0].taskModelVersions"},
      {R"({"taskModelVersions":[{"taskNumber":1,"taskModelVersions":[{"taskModel":{"number":1}}]},)"
       R"({"taskNumber":1,"taskModelVersions":[{"taskModel":{"number":1}}]}]})",
       "taskModelVersions[1].taskNumber"},
  };
  for (const auto& [text, field] : cases) {
    try {
      MetaConfigAssets::Parse<TaskContainer>(text, "config/meta/TaskContainer.json");
      // Records the failure and lets the loop go on, where FAIL would leave the test and skip the
      // remaining rows.
      ADD_FAILURE() << "accepted: " << text;
    } catch (const app::ConfigLoadError& e) {
      EXPECT_EQ(e.Source(), "config/meta/TaskContainer.json");
      // Only part of the path is compared, since the reported field may have outer parts in front.
      EXPECT_NE(e.Field().find(field), std::string::npos) << e.what();
    }
  }
}

// The names of the fashion rooms' objects, read from the rooms' authored layouts.
struct RoomObject {
  std::string name;
};
TILVANE_JSON_FIELDS(RoomObject, name)
struct Room {
  std::vector<RoomObject> props;
};
TILVANE_JSON_FIELDS(Room, props)
struct Rooms {
  std::vector<Room> rooms;
};
TILVANE_JSON_FIELDS(Rooms, rooms)

std::set<std::string> FashionRoomObjects() {
  constexpr const char* path = "config/fashion/FashionRoomLayouts.json";
  const auto text = engine::Resources::LoadText(path);
  // A layout file that cannot be loaded gives an empty set, which the calling test turns into a
  // failure.
  if (!text) return {};
  json::FieldReader<app::ConfigLoadError> reader(path);
  Rooms rooms;
  reader.ReadRoot(reader.Parse(*text), rooms);
  // A set, so a name used in several rooms counts once.
  std::set<std::string> names;
  for (const Room& room : rooms.rooms)
    for (const RoomObject& object : room.props) names.insert(object.name);
  return names;
}

TEST(TaskRecordsTest, TheShippedStoryIsWholeAndNamesOnlyRealObjects) {
  const TaskContainer tasks = MetaConfigAssets::Load<TaskContainer>();
  const auto maps = app::ConfigAssets::Load<app::MapObjectsContainer>();
  const std::set<std::string> rooms = FashionRoomObjects();
  // Stops here when no names were read, because the validation below would then run without the
  // rooms' objects.
  ASSERT_FALSE(rooms.empty());
  EXPECT_NO_THROW(ValidateTaskObjects(tasks, maps, rooms, "config/meta/TaskContainer.json"));

  std::set<int> numbers;
  int doubleParts = 0;
  for (const auto& versions : tasks.taskModelVersions) {
    // Taking the front needs at least one version for each task; a task with an empty version list
    // is one of the refused texts above.
    const TaskModel& model = versions.taskModelVersions.front().taskModel;
    numbers.insert(model.number);
    doubleParts += model.isDoublePart ? 1 : 0;
    // A task may depend only on lower numbers, which also rules out cycles between tasks.
    for (int dependency : model.dependencies) EXPECT_LT(dependency, model.number) << model.number;
  }
  EXPECT_GE(numbers.size(), 8u);
  EXPECT_GE(doubleParts, 1);
  std::set<app::TransformationType> types;
  for (const auto& object : app::GetDefaultCohortRow(maps.mapCohorts)->maps.at(0).objects)
    types.insert(object.transformationType);
  // Types 1 to 6 must each appear on at least one object of map 0 in the default cohort.
  for (int type = 1; type <= 6; ++type)
    EXPECT_TRUE(types.contains(static_cast<app::TransformationType>(type))) << "map 0 lacks type " << type;

  // Works on a copy with one step added, so the only difference from the data that just passed is
  // an object name that exists nowhere.
  TaskContainer wrong = tasks;
  wrong.taskModelVersions[0].taskModelVersions[0].taskModel.firstPart.steps.push_back(
      {.type = TaskStepType::ObjectTransformation, .objectsToTransformData = {{"Map0_Nowhere", false, {}}}});
  try {
    ValidateTaskObjects(wrong, maps, rooms, "config/meta/TaskContainer.json");
    FAIL();
  } catch (const app::ConfigLoadError& e) {
    EXPECT_NE(std::string(e.what()).find("Map0_Nowhere"), std::string::npos);
    EXPECT_NE(e.Field().find("objectToTransform"), std::string::npos);
  }

  EXPECT_GT(MetaConfigAssets::Load<MetaGameConfigs>().objectInteractionThreshold, 0);
  EXPECT_GT(MetaConfigAssets::Load<TutorialConfigs>().mapsTutorialConfig.unlockTaskNumber, 0);
  EXPECT_FALSE(MetaConfigAssets::Load<SupportQuestionsContainer>().supportCategories.empty());
  EXPECT_NO_THROW(MetaConfigAssets::Load<TaskConfigs>());
}

}  // namespace
}  // namespace tilvane::meta
