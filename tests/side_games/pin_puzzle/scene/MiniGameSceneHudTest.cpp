// The puzzle scene as the game builds it, over the application context: what the reload button does once a
// level is won, and how often the lose popup reloads the level however it is closed.
#include <gtest/gtest.h>

#include "app/composition/GameRootFixture.h"
#include "level_scene/MiniGameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "side_games/pin_puzzle/LevelData.h"
#include "side_games/pin_puzzle/LevelLoader.h"
#include "platform/anim/SkeletonAnimation.h"
#include "side_games/pin_puzzle/scene/GameOverPresenters.h"
#include "side_games/pin_puzzle/scene/MiniGameLosePopupController.h"
#include "side_games/pin_puzzle/scene/MiniGameScene.h"
#include "storage/CoreGameData.h"
#include "storage/MiniGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "ui/kit/PopupUIController.h"

namespace tilvane::side_games::pin_puzzle {
namespace {

class MiniGameSceneHudTest : public app::GameRootFixture {
 protected:
  MiniGameSceneHudTest() {
    level::MiniGameManager::SetFixedDeltaTime(true);
    prefs().CoreGameData->SetCurrentLevel(20);  // the first main level with a puzzle level before it
    MiniGameScene::Build(root.RootContext());
    harness.RunFrames(2);
    level = MiniGameScene::RunningLevelData();
    if (level != nullptr) level->OnRestart.Add([this] { ++restarts; });
  }
  ~MiniGameSceneHudTest() override {
    DestroySceneObjects();
    harness.RunFrames(1);
    MiniGameScene::EndRetired();
    level::MiniGameManager::SetFixedDeltaTime(false);
  }

  storage::PlayerPrefsManager& prefs() { return root.Container().Resolve<storage::PlayerPrefsManager>(); }
  int Retries() { return prefs().MiniGameData->RetryCountInLevel(); }
  // A press as the button's listener gets it, whether or not the button shows.
  void Press(gui::Button& button) {
    button.onClick.Invoke();
    harness.RunFor(1.0);  // past the hub's tap lock
  }
  static gui::Button& ButtonAt(const char* path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    EXPECT_NE(object, nullptr) << path;
    return *object->GetComponent<gui::Button>();
  }
  MiniGameLosePopupController* LosePopup() {
    return harness.Engine().FindObjectOfType<MiniGameLosePopupController>();
  }
  // Loses the level in play and waits for its popup.
  MiniGameLosePopupController* LoseAndWaitForThePopup() {
    level->Lose();
    EXPECT_TRUE(harness.RunUntil([this] { return LosePopup() != nullptr; }, 600));
    harness.RunFor(1.0);  // its entrance
    return LosePopup();
  }

  LevelData* level = nullptr;
  int restarts = 0;
};

TEST_F(MiniGameSceneHudTest, ReloadCountsARetryDuringPlayAndDoesNothingOnceTheLevelIsWon) {
  ASSERT_NE(level, nullptr);
  ASSERT_NE(MiniGameScene::RunningLoader()->Level(), nullptr);
  gui::Button& reload = ButtonAt("HUD/TopButtons/ReloadButton");
  Press(reload);
  EXPECT_EQ(Retries(), 1);
  EXPECT_EQ(restarts, 1);

  level->Win();
  harness.RunFor(1.0);  // the win is paid, which clears the counts
  const int retries = Retries();
  engine::GameObject* built = MiniGameScene::RunningLoader()->Level();
  Press(reload);
  EXPECT_EQ(Retries(), retries) << "a won level counts no retry";
  EXPECT_EQ(restarts, 1) << "and is not rebuilt";
  EXPECT_TRUE(level->IsGameOver());
  EXPECT_TRUE(level->Won());
  EXPECT_EQ(MiniGameScene::RunningLoader()->Level(), built);
}

TEST_F(MiniGameSceneHudTest, TheLosePopupReloadsOnceWhetherRetryIsPressedOrItIsClosedOtherwise) {
  ASSERT_NE(level, nullptr);
  prefs().MiniGameData->SetRetryCountInLevel(3);
  MiniGameLosePopupController* popup = LoseAndWaitForThePopup();
  ASSERT_NE(popup, nullptr);
  engine::Ref<engine::GameObject> first(popup->gameObject());
  Press(*popup->retryButton);
  ASSERT_TRUE(harness.RunUntil([&] { return !first.IsAlive(); }, 600)) << "retry closes the popup";
  EXPECT_EQ(restarts, 1) << "retry reloads, and its close does not reload again";
  EXPECT_EQ(Retries(), 0) << "a new attempt";
  EXPECT_FALSE(level->IsGameOver());

  prefs().MiniGameData->SetRetryCountInLevel(2);
  popup = LoseAndWaitForThePopup();
  ASSERT_NE(popup, nullptr);
  engine::Ref<engine::GameObject> second(popup->gameObject());
  popup->GetPopupUIController()->OnClose();  // as its close button or the backdrop does
  ASSERT_TRUE(harness.RunUntil([&] { return !second.IsAlive(); }, 600));
  EXPECT_EQ(restarts, 2) << "closed otherwise, it reloads once";
  EXPECT_EQ(Retries(), 0);
  EXPECT_FALSE(level->IsGameOver());
}

// The first level carries its own hand: a click on its pin, shown after the tutorial delay and gone once the
// player touches a pin.
TEST_F(MiniGameSceneHudTest, TheFirstLevelsHandPlaysAClickAtItsPinUntilAPinIsTouched) {
  ASSERT_NE(level, nullptr);
  engine::GameObject* object = engine::GameObject::Find("TutorialHand");
  ASSERT_NE(object, nullptr);
  auto* hand = object->GetComponent<HandTutorialController>();
  ASSERT_NE(hand, nullptr);
  ASSERT_NE(hand->skeletonAnimation, nullptr);
  EXPECT_EQ(hand->handAction, HandAction::Click);
  EXPECT_NEAR(object->transform().Position().x, 1.1f, 1e-4f) << "beside the floor pin's handle";
  EXPECT_FALSE(hand->skeletonAnimation->gameObject().ActiveSelf()) << "hidden before the first signal";
  EXPECT_TRUE(hand->skeletonAnimation->HasAnimation("click")) << "the skeleton has the gesture";
  harness.RunFor(3.5);
  EXPECT_TRUE(hand->skeletonAnimation->gameObject().ActiveSelf());
  EXPECT_EQ(hand->LastAnimation(), "click");
  level->ReportPinInteraction();
  harness.RunFrames(1);
  EXPECT_FALSE(hand->skeletonAnimation->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace tilvane::side_games::pin_puzzle
