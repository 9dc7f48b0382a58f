// The mini-game's pre-level popup as the map opens it: its rewards preview, play, and skip through the
// confirmation; its close action runs once however it closes. Then the game's own skip and exit questions.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/composition/GameRootFixture.h"
#include "app/config/UIPrefabs.h"
#include "app/states/GameStateManager.h"
#include "level_scene/MiniGameManager.h"
#include "level_scene/popups/PreLevelPopupFactory.h"
#include "level_scene/popups/PreLevelPopupInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/gui/Text.h"
#include "storage/CoreGameData.h"
#include "storage/MiniGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "ui/kit/ConfirmationPopupController.h"
#include "ui/kit/IMiniGameLevelPrompt.h"
#include "ui/kit/MiniGamePreLevelPopupController.h"
#include "ui/kit/MiniGameRewardsPreviewController.h"
#include "ui/kit/PopupUIController.h"

namespace tilvane::level {
namespace {

// Stands in for the game's mini-game manager: it counts what the popup asks for and leaves the
// answer to the skip question to the test.
class ScriptedMiniGame final : public ui::IMiniGameLevelPrompt {
 public:
  bool HasMiniGameLevel() const override { return waiting; }
  bool LoadCurrentLevel() override {
    // Counted even when no level is waiting, so a count of 0 proves the popup never asked, not
    // merely that the load failed.
    ++loads;
    return waiting;
  }
  void PromptSkip(std::function<void()> onSkip, std::function<void()> onCancel) override {
    ++prompts;
    // Kept and not run, so the question stays open until a test calls one of them. They stay
    // callable afterwards, which allows an answer to arrive after the popup has gone.
    confirmSkip = std::move(onSkip);
    cancelSkip = std::move(onCancel);
  }
  std::optional<std::vector<app::ShopItem>> GetCurrentLevelRewards() override {
    // No waiting level gives no list at all, which is distinct from a level with an empty list of
    // rewards.
    if (!waiting) return std::nullopt;
    return rewards;
  }

  bool waiting = true;
  std::vector<app::ShopItem> rewards{{app::ResourceType::Coin, 30}, {app::ResourceType::Star, 1}};
  int loads = 0;
  int prompts = 0;
  std::function<void()> confirmSkip;
  std::function<void()> cancelSkip;
};

class MiniGamePreLevelPopupTest : public app::GameRootFixture {
 protected:
  MiniGamePreLevelPopupTest() {
    sceneContainer = std::make_unique<di::DiContainer>(&root.Container());
    // Bound in the child container, so popups made from it get the scripted game while the root
    // keeps its own manager, which the last test uses.
    sceneContainer->Bind<ui::IMiniGameLevelPrompt>().FromInstance(miniGame);
    PreLevelPopupInstaller::Install(*sceneContainer, root.Container().Resolve<app::UIPrefabs>());
    // The simulated clicks in Tap go through the event system, so one is made if the application
    // has not brought its own.
    if (harness.Engine().FindObjectsOfType<gui::EventSystem>(true).empty())
      engine::GameObject::Create("EventSystem").AddComponent<gui::EventSystem>();
  }
  // Runs before the members are destroyed, so the popup goes while the scripted game and the close
  // counter it calls back into still exist.
  ~MiniGamePreLevelPopupTest() override { DestroySceneObjects(); }

  ui::MiniGamePreLevelPopupController& Open() {
    auto* popup = dynamic_cast<ui::MiniGamePreLevelPopupController*>(
        sceneContainer->Resolve<level::MiniGamePreLevelPopupFactory>().Create([this] { ++closeActions; }));
    EXPECT_NE(popup, nullptr);
    // Gives the popup a second to open before it is handed to the test for tapping.
    harness.RunFor(1.0);
    return *popup;
  }
  // True from the start of the closing until the object is destroyed. It needs a popup that still
  // exists, so tests wait for the end through a Ref instead.
  static bool IsClosing(ui::MiniGamePreLevelPopupController& popup) {
    return popup.gameObject().IsDestroying() || popup.gameObject().GetComponent<ui::PopupUIController>()->IsClosing();
  }
  // What the preview shows: each visible entry's amount, by resource type.
  static std::vector<std::string> Preview(ui::MiniGamePreLevelPopupController& popup) {
    std::vector<std::string> shown;
    for (const auto& entry : popup.gameObject().GetComponentInChildren<ui::MiniGameRewardsPreviewController>(true)->entries)
      if (entry.view->ActiveSelf())
        shown.push_back(std::to_string(static_cast<int>(entry.resourceType)) + ":" + std::string(entry.amountText->GetText()));
    return shown;
  }
  void Tap(gui::Button* button) {
    // Goes through the pointer, so a covered or disabled button fails here and does not look like
    // a tap that had no effect.
    ASSERT_EQ(gui::Click(button->gameObject()), gui::ClickResult::Clicked);
    harness.Frame();
  }

