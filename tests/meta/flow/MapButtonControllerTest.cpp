/*
 * Checks when the map button appears and how the maps popup reacts to its opening and to a map
 * switch. The views are built by hand and wired to one shared MapData, whose events carry the
 * signals between the test and the views. The fixture supplies a MapManager over two maps and the
 * saved task progress.
 */
#include <gtest/gtest.h>

#include "app/services/MapData.h"
#include "meta/flow/MapButtonController.h"
#include "meta/flow/MapPopupHandler.h"
#include "meta/map/maps/MapPinController.h"
#include "meta/map/maps/MapPopupController.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "meta/map/maps/MapManager.h"
#include "app/config/MapObjectsContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "storage/TasksData.h"

namespace tilvane::meta {
namespace {

// Two maps; map switching opens with task 5.
class MapButtonControllerTest : public level::testing::PlayerDataTest {
 protected:
  MapButtonControllerTest() {
    app::MapCohort cohort;
    cohort.multipleMapsUnlockTaskNumber = 5;
    cohort.maps.resize(2);
    maps.mapCohorts = {cohort};
    // Assigned only after the cohort is in place. The manager receives pointers to fixture
    // members, so it must not be used beyond the fixture's life.
    manager = MapManager(&maps, &mapData, prefs.get(), {}, nullptr);
  }
  // The views go before the map data they listen to.
  ~MapButtonControllerTest() override {
    // Each test fills only one of the two Refs, so the empty one is skipped.
    for (auto* object : {button.Get(), popup.Get()})
      if (object) harness.Engine().DestroyImmediate(*object);
  }

  app::MapObjectsContainer maps;
  app::MapData mapData;
  MapManager manager;
  engine::Ref<engine::GameObject> button, popup;
};

TEST_F(MapButtonControllerTest, TheButtonShowsOnceMapSwitchingIsUnlockedAndTheMapsTutorialLooksAgain) {
  engine::GameObject& object = engine::GameObject::Create("MapButton");
  // The member is named through `this` because the local `button` below hides it. It keeps the
  // object reachable for the destructor.
  this->button = engine::Ref<engine::GameObject>(&object);
  auto& button = object.AddComponent<MapButtonController>();
  button.mapManager = &manager;
  button.mapData = &mapData;
  button.mapButton = &engine::GameObject::Create("Button", &object.transform()).AddComponent<gui::Button>();
  harness.Frame();
  EXPECT_FALSE(button.mapButton->gameObject().ActiveSelf());

  // Task 5 reaches the unlock number, but the button stays hidden until the tutorial event makes
  // it look again.
  prefs->TasksData->SetLastDoneTaskNumber(5);
  harness.Frame();
  EXPECT_FALSE(button.mapButton->gameObject().ActiveSelf()) << "nothing looks again by itself";
  mapData.FireOnMapsTutorialStart();
  EXPECT_TRUE(button.mapButton->gameObject().ActiveSelf());
  int clicks = 0;
  button.Clicked.Add([&] { ++clicks; });
  button.mapButton->onClick.Invoke();
  EXPECT_EQ(clicks, 1);
}

TEST_F(MapButtonControllerTest, TheMapsPopupVanishesAsASwitchBeginsAndClosesWhenTheNewMapIsShown) {
  int opened = 0;
  mapData.OnMapsPopupOpened.Add([&] { ++opened; });
  engine::GameObject& object = engine::GameObject::Create("MapPopup");
  this->popup = engine::Ref<engine::GameObject>(&object);
  // The object stays inactive while its fields are filled, so the popup does not start with
  // missing pins or map data.
  object.SetActive(false);
  auto& popup = object.AddComponent<MapPopupController>();
  popup.mapData = &mapData;
  popup.canvasGroup = &object.AddComponent<gui::CanvasGroup>();
  for (int index : {0, 1}) {
    auto& pin = engine::GameObject::Create("Pin", &object.transform()).AddComponent<MapPinController>();
    pin.mapIndex = index;
    pin.button = &pin.gameObject().AddComponent<gui::Button>();
    popup.pins.push_back(&pin);
  }
  // Activating the fully wired object lets the popup start, which must announce the opening
  // exactly once.
  object.SetActive(true);
  harness.Frame();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(popup.GetPin(1), popup.pins[1]);
  // Pins exist for maps 0 and 1 only, and an unknown index gives null.
  EXPECT_EQ(popup.GetPin(2), nullptr);
  popup.SetPinButtonsInteractability(false);
  EXPECT_FALSE(popup.pins[0]->button->interactable);

  mapData.FireOnMapGoingToChange();
  // The popup is made invisible as soon as the event fires, with no frame run in between.
  EXPECT_FLOAT_EQ(popup.canvasGroup->alpha, 0.0f);
}

}  // namespace
}  // namespace tilvane::meta
