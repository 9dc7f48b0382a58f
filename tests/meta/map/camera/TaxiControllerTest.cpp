/*
 * Checks that the taxi removes itself for a player past level 1, and that at level 1 it shows the
 * car of the running edition and calls back after its wait. Taxi() builds the controller by hand
 * from the fixture's player data, build config and coroutine handler. The level and edition are
 * set first, then a frame lets the taxi decide whether it stays, and Move follows.
 */
#include <gtest/gtest.h>

#include "app/config/BuildConfigs.h"
#include "app/services/CoroutineHandler.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "meta/map/camera/TaxiController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "storage/CoreGameData.h"

namespace tilvane::meta {
namespace {

class TaxiControllerTest : public level::testing::PlayerDataTest {
 protected:
  TaxiController& Taxi() {
    engine::GameObject& object = engine::GameObject::Create("Taxi");
    auto& taxi = object.AddComponent<TaxiController>();
    taxi.playerPrefsManager = prefs.get();
    taxi.buildConfigs = &build;
    taxi.coroutineHandler = &coroutines;
    taxi.waitForOnCompleteTime = 1.5f;
    // Both cars start hidden, so a car found active later was switched on by the controller.
    for (auto* edition : {&taxi.domesticSkeletonAnimation, &taxi.foreignSkeletonAnimation}) {
      engine::GameObject& car = engine::GameObject::Create("Car", &object.transform());
      car.SetActive(false);
      *edition = &car.AddComponent<anim::SkeletonAnimation>();
      (*edition)->skeletonDataName = "no such taxi";
    }
    return taxi;
  }

  app::BuildConfigs build;
  app::CoroutineHandler& coroutines = engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>();
};

TEST_F(TaxiControllerTest, APlayerPastTheFirstLevelNeverSeesTheTaxi) {
  prefs->CoreGameData->SetCurrentLevel(2);
  // The Ref tells whether the object still lives, so the check after the frame does not touch a
  // destroyed taxi.
  engine::Ref<engine::GameObject> taxi(&Taxi().gameObject());
  harness.Frame();
  EXPECT_FALSE(taxi) << "gone when the map opens";
}

TEST_F(TaxiControllerTest, TheEditionsTaxiDrivesInAndTheStoryGoesOnAfterItsWaitEvenWithoutAnimations) {
  prefs->CoreGameData->SetCurrentLevel(1);
  build.isForeign = true;
  TaxiController& taxi = Taxi();
  harness.Frame();
  bool done = false;
  taxi.Move([&] { done = true; });
  EXPECT_TRUE(taxi.foreignSkeletonAnimation->gameObject().ActiveSelf());
  EXPECT_FALSE(taxi.domesticSkeletonAnimation->gameObject().ActiveSelf());
  // The wait is 1.5 s: after 1.4 s it is still open, and another 0.15 s makes 1.55 s.
  harness.RunFor(1.4);
  EXPECT_FALSE(done);
  harness.RunFor(0.15);
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace tilvane::meta
