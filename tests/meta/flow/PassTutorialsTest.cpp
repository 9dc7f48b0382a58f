// The passes' tutorials in their popups, in a visit of the map under the real application context: the
// season pass's first part walks the track, leaves for the map preview and goes on in the reopened popup;
// its second part spotlights a golden prize and ends on the golden ticket's purchase.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "MetaSceneVisit.h"
#include "app/states/GameStateManager.h"
#include "app/config/SeasonPassConfigs.h"
#include "live_events/framework/LiveEventTime.h"
#include "app/config/RewardPassConfigs.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "storage/RewardPassData.h"
#include "live_events/screens/BaseSeasonPassPopupController.h"
#include "live_events/screens/BaseSeasonPassStepCardController.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "ui/kit/PopupController.h"
#include "platform/gui/RectTransform.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/PassTutorials.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/RewardPassMetaManager.h"
#include "meta/flow/SeasonPassMetaManager.h"
#include "meta/flow/TutorialManager.h"
#include "live_events/screens/SeasonPassPopupItemsController.h"
#include "meta/flow/tutorials/TutorialCanvasController.h"
#include "platform/core/Clock.h"
#include "platform/gui/Button.h"
#include "server/LiveEventConfigReceivers.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SeasonPassData.h"
#include "ui/kit/BaseSeasonPassPurchasePopupController.h"
#include "ui/kit/RewardsCanvasController.h"

namespace tilvane::meta {
namespace {

using flow::tutorials::TutorialCanvasController;

class PassTutorialsTest : public fixtures::MetaSceneVisit {
 protected:
  void SetUp() override {
    root.StateManager().SetIsFirstEntranceInMeta(false);
    SkipMapTutorials();
    App<app::SeasonPassConfigs>().seasonPassUnlockLevelNumber = 10;
    Visit();
    App<storage::PlayerPrefsManager>().CoreGameData->SetCurrentLevel(11);
    const std::int64_t now = live_events::ToUnixSeconds(core::Clock::Current().UtcNow());
    server::SeasonPassServerBlock block;
    block.number = 1;
    block.preStartTime = now - 3600;
    block.startTime = now - 60;
    block.endTime = block.deadline = now + 86400;
    block.duration = 24;
    App<server::LiveEventConfigReceivers>().seasonPass.SaveLiveEventData(block);
    ASSERT_TRUE(App<live_events::SeasonPassManager>().CheckEventActivation());
    Data().SetIsSeasonPassActivationScenarioShown(true);
  }

