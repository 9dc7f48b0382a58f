/*
 * Checks the rating popup, the update popup and the update prompt, which send the player to a
 * store or hand out the reward for an update. Each popup comes from its own factory, is pressed
 * through Tap and is judged by its effects: opened addresses, design events, the pending-reward
 * flag, a message popup or the counts of its callbacks. The market and the update flags are set
 * before the popup that should follow them is opened.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SettingsFixture.h"
#include "platform/device/Application.h"
#include "storage/ResourcesData.h"
#include "ui/kit/MessagePopupController.h"
#include "ui/kit/UpdatePromptPopupController.h"

namespace tilvane::ui::testing {
namespace {

class RatingAndUpdateTest : public SettingsFixture {
 protected:
  RatingPopupController& OpenRating() {
    RatingPopupController* popup = container.Resolve<RatingPopupController::Factory>().Create();
    harness.RunFrames(2);
    return *popup;
  }
  UpdatePopupController& OpenUpdate() {
    UpdatePopupController* popup = container.Resolve<UpdatePopupController::Factory>().Create();
    harness.RunFrames(2);
    return *popup;
  }
  // Matches a fragment, so a test need not fix the whole address, and searches the full list of
  // opened addresses, not just the newest.
  static bool Opened(const std::string& part) {
    const auto urls = device::Application::OpenedURLs();
    return std::any_of(urls.begin(), urls.end(), [&](const std::string& url) { return url.find(part) != std::string::npos; });
  }
};

TEST_F(RatingAndUpdateTest, AConfirmedRatingOpensTheStoresRatingPageClosesAndReportsTheConfirm) {
  build.market = app::Market::CafeBazaar;
  RatingPopupController& popup = OpenRating();
  Tap(popup._confirmButton);
  harness.RunFor(1.0f);
  EXPECT_TRUE(Opened("bazaar")) << "the store's rating page";
  EXPECT_TRUE(Open<RatingPopupController>().empty());
  // The whole list is compared: the close that follows a confirm must not add a RateUsClose.
  EXPECT_EQ(designEvents.events, (std::vector<std::string>{"RateUsConfirm"}));

  // A market without a rating page still closes and counts the confirm.
  build.market = static_cast<app::Market>(5);
  RatingPopupController& other = OpenRating();
  Tap(other._confirmButton);
  harness.RunFor(1.0f);
  EXPECT_TRUE(Open<RatingPopupController>().empty());
  EXPECT_EQ(designEvents.events.back(), "RateUsConfirm");

  OpenRating().ClosePopup();
  harness.RunFor(1.0f);
  // The events of all three popups gather in one list, so only the last entry speaks for this one.
  EXPECT_EQ(designEvents.events.back(), "RateUsClose") << "closed without a confirm";
}

// A new version wins over a pending reward: with both flags set only the update shows, and the
// reward waits until no new version is offered. With neither flag set both buttons and both titles
// are hidden.
TEST_F(RatingAndUpdateTest, TheUpdatePopupOffersTheUpdateOrThePendingRewardOrNothing) {
  const struct {
    bool newVersion;
    bool rewardPending;
    bool update;
    bool reward;
  } cases[] = {{true, true, true, false}, {false, true, false, true}, {false, false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.newVersion ? "new version" : "no new version") + (c.rewardPending ? ", reward" : ""));
    projectData.SetIsNewVersionAvailable(c.newVersion);
    projectData.ShouldReceiveUpdateReward = c.rewardPending;
    UpdatePopupController& popup = OpenUpdate();
    EXPECT_EQ(popup.updateButton->gameObject().ActiveSelf(), c.update);
    EXPECT_EQ(popup.updateTitle->ActiveSelf(), c.update);
    EXPECT_EQ(popup.rewardButton->gameObject().ActiveSelf(), c.reward);
    EXPECT_EQ(popup.rewardTitle->ActiveSelf(), c.reward);
    engine::Destroy(popup.gameObject());
    harness.RunFrames(1);
  }
}

TEST_F(RatingAndUpdateTest, TheRewardButtonClearsThePendingRewardBeforeTheMessageGrantsTheCoins) {
  projectData.ShouldReceiveUpdateReward = true;
  UpdatePopupController& popup = OpenUpdate();
  Tap(popup.rewardButton);
  // Tap returns two frames after the click, with the message still open, so the flag is already
  // down before the player has dealt with the message.
  EXPECT_FALSE(projectData.ShouldReceiveUpdateReward) << "cleared at the click";
  const auto messages = Open<MessagePopupController>();
  ASSERT_EQ(messages.size(), 1u);
  // The amount comes from the same config the game uses, so a new reward value needs no change
  // here. The message must carry it as its single argument.
  const int reward = container.Resolve<server::ConfigsManager>().GetConfigOfType<app::DesignConfigs>().updateReward;
  EXPECT_EQ(messages.front()->Arguments(), (std::vector<std::string>{std::to_string(reward)}));
  harness.RunFor(1.0f);
  EXPECT_TRUE(Open<UpdatePopupController>().empty());
}

TEST_F(RatingAndUpdateTest, AForcedUpdatePromptHasOnlyItsUpdateButtonAndClosingRunsTheCloseAction) {
  for (const bool forced : {true, false}) {
    SCOPED_TRACE(forced ? "forced" : "optional");
    UpdatePromptPopupController* prompt = container.Resolve<UpdatePromptPopupController::Factory>().Create();
    // Both counters belong to one pass of the loop and the callbacks hold references to them, so
    // the prompt has to be gone before the pass ends.
    int updates = 0;
    int closes = 0;
    // Setup comes before the first frames, so the prompt already knows its callbacks and whether
    // it is forced when they run.
    prompt->Setup([&updates] { ++updates; }, [&closes] { ++closes; }, forced);
    harness.RunFrames(2);
    EXPECT_TRUE(prompt->updateButton->gameObject().ActiveSelf());
    EXPECT_EQ(prompt->cancelButton->gameObject().ActiveSelf(), !forced);
    EXPECT_EQ(prompt->closeButton->gameObject().ActiveSelf(), !forced);
    Tap(prompt->updateButton);
    // Pressing update leaves the prompt open, which is why the optional one can still take a tap
    // on cancel below.
    EXPECT_EQ(updates, 1);
    if (!forced) {
      Tap(prompt->cancelButton);
      harness.RunFor(1.0f);
      EXPECT_EQ(closes, 1);
      EXPECT_TRUE(Open<UpdatePromptPopupController>().empty());
    } else {
      // A forced prompt has no button that closes it, so the test removes it by hand.
      engine::Destroy(prompt->gameObject());
      harness.RunFrames(1);
    }
  }
}

}  // namespace
}  // namespace tilvane::ui::testing
