/*
 * Checks which look an object shows when it starts, given its related tasks, the last done task
 * and the saved variations. A test first fills the task data and saved progress, then builds the
 * object with the fixture, and a frame starts it, so anything set after that frame would come too
 * late for the start-up look. The later tests cover variation ordering, path checks and the
 * callback of the loading step.
 */
#include <gtest/gtest.h>

#include "meta/map/objects/MapObjectFixture.h"

namespace tilvane::meta {
namespace {

using app::TransformationType;

class ObjectControllerTest : public testing::MapObjectTest {
 protected:
  // The templates have to be registered before a frame starts an object, because its looks are
  // made from them by name.
  ObjectControllerTest() {
    RegisterLooks("Sofa", 0);
    RegisterLooks("Lamp", 0);
  }
  void Done(int lastDone) { prefs->TasksData->SetLastDoneTaskNumber(lastDone); }
};

TEST_F(ObjectControllerTest, AnObjectWithoutTasksShowsItsOldLookAndStaysUndone) {
  // Progress is far ahead on purpose: without related tasks, even 50 done tasks must not count as
  // a finished step.
  Done(50);
  ObjectFacade& sofa = MakeObject("Sofa", TransformationType::Renovate);
  harness.Frame();
  EXPECT_EQ(Shown(sofa.oldObject), "Sofa_Before(Clone)");
  EXPECT_FALSE(sofa.newObject);
  EXPECT_FALSE(sofa.objectController->IsFirstStepDone);
  EXPECT_FALSE(sofa.objectController->IsSecondStepDone);
}

TEST_F(ObjectControllerTest, ACloneFindsTheTasksOfItsConfiguredName) {
  // The tasks are keyed by the plain name, while the object below is called "Sofa(Clone)", so the
  // suffix has to be dropped for the lookup.
  taskData.ObjectNameToRelatedTasks["Sofa"] = {{5, false}};
  Done(5);
  ObjectFacade& sofa = MakeObject("Sofa(Clone)", TransformationType::Renovate);
  harness.Frame();
  EXPECT_TRUE(sofa.objectController->IsFirstStepDone);
  EXPECT_EQ(Shown(sofa.newObject), "Sofa_After(Clone)");
  EXPECT_FALSE(sofa.oldObject);
}

TEST_F(ObjectControllerTest, AnObjectNotYetAppearedShowsNothingUnlessItCarriesItsLooks) {
  taskData.ObjectNameToRelatedTasks["Sofa"] = {{5, false}};
  // One short of task 5, so the object has not appeared yet.
  Done(4);
  ObjectFacade& loaded = MakeObject("Sofa", TransformationType::Appear);
  ObjectFacade& carried = MakeObject("Sofa", TransformationType::Appear, 0, ObjectType::Addressable);
  // This object brings its looks as its own children, so nothing has to be loaded and the before
  // look can be shown even though the type is Appear.
  carried.oldObject = engine::GameObject::Create("Before", &carried.transform());
  carried.newObject = engine::GameObject::Create("After", &carried.transform());
  harness.Frame();
  EXPECT_FALSE(loaded.oldObject);
  EXPECT_FALSE(loaded.newObject);
  EXPECT_TRUE(carried.oldObject->ActiveSelf());
  EXPECT_FALSE(carried.newObject->ActiveSelf());
}

TEST_F(ObjectControllerTest, TwoStepObjectsFollowBothTasks) {
  taskData.ObjectNameToRelatedTasks["Sofa"] = {{3, false}, {6, false}};
  taskData.ObjectNameToRelatedTasks["Lamp"] = {{3, false}, {6, false}};
  prefs->MetaGameData->SetObjectVariation("Sofa", 2);
  struct Case {
    int lastDone;
    std::string sofaLook;  // RenovateAndThenVariations
    bool sofaColliders;
    bool lampGone;  // AppearAndThenDisappear
  };
  // With task 3 done only the first step is finished: Sofa shows its plain after look and Lamp is
  // still there. With task 6 both are finished: Sofa's saved index 2 gives Variation_3, and Lamp
  // is gone.
  for (const Case& c : {Case{3, "Sofa_After(Clone)", false, false}, Case{6, "Sofa_Variation_3(Clone)", true, true}}) {
    Done(c.lastDone);
    ObjectFacade& sofa = MakeObject("Sofa", TransformationType::RenovateAndThenVariations);
    ObjectFacade& lamp = MakeObject("Lamp", TransformationType::AppearAndThenDisappear);
    // Lamp may be destroyed during the frames below, so its survival is read through this weak
    // handle and not through the facade reference.
    engine::Ref<engine::GameObject> lampObject(lamp.gameObject());
    harness.Frame();
    harness.Frame();
    // The two kinds of look are held in separate fields; colliders are expected exactly when the
    // variation is shown, so that flag also picks the field.
    const auto& shown = c.sofaColliders ? sofa.newVariationalObject : sofa.newObject;
    EXPECT_EQ(Shown(shown), c.sofaLook) << c.lastDone;
    EXPECT_EQ(sofa.colliders->ActiveSelf(), c.sofaColliders) << c.lastDone;
    EXPECT_EQ(sofa.objectController->HasVariationPopup(), c.sofaColliders) << c.lastDone;
    EXPECT_EQ(!lampObject, c.lampGone) << c.lastDone;
    // Both objects are cleared before the next round, which builds new ones with the same names.
    engine::Destroy(sofa.gameObject());
    if (lampObject) engine::Destroy(*lampObject);
    harness.Frame();
  }
}

TEST_F(ObjectControllerTest, ARelatedObjectShowsTheVariationChosenForItsParent) {
  taskData.ObjectNameToRelatedTasks["Lamp"] = {{4, false}};
  // The two saved indices differ so that the source can be told apart: Sofa's 1 gives
  // Lamp_Variation_2, while Lamp's own 2 would give Lamp_Variation_3.
  prefs->MetaGameData->SetObjectVariation("Sofa", 1);
  prefs->MetaGameData->SetObjectVariation("Lamp", 2);
  Done(4);
  ObjectFacade& sofa = MakeObject("Sofa", TransformationType::RenovateWithVariations);
  ObjectFacade& lamp = MakeObject("Lamp", TransformationType::RenovateWithRelatedVariations);
  // The link has to be set before the first frame, when the look is chosen.
  lamp.variationParentObject = &sofa;
  harness.Frame();
  EXPECT_EQ(Shown(lamp.newVariationalObject), "Lamp_Variation_2(Clone)");
  EXPECT_FALSE(lamp.objectController->HasVariationPopup());
  EXPECT_FALSE(lamp.colliders->ActiveSelf());
}

TEST_F(ObjectControllerTest, AChosenExtraLookReplacesTheNormalOne) {
  taskData.ObjectNameToRelatedTasks["Sofa"] = {{4, false}};
  Done(4);
  // Unlocking comes first, since choosing a locked id throws.
  mapObjects.AddUnlockedExtraVariation("Sofa", "Velvet");
  mapObjects.ChooseExtraVariation("Sofa", "Velvet");
  ObjectFacade& sofa = MakeObject("Sofa", TransformationType::Renovate);
  // The object must also allow extra looks and list this id; these fields are set before the frame
  // that starts it.
  sofa.extraVariationController->doesHaveExtraVariationActive = true;
  sofa.extraVariationController->extraVariationProperties = {{"Velvet", false}};
  harness.Frame();
  EXPECT_EQ(Shown(sofa.newExtraVariationalObject), "Sofa_ExtraVariation_Velvet(Clone)");
  EXPECT_FALSE(sofa.newObject);
  EXPECT_TRUE(sofa.colliders->ActiveSelf()) << "the after look and the extra one make a choice";
}

TEST_F(ObjectControllerTest, VariationsComeInTheOrderOfTheirNumbers) {
  engine::GameObject& holder = engine::GameObject::Create("Holder");
  std::vector<ObjectVariationController*> list;
  for (const char* name : {"Sofa_Variation_3", "Sofa_Variation_1", "Sofa_Variation_2"})
    list.push_back(&engine::GameObject::Create(name, &holder.transform()).AddComponent<ObjectVariationController>());
  std::stable_sort(list.begin(), list.end(), ObjectVariationControllerComparer{});
  std::vector<std::string> names;
  for (auto* v : list) names.push_back(v->gameObject().Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Sofa_Variation_1", "Sofa_Variation_2", "Sofa_Variation_3"}));
}

TEST_F(ObjectControllerTest, LookPathsOutsideTheBuiltInTemplatesAreRefused) {
  // The template really exists, so a null result for a path that resolves to it comes from the
  // path check and not from a failed lookup.
  engine::Resources::RegisterTemplate("Prefabs\\Secret", [](engine::GameObject&) {});
  ObjectFacade& sofa = MakeObject("Sofa", TransformationType::Renovate);
  for (const char* path : {"Prefabs\\MetaGame\\..\\Secret", "\\Prefabs\\Secret", "C:\\Prefabs\\Secret", ""})
    EXPECT_EQ(sofa.objectController->LoadObject(path), nullptr) << path;
  EXPECT_NE(sofa.objectController->LoadObject("Prefabs\\MetaGame\\Maps\\Map0\\Sofa_Before.prefab"), nullptr);
}

TEST_F(ObjectControllerTest, LoadingForAnObjectThatDoesNotChangeStillReportsBack) {
  ObjectFacade& none = MakeObject("Sofa", TransformationType::None);
  ObjectFacade& gone = MakeObject("Lamp", TransformationType::Disappear);
  // No frame runs before the count is checked, so both callbacks must arrive during the calls
  // themselves. A caller waiting for the load would otherwise never continue.
  int reported = 0;
  none.objectController->LoadRelatedObjectsForTransform([&] { ++reported; }, false, {}, false);
  gone.objectController->LoadRelatedObjectsForTransform([&] { ++reported; }, true, {"Velvet"}, false);
  EXPECT_EQ(reported, 2);
}

}  // namespace
}  // namespace tilvane::meta