  std::unique_ptr<di::DiContainer> sceneContainer;
  ScriptedMiniGame miniGame;
  int closeActions = 0;
};

TEST_F(MiniGamePreLevelPopupTest, PlayStartsTheLevelOnceAndClosesWithTheCloseAction) {
  ui::MiniGamePreLevelPopupController& popup = Open();
  const std::string coin = std::to_string(static_cast<int>(app::ResourceType::Coin));
  const std::string star = std::to_string(static_cast<int>(app::ResourceType::Star));
  EXPECT_EQ(Preview(popup), (std::vector<std::string>{coin + ":30", star + ":1"})) << "only what the level pays";
  // Taken before the tap, as the popup reference cannot be used once the object is destroyed.
  engine::Ref<engine::GameObject> object(popup.gameObject());
  Tap(popup.playButton);
  EXPECT_EQ(miniGame.loads, 1);
  EXPECT_TRUE(IsClosing(popup));
  ASSERT_TRUE(harness.RunUntil([&] { return !object.IsAlive(); }, 120));
  // Checked only once the object is gone, so a close action run both at the tap and at the
  // destruction would show up as 2.
  EXPECT_EQ(closeActions, 1);
}

TEST_F(MiniGamePreLevelPopupTest, SkipClosesOnlyOnceTheConfirmationIsAccepted) {
  ui::MiniGamePreLevelPopupController& popup = Open();
  engine::Ref<engine::GameObject> object(popup.gameObject());
  Tap(popup.skipButton);
  ASSERT_EQ(miniGame.prompts, 1);
  EXPECT_FALSE(IsClosing(popup)) << "the question is still open";
  // Plays the player's acceptance. Until this call the popup has to stay open, because tapping
  // skip only asks.
  miniGame.confirmSkip();
  EXPECT_TRUE(IsClosing(popup));
  ASSERT_TRUE(harness.RunUntil([&] { return !object.IsAlive(); }, 120));
  EXPECT_EQ(miniGame.loads, 0);
  EXPECT_EQ(closeActions, 1);
  // The popup behind this callback no longer exists, so the callback must notice that, touch
  // nothing and not run the close action a second time.
  miniGame.confirmSkip();  // a confirmation answered after the popup has gone
  EXPECT_EQ(closeActions, 1);
}

TEST_F(MiniGamePreLevelPopupTest, WithoutAWaitingLevelTheButtonsDoNothingAndThePreviewStaysHidden) {
  // Set before the popup is opened, so it finds no level from its first moment.
  miniGame.waiting = false;
  ui::MiniGamePreLevelPopupController& popup = Open();
  EXPECT_TRUE(Preview(popup).empty());
  // Tap still requires the click to land, so the buttons do receive it and it is the popup that
  // ignores it.
  Tap(popup.playButton);
  Tap(popup.skipButton);
  EXPECT_EQ(miniGame.loads, 0);
  EXPECT_EQ(miniGame.prompts, 0);
  EXPECT_FALSE(IsClosing(popup));
}

// The game's own mini-game manager and message popups, as the map has them.
TEST_F(MiniGamePreLevelPopupTest, TheGamesSkipAndExitQuestionsActOnlyOnTheirAnsweringButton) {
  auto& manager = root.Container().Resolve<MiniGameManager>();
  auto& prefs = root.Container().Resolve<storage::PlayerPrefsManager>();
  auto& states = root.Container().Resolve<app::GameStateManager>();
  // The main level the skip is recorded against: 20 is expected again as the last skipped level
  // below.
  prefs.CoreGameData->SetCurrentLevel(20);
  ASSERT_TRUE(harness.RunUntil([&] { return manager.HasMiniGameLevel(); }, 300));
  // A fresh child container without the scripted binding, so this popup is given the game's own
  // manager from the root.
  di::DiContainer map(&root.Container());
  PreLevelPopupInstaller::Install(map, root.Container().Resolve<app::UIPrefabs>());
  auto* popup = dynamic_cast<ui::MiniGamePreLevelPopupController*>(
      map.Resolve<level::MiniGamePreLevelPopupFactory>().Create([this] { ++closeActions; }));
  ASSERT_NE(popup, nullptr);
  harness.RunFor(1.0);
  engine::Ref<engine::GameObject> object(popup->gameObject());
  // Expects exactly one question in the scene, so an earlier one must be gone before the next is
  // asked. The second it then runs lets the question open before its buttons are tapped.
  auto question = [&]() -> ui::ConfirmationPopupController& {
    auto found = harness.Engine().FindObjectsOfType<ui::ConfirmationPopupController>();
    EXPECT_EQ(found.size(), 1u);
    harness.RunFor(1.0);
    return *found.front();
  };

  Tap(popup->skipButton);
  ui::ConfirmationPopupController& skip = question();
  EXPECT_EQ(skip.messageText->GetText(), "Skip this mini game?");
  // The roles are turned round: the confirm button is labelled Cancel and keeps the level, while
  // the cancel button carries out the skip. Tapping confirmButton is therefore the harmless
  // answer.
  EXPECT_EQ(skip.confirmButtonText->GetText(), "Cancel");
  EXPECT_EQ(skip.cancelButtonText->GetText(), "Skip");
  Tap(skip.confirmButton);
  harness.RunFor(1.0);
  EXPECT_TRUE(harness.Engine().FindObjectsOfType<ui::ConfirmationPopupController>().empty());
  EXPECT_FALSE(IsClosing(*popup)) << "kept: the player went back to the popup";
  EXPECT_TRUE(manager.HasMiniGameLevel());

  harness.RunFor(0.6);  // past the buttons' repeated-tap guard
  Tap(popup->skipButton);
  Tap(question().cancelButton);
  // The manager withholds the mini-game while the last skipped level equals the current main
  // level, here 20 and 20.
  EXPECT_FALSE(manager.HasMiniGameLevel()) << "skipped for this main level";
  EXPECT_EQ(prefs.MiniGameData->LastSkippedMiniGameCoreGameLevel(), 20);
  ASSERT_TRUE(harness.RunUntil([&] { return !object.IsAlive(); }, 120));
  EXPECT_EQ(closeActions, 1);

  // Leaving a mini-game level that is being played (only the first level needs no downloaded content).
  prefs.MiniGameData->SetLastSkippedMiniGameCoreGameLevel(0);
  // Clearing the skipped level to 0 above lets the manager offer the mini-game again at level 20.
  ASSERT_TRUE(harness.RunUntil([&] { return manager.HasMiniGameLevel(); }, 300));
  ASSERT_TRUE(manager.LoadCurrentLevel());
  harness.RunFor(1.0);
  ASSERT_EQ(states.CurrentState().Value(), app::GameState::MiniGame);
  // Collects the answers in order, so the one list shows which callback ran at each question and
  // that neither ran twice.
  std::vector<std::string> answered;
  manager.PromptExit([&] { answered.push_back("exit"); }, [&] { answered.push_back("stay"); });
  ui::ConfirmationPopupController& stay = question();
  EXPECT_EQ(stay.messageText->GetText(), "Leave the mini game? Your progress will be lost.");
  EXPECT_EQ(stay.cancelButtonText->GetText(), "Exit");
  // Turned round like the skip question: confirm stays in the game, so the state must not change.
  Tap(stay.confirmButton);
  EXPECT_EQ(states.CurrentState().Value(), app::GameState::MiniGame);
  // Time for the first question to go away, as question() accepts only one at a time.
  harness.RunFor(1.0);
  manager.PromptExit([&] { answered.push_back("exit"); }, [&] { answered.push_back("stay"); });
  Tap(question().cancelButton);
  EXPECT_EQ(answered, (std::vector<std::string>{"stay", "exit"}));
  EXPECT_EQ(states.CurrentState().Value(), app::GameState::Map);
  // Exit returns to the map without recording a skip, so the same level is still on offer.
  EXPECT_TRUE(manager.HasMiniGameLevel()) << "leaving is not skipping";
}

}  // namespace
}  // namespace tilvane::level
