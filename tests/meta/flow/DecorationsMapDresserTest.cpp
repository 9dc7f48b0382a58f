// Bought decorations on the map: the placer gives the packs' task objects their decorated look, and the
// dresser shows it on those already renovated, saved for later visits.
#include <gtest/gtest.h>

#include "app/config/DecorativeItemsConfig.h"
#include "app/config/MapObjectsContainer.h"
#include "meta/flow/DecorationsMapDresser.h"
#include "meta/flow/MapObjectsPlacer.h"
#include "meta/map/objects/MapObjectFixture.h"
#include "meta/map/objects/MapObjectHelper.h"
#include "meta/map/objects/MapObjectLayouts.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"

namespace tilvane::meta {
namespace {

using app::TransformationType;

// The pack covers tasks 4 and 6 and the last done task is 5. The sofa is therefore renovated and
// in the pack, the lamp in the pack but not yet renovated, and the bench renovated on the sofa's
// task but without the decorated look.
class DecorationsMapDresserTest : public testing::MapObjectTest {
 protected:
  DecorationsMapDresserTest() {
    RegisterLooks("Sofa", 0);
    RegisterLooks("Lamp", 0);
    RegisterLooks("Bench", 0);
    // The fixture's extra look "Velvet" stands for the pack's decorated look.
    decorations.packs = {{"Velvet", {}, "icon_gem", {4, 6}, 2.99f}};
    taskData.ObjectNameToRelatedTasks["Sofa"] = {{4, false}};
    taskData.ObjectNameToRelatedTasks["Lamp"] = {{6, false}};
    taskData.ObjectNameToRelatedTasks["Bench"] = {{4, false}};
    prefs->TasksData->SetLastDoneTaskNumber(5);
    container.Bind<MapObjectsManager>().FromInstance(mapObjects);
    container.Bind<app::DecorativeItemsConfig>().FromInstance(decorations);
    // Comes after the bindings, because injection resolves what the dresser needs from this
    // container.
    container.Inject(dresser);
  }

  // An object of the pack's tasks, as the placer makes it.
  ObjectFacade& Decorated(const std::string& name) {
    // Sets by hand the same two members that the placer test below expects BuildGround to fill for
    // a pack's object.
    ObjectFacade& facade = MakeObject(name, TransformationType::Renovate);
    facade.extraVariationController->doesHaveExtraVariationActive = true;
    facade.extraVariationController->extraVariationProperties = {{"Velvet", false}};
    return facade;
  }

