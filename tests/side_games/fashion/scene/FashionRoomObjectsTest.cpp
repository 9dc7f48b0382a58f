// A room object of the fashion scene over the player's saved fashion progress: the look it shows, and its
// variation button, which is up only once its task is done and which enters the ObjectVariation state.
#include <gtest/gtest.h>

#include <string>

#include "app/services/IStateEntity.h"
#include "app/services/MapData.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "meta/map/objects/ObjectController.h"
#include "meta/map/objects/ObjectFacade.h"
#include "meta/map/tasks/TaskData.h"
#include "platform/di/Context.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"
#include "side_games/fashion/FashionGameStateManager.h"
#include "side_games/fashion/scene/FashionRoomLayouts.h"
#include "side_games/fashion/scene/FashionRoomObjects.h"
#include "storage/FashionData.h"

namespace tilvane::side_games {
namespace {

// Counting Initialize calls lets a test tell that a state was really entered, which the manager's
// CurrentState alone would not show.
class EnteredState final : public app::IStateEntity {
 public:
  int entered = 0;
  void Initialize() override { ++entered; }
  void Dispose() override {}
};

class FashionRoomObjectsTest : public level::testing::PlayerDataTest {
 protected:
  // The order matters: the lamp is filled in before ToMapObject reads it, each instance is bound
  // before the context starts, and the manager is resolved last.
  FashionRoomObjectsTest() {
    lamp.name = "TestRoomLamp";
    lamp.sprite = "Board/Lamp";
    lamp.size = {200, 200};
    lamp.transformationType = app::TransformationType::RenovateWithVariations;
    // Task 30004 is what gates the lamp: the second test stores that same number as the last done
    // task, and the lamp then counts as renovated.
    lamp.relatedTaskNumbers = {{30004, false}};
    // The saved variation is a zero-based index into this list while the shown object's name
    // counts from one, so saved index 2 means the red sprite and the name
    // "TestRoomLamp_Variation_3".
    lamp.variationSprites = {"Board/Lamp/Yellow", "Board/Lamp/Blue", "Board/Lamp/Red"};
    taskData.AddObjectRelatedTask(ToMapObject(lamp));
    di::DiContainer& c = context.Container();
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<meta::TaskData>().FromInstance(taskData);
    c.Bind<app::MapData>().FromInstance(mapData);
    // Both states have the same interface type, so the id is what tells them apart, and the
    // condition offers them to the state manager only.
    c.Bind<app::IStateEntity>().WithId(FashionState::Default).FromInstance(idle).WhenInjectedInto<FashionGameStateManager>();
    c.Bind<app::IStateEntity>().WithId(FashionState::ObjectVariation).FromInstance(variation).WhenInjectedInto<FashionGameStateManager>();
    c.BindInterfacesAndSelfTo<FashionGameStateManager>().AsSingle();
    context.Start();
    states = &c.Resolve<FashionGameStateManager>();
  }

  // The lamp in a room, injected and past its first frame.
  meta::ObjectFacade& Build() {
    engine::GameObject& room = harness.Engine().CreateGameObject("Room");
    room.AddComponent<gui::RectTransform>();
    // An out parameter of BuildRoomObject. It starts as null so that a room object built without a
    // button can be told apart, and the injection below is skipped for it.
    FashionObjectVariationButtonController* button = nullptr;
    meta::ObjectFacade& facade = BuildRoomObject(room, lamp, &button);
    di::DiContainer& c = context.Container();
    // The room object is built outside the container, so the facade and its controllers are
    // injected by hand, and before the first frame runs. Saved progress that a test wants shown
    // has to be written before Build is called.
    c.Inject(facade);
    c.Inject(*facade.objectController);
    c.Inject(*facade.transformationController);
    if (button != nullptr) c.Inject(*button);
    this->button = button;
    harness.RunFrames(1);
    return facade;
  }
  static std::string LookShown(const meta::ObjectFacade& facade) {
    // The looks are tried from variation to renovated to old, and the first one active in the
    // hierarchy wins. A look that was not made is skipped, and "none" means that nothing is
    // visible.
    for (const auto* look : {&facade.newVariationalObject, &facade.newObject, &facade.oldObject})
      if (*look && (*look)->ActiveInHierarchy()) return (*look)->Name();
    return "none";
  }

  FashionRoomProp lamp;
  meta::TaskData taskData;
  app::MapData mapData;
  EnteredState idle;
  EnteredState variation;
  // Declared after the objects bound into it, so it is destroyed before them.
  di::Context context;
  FashionGameStateManager* states = nullptr;
  FashionObjectVariationButtonController* button = nullptr;
};

TEST_F(FashionRoomObjectsTest, BeforeItsTaskTheObjectIsInShadowAndItsVariationButtonStaysDownAndDoesNothing) {
  meta::ObjectFacade& facade = Build();
  EXPECT_EQ(LookShown(facade), "TestRoomLamp_Before(Clone)");
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->variationButton->gameObject().ActiveSelf());
  ASSERT_EQ(states->CurrentState, FashionState::Default);
  // The handler is called directly, past the inactive button object, so this checks the handler's
  // own refusal and not just that the button is hidden.
  button->OnVariationButtonClicked();
  EXPECT_EQ(variation.entered, 0) << "no variations yet in Default";
  EXPECT_EQ(mapData.SelectedObjectFacade, nullptr);
}

TEST_F(FashionRoomObjectsTest, OnceItsTaskIsDoneTheSavedVariationShowsAndTheButtonEntersTheVariationState) {
  // Both values are saved before Build, because the look and the button are checked after a single
  // frame with no later refresh.
  prefs->FashionData->SetLastDoneTaskNumber(30004);
  prefs->FashionData->SetObjectVariation(lamp.name, 2);
  meta::ObjectFacade& facade = Build();
  EXPECT_EQ(LookShown(facade), "TestRoomLamp_Variation_3(Clone)");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->variationButton->gameObject().ActiveSelf());
  button->OnVariationButtonClicked();
  EXPECT_EQ(variation.entered, 1);
  EXPECT_EQ(states->CurrentState, FashionState::ObjectVariation);
  // The click also records which object is being varied; the address is compared, so it must be
  // this very facade and not an equal one.
  EXPECT_EQ(mapData.SelectedObjectFacade, &facade);
}

}  // namespace
}  // namespace tilvane::side_games