  template <class T>
  T& App() {
    return root.RootContext().Container().Resolve<T>();
  }
  storage::SeasonPassData& Data() { return *App<storage::PlayerPrefsManager>().SeasonPassData; }
  bool InTutorial() { return scene->Container().Resolve<MetaSceneData>().IsInTutorial(); }
  TutorialCanvasController* Overlay() { return harness.Engine().FindObjectOfType<TutorialCanvasController>(); }
  live_events::SeasonPassPopupController* Popup() {
    return harness.Engine().FindObjectOfType<live_events::SeasonPassPopupController>();
  }
  void OpenPopup() {
    scene->Container().Resolve<SeasonPassMetaManager>().CheckAndOpenProperPopup();
    harness.RunFrames(2);
  }
  // Runs until the overlay waits for a tap (or the card's click), then gives it; the text it showed.
  std::string TapWhenArmed(double seconds = 6) {
    for (double t = 0; t < seconds; t += 0.1) {
      TutorialCanvasController* overlay = Overlay();
      if (overlay != nullptr && overlay->IsScreenTapArmed()) {
        std::string key = overlay->TextKey();
        overlay->screenButton->onClick.Invoke();
        harness.RunFrames(1);
        return key;
      }
      harness.RunFor(0.1);
    }
    return "";
  }
};

TEST_F(PassTutorialsTest, PartOneWalksTheTrackLeavesForThePreviewAndEndsOnTheBarInTheReopenedPopup) {
  ASSERT_TRUE(Data().LiveEventClientData().isActive);
  OpenPopup();
  harness.RunFor(0.5);
  ASSERT_NE(Popup(), nullptr);
  EXPECT_TRUE(InTutorial());
  std::vector<std::string> texts;
  for (int i = 0; i < 5; ++i) texts.push_back(TapWhenArmed());
  const std::string prefix = "Tutorial_seasonPassTutorialConfig_";
  EXPECT_EQ(texts, (std::vector<std::string>{prefix + "step1Text", prefix + "step2Text", prefix + "step3Text",
                                              prefix + "step4Text", prefix + "step5Text"}));
  EXPECT_FALSE(Data().IsSeasonPassTutorialPartOneDone()) << "the first half sets no flag";
  EXPECT_TRUE(InTutorial()) << "the map stays held through the preview";

  // The popup comes back after the preview, and the tutorial goes on in it with the first free prize.
  TutorialCanvasController* overlay = nullptr;
  for (double t = 0; t < 30 && (overlay == nullptr || overlay->TextKey() != prefix + "step6Text"); t += 0.5) {
    harness.RunFor(0.5);
    overlay = Overlay();
  }
  ASSERT_NE(overlay, nullptr) << "the reopened popup continues part one";
  ASSERT_NE(Popup(), nullptr);
  EXPECT_TRUE(overlay->IsTargetedBlurOverlayOn()) << "a hole on the free prize";
  EXPECT_FALSE(overlay->IsScreenTapArmed()) << "only the card goes on";
  auto& tutorialManager = scene->Container().Resolve<TutorialManager>();
  EXPECT_FALSE(tutorialManager.IsSeasonPassTutorialPartOneStarted());

  live_events::SeasonPassPopupItemsController* items = Popup()->itemsController;
  ASSERT_NE(items, nullptr);
  live_events::BaseSeasonPassStepCardController* card = items->GetItem(0, false);
  ASSERT_NE(card, nullptr);
  card->OnButtonClicked();
  // A prize that is ready goes through the rewards window first; its continue hands back to the tutorial.
  for (double t = 0; t < 10 && !Overlay()->IsScreenTapArmed(); t += 0.5) {
    harness.RunFor(0.5);
    if (auto* rewards = harness.Engine().FindObjectOfType<ui::RewardsCanvasController>()) rewards->OnContinueClicked();
  }
  EXPECT_EQ(TapWhenArmed(), prefix + "step7Text") << "a tap anywhere clicks the progress bar";
  harness.RunFrames(2);
  EXPECT_TRUE(Data().IsSeasonPassTutorialPartOneDone());
  EXPECT_FALSE(InTutorial());
  EXPECT_EQ(Overlay(), nullptr) << "the overlay is gone";
}

TEST_F(PassTutorialsTest, PartTwoIsDueOnlyWhileTheTicketIsNotBoughtAndEndsOnItsPurchasePopup) {
  Data().SetIsSeasonPassTutorialPartOneDone(true);
  auto& tutorialManager = scene->Container().Resolve<TutorialManager>();
  EXPECT_TRUE(tutorialManager.HasSeasonPassTutorialPartTwo());
  Data().SetIsSeasonPassGoldenTicketPurchased(true);
  EXPECT_FALSE(tutorialManager.HasSeasonPassTutorialPartTwo()) << "never after the ticket is bought";
  Data().SetIsSeasonPassGoldenTicketPurchased(false);

  OpenPopup();
  EXPECT_EQ(TapWhenArmed(8), "Tutorial_seasonPassTutorialConfig_part2Step1Text");
  harness.RunFrames(3);
  EXPECT_TRUE(Data().IsSeasonPassTutorialPartTwoDone());
  EXPECT_FALSE(InTutorial());
  EXPECT_NE(harness.Engine().FindObjectOfType<ui::BaseSeasonPassPurchasePopupController>(), nullptr)
      << "the golden ticket's purchase popup opens";
}

// Leaving the pass popup while a part runs (here part two, during its first scroll) ends it unsaved: the overlay
// goes with the popup and the map is free, so the part is offered again on the next opening.
TEST_F(PassTutorialsTest, ClosingThePopupMidPartEndsItUnsavedAndFreesTheMap) {
  Data().SetIsSeasonPassTutorialPartOneDone(true);
  OpenPopup();
  ASSERT_NE(Overlay(), nullptr);
  ASSERT_TRUE(InTutorial());
  Popup()->ClosePopup();
  harness.RunFor(1.0);
  EXPECT_EQ(Overlay(), nullptr);
  EXPECT_FALSE(InTutorial());
  EXPECT_FALSE(Data().IsSeasonPassTutorialPartTwoDone());
  EXPECT_TRUE(scene->Container().Resolve<TutorialManager>().HasSeasonPassTutorialPartTwo());
}

// The reward pass's first part claims the first free prize and ends on the bar; its ticket stays unbought, so
// the second part is due next, and it ends on the ticket's purchase popup.
TEST_F(PassTutorialsTest, TheRewardPassPartsClaimThePrizeEndOnTheBarThenOfferTheTicket) {
  App<app::RewardPassConfigs>().seasonPassUnlockLevelNumber = 10;
  const std::int64_t now = live_events::ToUnixSeconds(core::Clock::Current().UtcNow());
  server::SeasonPassServerBlock block;
  block.number = 1;
  block.preStartTime = now - 3600;
  block.startTime = now - 60;
  block.endTime = block.deadline = now + 86400;
  block.duration = 24;
  App<server::LiveEventConfigReceivers>().rewardPass.SaveLiveEventData(block);
  ASSERT_TRUE(App<live_events::RewardPassManager>().CheckEventActivation());
  storage::RewardPassData& data = *App<storage::PlayerPrefsManager>().RewardPassData;
  data.SetIsSeasonPassActivationScenarioShown(true);
  const auto open = [&] {
    scene->Container().Resolve<RewardPassMetaManager>().CheckAndOpenProperPopup();
    harness.RunFrames(2);
  };
  const std::string prefix = "Tutorial_rewardPassTutorialConfig_";
  open();
  EXPECT_EQ(TapWhenArmed(), prefix + "step1Text");
  auto* popup = harness.Engine().FindObjectOfType<live_events::RewardPassPopupController>();
  ASSERT_NE(popup, nullptr);
  harness.RunFrames(2);
  EXPECT_FALSE(Overlay()->IsScreenTapArmed()) << "only the free prize goes on";
  popup->itemsController->GetItem(0, false)->OnButtonClicked();
  for (double t = 0; t < 10 && !Overlay()->IsScreenTapArmed(); t += 0.5) {
    harness.RunFor(0.5);
    if (auto* rewards = harness.Engine().FindObjectOfType<ui::RewardsCanvasController>()) rewards->OnContinueClicked();
  }
  EXPECT_EQ(TapWhenArmed(), prefix + "step3Text");
  harness.RunFrames(2);
  EXPECT_TRUE(data.IsSeasonPassTutorialPartOneDone());
  EXPECT_FALSE(data.IsSeasonPassTutorialPartTwoDone());
  EXPECT_FALSE(InTutorial());
  EXPECT_TRUE(scene->Container().Resolve<TutorialManager>().HasRewardPassTutorialPartTwo());

  // The popup's second opening plays part two: the text, then after its pause the golden prize in the hole,
  // whose tap opens the ticket's purchase popup and saves the part.
  // The bar's click opened the pass's information over it: both close.
  for (int round = 0; round < 3; ++round) {
    for (auto* open : harness.Engine().FindObjectsOfType<ui::PopupController>()) open->ClosePopup();
    harness.RunFor(1.0);
  }
  ASSERT_EQ(harness.Engine().FindObjectOfType<live_events::RewardPassPopupController>(), nullptr);
  ASSERT_EQ(Overlay(), nullptr);
  EXPECT_TRUE(scene->Container().Resolve<TutorialManager>().RunningTutorialName().empty());
  open();
  live_events::RewardPassPopupController* again = nullptr;
  ASSERT_TRUE(harness.RunUntil(
      [&] { return (again = harness.Engine().FindObjectOfType<live_events::RewardPassPopupController>()) != nullptr; }, 240));
  EXPECT_EQ(scene->Container().Resolve<TutorialManager>().RunningTutorialName(), "RewardPassTutorialPartTwo");
  const auto& config = scene->Container().Resolve<TutorialConfigs>().rewardPassTutorialConfig;
  ASSERT_NE(Overlay(), nullptr);
  harness.RunFor(config.step4Delay);
  EXPECT_FALSE(Overlay()->IsTargetedBlurOverlayOn()) << "the list goes back to its start first, then the pause";
  ASSERT_TRUE(harness.RunUntil([&] { return Overlay()->IsTargetedBlurOverlayOn(); }, 180));
  auto* golden = again->itemsController->GetItem(config.step4RewardCardIndex, true);
  ASSERT_NE(golden, nullptr);
  const gui::RectTransform* hole = Overlay()->HoleTarget();
  ASSERT_NE(hole, nullptr);
  EXPECT_TRUE(&hole->gameObject() == &golden->gameObject() ||
              (golden->contents != nullptr && &hole->gameObject() == golden->contents))
      << "the golden prize of the authored card is in the hole";
  EXPECT_EQ(TapWhenArmed(), prefix + "step4Text");
  harness.RunFrames(3);
  EXPECT_TRUE(data.IsSeasonPassTutorialPartTwoDone());
  EXPECT_FALSE(InTutorial());
  EXPECT_NE(harness.Engine().FindObjectOfType<ui::BaseSeasonPassPurchasePopupController>(), nullptr)
      << "the golden ticket's purchase popup opens";
}

}  // namespace
}  // namespace tilvane::meta