  app::DecorativeItemsConfig decorations;
  di::DiContainer container;
  DecorationsMapDresser dresser;
};

TEST_F(DecorationsMapDresserTest, RenovatedObjectsShowTheBoughtLookAtOnceAndOnLaterVisits) {
  ObjectFacade& sofa = Decorated("Sofa");   // task 4: done
  ObjectFacade& lamp = Decorated("Lamp");   // task 6: still to come
  ObjectFacade& bench = MakeObject("Bench", TransformationType::Renovate);  // no pack names it
  // The renovated look has to be standing before Dress runs, so that the decorated one seen later
  // is known to come from the dresser.
  harness.Frame();
  ASSERT_EQ(Shown(sofa.newObject), "Sofa_After(Clone)");

  dresser.Dress();
  // The count of 1 below shows that the repeated call did not unlock the look twice.
  dresser.Dress();  // a second purchase changes nothing more
  EXPECT_EQ(Shown(sofa.newExtraVariationalObject), "Sofa_ExtraVariation_Velvet(Clone)");
  EXPECT_TRUE(mapObjects.IsObjectInExtraVariationMode("Sofa"));
  EXPECT_EQ(mapObjects.GetUnlockedExtraVariationsCount("Sofa"), 1);
  // Unlocking and showing are separate: task 6 is past the last done task 5, so the lamp gets the
  // look unlocked but is neither switched to it nor given an object for it.
  EXPECT_TRUE(mapObjects.IsExtraVariationUnlocked("Lamp", "Velvet")) << "offered once the lamp is renovated";
  EXPECT_FALSE(mapObjects.IsObjectInExtraVariationMode("Lamp"));
  EXPECT_FALSE(lamp.newExtraVariationalObject);
  // The bench shares task 4 with the sofa, so a done task of the pack is not enough: the object
  // must also have the variation.
  EXPECT_FALSE(mapObjects.IsAnyExtraVariationsUnlocked("Bench"));
  EXPECT_EQ(Shown(bench.newObject), "Bench_After(Clone)");

  // The next visit: a new sofa from the saved choice shows the decoration at its first frame.
  engine::Engine::Current().DestroyImmediate(sofa.gameObject());
  // Dress is not called again here, so the decoration can come only from what the first sofa's
  // change saved. The old sofa reference is dead by now.
  ObjectFacade& again = Decorated("Sofa");
  harness.Frame();
  EXPECT_EQ(Shown(again.newExtraVariationalObject), "Sofa_ExtraVariation_Velvet(Clone)");
  // The decorated object stands in place of the plain renovated one, not on top of it.
  EXPECT_FALSE(again.newObject);
}

TEST_F(DecorationsMapDresserTest, ThePlacerGivesOnlyThePacksTaskObjectsTheDecoratedLook) {
  app::MapConfig map;
  map.index = 5;
  // The packs name tasks 4 and 6, so the well with task 6 qualifies and the gate with task 8 does
  // not.
  map.objects = {{"Map5_Well", "", TransformationType::Renovate, {{6, false}}, app::TaskContext::None, 5},
                 {"Map5_Gate", "", TransformationType::Renovate, {{8, false}}, app::TaskContext::None, 5}};
  MapLayout layout;
  layout.index = 5;
  // Both layouts are alike except for the name, which leaves the task number as the only thing
  // that can tell the two objects apart.
  for (const char* name : {"Map5_Well", "Map5_Gate"}) {
    MapObjectLayout look;
    look.name = name;
    look.afterSprite = "after_sprite";
    look.size = {200, 100};
    layout.objects.push_back(look);
  }
  engine::GameObject& root = engine::GameObject::Create("Ground5");
  // The packs are passed in directly, so neither the container nor the dresser plays a part in
  // this test.
  MapObjectsPlacer::BuildGround(root, map, layout, decorations.packs);
  auto* well = root.transform().Find("Map5_Well")->gameObject().GetComponent<ObjectExtraVariationController>();
  auto* gate = root.transform().Find("Map5_Gate")->gameObject().GetComponent<ObjectExtraVariationController>();
  ASSERT_NE(well, nullptr);
  ASSERT_NE(gate, nullptr);
  EXPECT_TRUE(well->doesHaveExtraVariationActive);
  ASSERT_NE(well->GetExtraVariationProperty("Velvet"), nullptr);
  // The gate still has the controller component, but it is inactive and holds no variations.
  EXPECT_FALSE(gate->doesHaveExtraVariationActive);
  EXPECT_TRUE(gate->extraVariationProperties.empty());

  // The path is made of the object's name, the map's index and the variation's id. BuildGround
  // must have registered a template under it for the well, and none for the gate.
  const std::string path = MapObjectHelper::GetExtraVariationObjectResourcesPath("Map5_Well", 5, "Velvet");
  ASSERT_TRUE(engine::Resources::HasTemplate(path));
  EXPECT_FALSE(engine::Resources::HasTemplate(MapObjectHelper::GetExtraVariationObjectResourcesPath("Map5_Gate", 5, "Velvet")));
  engine::GameObject& decorated = engine::Resources::Instantiate(path);
  auto* variation = decorated.GetComponent<ExtraVariationController>();
  ASSERT_NE(variation, nullptr);
  EXPECT_EQ(variation->extraVariationId, "Velvet");
  engine::Transform* ornament = decorated.transform().Find("Ornament");
  ASSERT_NE(ornament, nullptr);
  ASSERT_NE(ornament->gameObject().GetComponent<engine::SpriteRenderer>(), nullptr);
  EXPECT_EQ(ornament->gameObject().GetComponent<engine::SpriteRenderer>()->sprite, "icon_gem") << "the pack's picture";
  // The decorated look keeps the object's own renovated sprite on its root, and the pack's picture
  // is a child added to it.
  EXPECT_EQ(decorated.GetComponent<engine::SpriteRenderer>()->sprite, "after_sprite");
}

}  // namespace
}  // namespace tilvane::meta
