#include "app/splash/MetaSceneSplashController.h"
#include "meta/flow/SplashState.h"

#include <gtest/gtest.h>

#include "MapSceneFixture.h"
#include "platform/engine/GameObject.h"
#include "support/HarnessTest.h"

namespace tilvane::meta {
namespace {

// Makes the splash without its template: the test ends it in place of its play button.
class BareSplashFactory final : public di::IFactory<IMapSplash*> {
 public:
  static inline app::MetaSceneSplashController* made = nullptr;
  IMapSplash* Create() override {
    // Kept inactive: its own steps need the splash actions, which this test leaves out.
    engine::GameObject& object = engine::GameObject::Create("Splash");
    object.SetActive(false);
    made = &object.AddComponent<app::MetaSceneSplashController>();
    return made;
  }
};

class SplashStateTest : public tilvane::testing::HarnessTest, protected fixtures::MapScene {};

TEST_F(SplashStateTest, TheRunsFirstVisitShowsTheSplashUntilItEndsAndALaterVisitGoesStraightToDefault) {
  int defaultEntries = 0;
  context.Container().BindFactory<MapSplashFactory>().FromFactory<BareSplashFactory>();
  context.Container().Bind<app::IStateEntity>().WithId(MetaSceneState::Splash).To<SplashState>().AsSingle();
  gameStateManager.SetIsFirstEntranceInMeta(true);
  BareSplashFactory::made = nullptr;
  Start();
  defaultState.onEnter = [&] { ++defaultEntries; };

  EXPECT_EQ(State(), MetaSceneState::Splash);
  ASSERT_NE(BareSplashFactory::made, nullptr);
  EXPECT_EQ(defaultEntries, 0);
  BareSplashFactory::made->OnSplashFinished.Invoke();
  EXPECT_EQ(State(), MetaSceneState::Default);
  EXPECT_EQ(defaultEntries, 1);

  MapScene next;
  next.gameStateManager.SetIsFirstEntranceInMeta(gameStateManager.IsFirstEntranceInMeta());
  next.Start();
  EXPECT_EQ(next.State(), MetaSceneState::Default);
}

}  // namespace
}  // namespace tilvane::meta
