/*
 * Checks the stateless rules that decide which look a map object shows, without an engine or saved
 * data. The rules form a chain: a task container yields the steps that touch each object, those
 * steps are compared with the player's progress, and the two resulting flags select the start-up
 * look. Resource paths for the looks are checked separately. Each stage is fed with hand-made
 * input, so a failure points to one rule.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "meta/map/objects/MapObjectHelper.h"
#include "meta/map/objects/ObjectLook.h"
#include "meta/map/tasks/TaskContainer.h"
#include "platform/core/Log.h"

namespace tilvane::meta {
namespace {

using app::TransformationType;

TEST(MapObjectHelperTest, LookPathsFollowTheSideTheMapAndTheChildType) {
  // The variation index counts from zero while the template names count from one, so index 1 gives
  // "_Variation_2".
  EXPECT_EQ(MapObjectHelper::GetResourcesPath("Sofa", 2, ObjectChildType::AfterVariations, true, 1),
            "Prefabs\\MetaGame\\Maps\\Map2\\Sofa_Variation_2.prefab");
  EXPECT_EQ(MapObjectHelper::GetResourcesPath("Sofa", 2, ObjectChildType::Before, true, 0),
            "Prefabs\\MetaGame\\Maps\\Map2\\Sofa_Before.prefab");
  // With the side flag false the folder changes and the map number 2 no longer appears in the
  // path.
  EXPECT_EQ(MapObjectHelper::GetResourcesPath("Sofa", 2, ObjectChildType::After, false, 0),
            "Prefabs\\FashionGame\\Sofa_After.prefab");
  // Templates are registered without an extension, so the name used for the lookup has to lose
  // ".prefab".
  EXPECT_EQ(MapObjectHelper::TemplateName(MapObjectHelper::GetResourcesPath("Sofa", 0, ObjectChildType::Transition, true, 0)),
            "Prefabs\\MetaGame\\Maps\\Map0\\Sofa_Transition");
  EXPECT_EQ(MapObjectHelper::GetExtraVariationObjectResourcesPath("Sofa", 1, "Velvet"),
            "Prefabs\\MetaGame\\Maps\\Map1\\Sofa_ExtraVariation_Velvet");
  // These two child types have no path of this kind. They must throw instead of returning a path
  // that leads nowhere, and the message must name the bad argument. ADD_FAILURE lets the loop go
  // on to the second type.
  for (ObjectChildType type : {ObjectChildType::TempAfterVariations, ObjectChildType::ExtraVariation}) {
    try {
      MapObjectHelper::GetResourcesPath("Sofa", 2, type, true, 0);
      ADD_FAILURE() << static_cast<int>(type);
    } catch (const std::out_of_range& e) {
      EXPECT_NE(std::string(e.what()).find("type"), std::string::npos);
    }
  }
}

TEST(MapObjectHelperTest, RelatedTasksComeFromTheCohortsTransformationSteps) {
  // Builds a task with one object-transformation step in its first part and, when `second` has
  // entries, another in a second part. The bool beside each object name marks an extra variation.
  auto model = [](int number, std::vector<std::pair<std::string, bool>> first,
                  std::vector<std::pair<std::string, bool>> second = {}) {
    TaskModel task;
    task.number = number;
    TaskStep step;
    step.type = TaskStepType::ObjectTransformation;
    for (auto& [name, extra] : first) step.objectsToTransformData.push_back({name, extra, {}});
    task.firstPart.steps = {step};
    if (!second.empty()) {
      task.isDoublePart = true;
      // The first part already holds its own copy of the step, so the same variable can be emptied
      // and filled again for the second part.
      step.objectsToTransformData.clear();
      for (auto& [name, extra] : second) step.objectsToTransformData.push_back({name, extra, {}});
      task.secondPart.steps = {step};
    }
    return task;
  };
  TaskContainer container;
  // The versions are added in falling order, 12, 9, 4, so finding 9 first below shows that the
  // result is sorted by task number and does not keep the container's order.
  container.taskModelVersions.push_back({12, {{"B", model(12, {{"Gazebo", false}}, {{"Gazebo", true}})}}});
  container.taskModelVersions.push_back({9, {{"B", model(9, {{"Gazebo", false}, {"Sofa", true}})}}});
  container.taskModelVersions.push_back({4, {{"A", model(4, {{"Lamp", false}})}}});

  const auto related = MapObjectHelper::GetObjectRelatedTaskNumbers(container, "B");
  EXPECT_FALSE(related.contains("Lamp")) << "another cohort's task";
  EXPECT_FALSE(related.contains("Sofa")) << "an extra variation of a first part renovates nothing";
  const auto& gazebo = related.at("Gazebo");
  // Gazebo collects task 9, then both parts of task 12. Its entry in the second part counts
  // although it is an extra variation, whereas Sofa's extra variation in a first part does not.
  // ASSERT guards the indexing that follows.
  ASSERT_EQ(gazebo.size(), 3u);
  EXPECT_EQ(gazebo[0].taskNumber, 9);
  EXPECT_EQ(gazebo[1].taskNumber, 12);
  EXPECT_FALSE(gazebo[1].isSecondPartOfTheTask);
  EXPECT_TRUE(gazebo[2].isSecondPartOfTheTask);
}

TEST(MapObjectHelperTest, StepsAreDoneByProgressOutOfOrderTasksOrAFinishedFirstPart) {
  const std::vector<int> outOfOrder = {20};
  const std::vector<int> incomplete = {15};
  // Progress stands at task 10, with 20 finished ahead of its turn and 15 only half finished. Task
  // 11 is in none of these, so it serves as the undone case.
  const TaskProgress progress{10, &outOfOrder, &incomplete};
  using R = ObjectRelatedTaskData;
  EXPECT_FALSE(MapObjectHelper::IsFirstObjectTransformationDone({}, progress));
  EXPECT_TRUE(MapObjectHelper::IsFirstObjectTransformationDone({R{10, false}}, progress));
  EXPECT_TRUE(MapObjectHelper::IsFirstObjectTransformationDone({R{20, false}}, progress));
  EXPECT_TRUE(MapObjectHelper::IsFirstObjectTransformationDone({R{15, false}}, progress)) << "its first part is done";
  EXPECT_FALSE(MapObjectHelper::IsFirstObjectTransformationDone({R{15, true}}, progress));
  EXPECT_FALSE(MapObjectHelper::IsFirstObjectTransformationDone({R{11, false}}, progress));

  EXPECT_FALSE(MapObjectHelper::IsSecondObjectTransformationDone({R{5, false}}, progress, true)) << "one step only";
  // The second transformation needs a second entry in the list: 5 is covered by progress 10, and
  // 20 by the out-of-order list.
  EXPECT_TRUE(MapObjectHelper::IsSecondObjectTransformationDone({R{5, false}, R{20, false}}, progress, true));
  EXPECT_TRUE(MapObjectHelper::IsSecondObjectTransformationDone({R{5, false}, R{15, false}}, progress, true));
  // The same steps as above with the last flag false: the incomplete list is then ignored, so 15
  // counts as undone.
  EXPECT_FALSE(MapObjectHelper::IsSecondObjectTransformationDone({R{5, false}, R{15, false}}, progress, false))
      << "the fashion side has no half-done test";
}

TEST(MapObjectHelperTest, TheStartUpLookFollowsTheTypeAndTheDoneSteps) {
  struct Case {
    TransformationType type;
    ObjectType objectType;
    bool done, secondDone;
    std::optional<ObjectChildType> shown;
    bool destroyed, colliders, popup;
  };
  using C = ObjectChildType;
  // Each row gives the type, the object type, the two done flags, and then the expected look,
  // destroyed state, colliders and popup. An empty look means nothing is shown, which is not the
  // same as destroyed: an object that has yet to appear must survive to appear later. Related
  // variations show a variation but get neither colliders nor a popup, since the choice belongs to
  // their parent.
  const Case cases[] = {
      {TransformationType::Renovate, ObjectType::Default, false, false, C::Before, false, false, false},
      {TransformationType::Renovate, ObjectType::Default, true, false, C::After, false, false, false},
      {TransformationType::Appear, ObjectType::Default, false, false, std::nullopt, false, false, false},
      {TransformationType::Appear, ObjectType::Addressable, false, false, C::Before, false, false, false},
      {TransformationType::RenovateWithVariations, ObjectType::Default, true, false, C::AfterVariations, false, true, true},
      {TransformationType::RenovateWithVariations, ObjectType::Default, false, false, C::Before, false, false, false},
      {TransformationType::RenovateAndThenVariations, ObjectType::Default, true, false, C::After, false, false, false},
      {TransformationType::RenovateAndThenVariations, ObjectType::Default, true, true, C::AfterVariations, false, true, true},
      {TransformationType::Disappear, ObjectType::Default, true, false, std::nullopt, true, false, false},
      {TransformationType::AppearAndThenDisappear, ObjectType::Default, true, false, C::After, false, false, false},
      {TransformationType::AppearAndThenDisappear, ObjectType::Default, true, true, std::nullopt, true, false, false},
      {TransformationType::RenovateWithRelatedVariations, ObjectType::Default, true, false, C::AfterVariations, false, false, false},
      {TransformationType::None, ObjectType::Default, true, true, std::nullopt, false, false, false},
  };
  for (const Case& c : cases) {
    const ObjectLook look = ObjectLook::For("Sofa", c.type, c.objectType, c.done, c.secondDone, 1);
    // The rows run in one loop, so this text tells which type and flags a failure belongs to.
    const std::string what = "type " + std::to_string(static_cast<int>(c.type)) + (c.done ? " done" : "") +
                             (c.secondDone ? " second done" : "");
    EXPECT_EQ(look.shown, c.shown) << what;
    EXPECT_EQ(look.destroyed, c.destroyed) << what;
    EXPECT_EQ(look.collidersActive, c.colliders) << what;
    EXPECT_EQ(look.hasVariationPopup, c.popup) << what;
  }
  EXPECT_EQ(ObjectLook::For("Sofa", TransformationType::RenovateWithVariations, ObjectType::Default, true, false, 2)
                .variationIndex, 2);

  core::LogCapture log;
  // Index 7 stands for damaged or outdated saved progress. The look must still be usable, so it
  // falls back to index 0 and logs a message with the object's name.
  const ObjectLook broken =
      ObjectLook::For("Sofa", TransformationType::RenovateWithVariations, ObjectType::Default, true, false, 7);
  EXPECT_EQ(broken.variationIndex, 0) << "a saved index outside the looks shows the first variation";
  EXPECT_TRUE(log.Contains("Sofa"));
}

}  // namespace
}  // namespace tilvane::meta
