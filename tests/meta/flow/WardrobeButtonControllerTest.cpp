/*
 * Checks when the wardrobe button is visible and that a tap raises its event, with the controller
 * added to a bare object and injected by hand. Both tests set the player's level in the saved data
 * and then call the controller directly, so no frame has to run.
 */
#include <gtest/gtest.h>

#include "app/config/WardrobeConfig.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "live_events/WardrobeManager.h"
#include "meta/flow/WardrobeButtonController.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "storage/CoreGameData.h"

namespace tilvane::meta {
namespace {

class WardrobeButtonControllerTest : public level::testing::PlayerDataTest {
 protected:
  WardrobeButtonControllerTest() {
    config.preActivationLevel = 35;
    config.activationLevel = 40;
    wardrobe.Set(&config, prefs.get());
    context.Container().Bind<live_events::WardrobeManager>().FromInstance(wardrobe);
    context.Start();
    object = &harness.Engine().CreateGameObject("WardrobeButton");
    button = &object->AddComponent<WardrobeButtonController>();
    context.Container().Inject(*button);
  }
  // The destructor body runs before the members are destroyed, so the button goes while the
  // manager and context it was injected from still exist.
  ~WardrobeButtonControllerTest() override { harness.Engine().DestroyImmediate(*object); }

  app::WardrobeConfig config;
  live_events::WardrobeManager wardrobe;
  di::Context context;
  engine::GameObject* object = nullptr;
  WardrobeButtonController* button = nullptr;
};

TEST_F(WardrobeButtonControllerTest, TheButtonShowsFromThePreActivationLevelOn) {
  // 34 and 35 sit on either side of the pre-activation level; 39 and 40 show that reaching the
  // activation level changes nothing about visibility.
  const std::pair<int, bool> cases[] = {{34, false}, {35, true}, {39, true}, {40, true}, {80, true}};
  for (auto [level, shown] : cases) {
    prefs->CoreGameData->SetCurrentLevel(level);
    button->SetActiveState();
    EXPECT_EQ(object->ActiveSelf(), shown) << "level " << level;
  }
}

TEST_F(WardrobeButtonControllerTest, EveryTapRaisesClickedEvenWithItsActionSwitchedOff) {
  int clicks = 0;
  button->Clicked.Add([&clicks] { ++clicks; });
  prefs->CoreGameData->SetCurrentLevel(36);
  button->OnClick();
  button->SetForceDisableClickAction(true);
  button->OnClick();
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace tilvane::meta
