#include <gtest/gtest.h>

#include "MetaSceneVisit.h"
#include "app/states/GameStateManager.h"
#include "live_events/FashionGameManager.h"
#include "meta/flow/FashionGameMetaManager.h"
#include "meta/flow/PopupManager.h"
#include "platform/engine/Engine.h"
#include "side_games/fashion/FashionActivationPopupController.h"
#include "storage/FashionData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::meta {
namespace {

class FashionGameMetaManagerTest : public fixtures::MetaSceneVisit {
 protected:
  void SetUp() override {
    root.StateManager().SetIsFirstEntranceInMeta(false);
    SkipMapTutorials();
    Visit();
    harness.RunFor(0.3);
    scene->Container().Resolve<PopupManager>().ClosePopups(true);
    harness.RunFor(1.0);
  }

  storage::FashionData& Saved() { return *root.Container().Resolve<storage::PlayerPrefsManager>().FashionData; }
  FashionGameMetaManager& Fashion() { return scene->Container().Resolve<FashionGameMetaManager>(); }
  side_games::FashionActivationPopupController* ActivationPopup() {
    return harness.Engine().FindObjectOfType<side_games::FashionActivationPopupController>();
  }
};

TEST_F(FashionGameMetaManagerTest, TheFirstTapPlaysTheActivationScenarioAndShowsThePopupThenTapsEnterTheGame) {
  root.Container().Resolve<live_events::FashionGameManager>().liveEventClientData.isActive = true;
  ASSERT_TRUE(Fashion().ShouldPlayActivationScenario());
  Fashion().OnFashionButtonClicked();
  EXPECT_FALSE(Fashion().ShouldPlayActivationScenario()) << "not twice while it plays";
  Fashion().OnFashionButtonClicked();
  EXPECT_EQ(root.CurrentState(), app::GameState::Map) << "a tap during the scenario does nothing";

  ASSERT_TRUE(TapThrough(30, [this] { return Saved().IsFashionGameActivationScenarioShown(); }));
  harness.RunFor(1.0);
  ASSERT_NE(ActivationPopup(), nullptr) << "the activation popup follows the scenario";
  EXPECT_EQ(root.CurrentState(), app::GameState::Map);

  EXPECT_FALSE(Fashion().ShouldPlayActivationScenario()) << "shown once";
  Fashion().OnFashionButtonClicked();
  harness.RunFor(0.5);
  EXPECT_EQ(root.CurrentState(), app::GameState::FashionGame);
}

TEST_F(FashionGameMetaManagerTest, WhileTheEventIsOffTheScenarioWaits) {
  EXPECT_FALSE(Fashion().ShouldPlayActivationScenario());
  Saved().SetIsFashionGameActivationScenarioShown(true);
  root.Container().Resolve<live_events::FashionGameManager>().liveEventClientData.isActive = true;
  EXPECT_FALSE(Fashion().ShouldPlayActivationScenario()) << "already shown";
}

}  // namespace
}  // namespace tilvane::meta
