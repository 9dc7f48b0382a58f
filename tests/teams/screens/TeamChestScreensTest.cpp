// The team chest's map views: the HUD button's received-keys animation and the main popup's bar, boxes,
// final chest, contributor rows and claims, in a map scene over the real application-wide context.
#include <gtest/gtest.h>

#include "TeamScreensFixture.h"
#include "app/config/TeamChestConfig.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Text.h"
#include "storage/ResourcesData.h"
#include "storage/TeamData.h"
#include "teams/TeamChestData.h"
#include "teams/screens/TeamChestBoxController.h"
#include "teams/screens/TeamChestHUDButtonController.h"
#include "teams/screens/TeamChestMainPopupController.h"
#include "teams/screens/TeamChestPlayerRecordController.h"
#include "ui/kit/StickyScrollView.h"
#include "ui/kit/TimerController.h"

namespace tilvane::teams {
namespace {

// The prize grows with the id, so the chests can be told apart by amount: box 1 pays 10 coins, box
// 2 pays 20 and box 3, used as the final chest, pays 30.
app::TeamChestPrizeBox Box(int id, int score) {
  app::TeamChestPrizeBox box;
  box.chestId = id;
  box.scoreToReceivePrize = score;
  box.prizes = {{app::ResourceType::Coin, 10 * id}};
  box.closedChestSprite = "sprites/TeamChest" + std::to_string(id);
  box.openedChestSprite = "sprites/TeamChestOpen" + std::to_string(id);
  return box;
}

// The id also serves as the display name and is pasted into the JSON unescaped, so it must hold no
// quotes or backslashes. The key count travels as text, and `updated` settles the order between
// members with equal keys.
TeamChestLeaderboardUserData Member(const std::string& id, int keys, std::int64_t updated, bool own = false) {
  return TeamChestLeaderboardUserData(own, "0", std::to_string(keys), id,
                                      R"({"isLeader":false,"displayName":")" + id + R"(","avatarUrl":""})", id, updated);
}

class TeamChestScreensTest : public testing::TeamScreensTest {
 protected:
  TeamChestScreensTest() {
    // The final chest's score below equals this maximum, so the thresholds run 10, 25, 40. A team
    // at 20 keys has reached only the first box, and a team at 40 has reached both boxes and the
    // final chest.
    config.maxKeysNeeded = 40;
    config.activeContexts = {app::CoreLevelContext::Main};
    config.topPlayersRewards = {{app::ResourceType::Coin, 200}};
    config.chests = {Box(1, 10), Box(2, 25)};
    config.finalChest = Box(3, 40);
    chest->Set(&App<storage::PlayerPrefsManager>(), &config, &Data());
    chest->liveEventClientData.isActive = true;
    // The chest's data and the connection are put in place first, because starting the scene
    // already runs frames in which its views come up.
    Connect(true);
    StartScene();
  }
  TeamChestData& Data() { return App<TeamChestData>(); }
  storage::TeamData& Stored() { return *App<storage::PlayerPrefsManager>().TeamData; }
  // Team data and stored values must be set before this call, since the popup runs its first two
  // frames here. Two frames are too few for the bar's fill to finish, which the final chest test
  // relies on.
  TeamChestMainPopupController& OpenPopup() {
    auto* popup = Scene<TeamChestMainPopupController::Factory>().Create();
    harness.RunFrames(2);
    return *popup;
  }
  // The team at `total` keys with the player's own record of `ownKeys`.
  void Team(int total, int ownKeys) {
    Data().TotalKeysCollected = total;
    // The list is deliberately not in rank order, and ana and bo tie at 6 keys, so a test can see
    // both the sorting and the tie rule. The members' keys need not add up to `total`.
    Data().PlayersRecords = {Member("ana", 6, 100), Member("nima", ownKeys, 200, true), Member("bo", 6, 50)};
    // The player's own record is held apart from the list, so its id, keys and update time must
    // match the nima entry above.
    Data().SelfPlayerDataFetched = TeamChestUserData{"nima", ownKeys, 0, {}, 200};
  }

  app::TeamChestConfig config;
};

TEST_F(TeamChestScreensTest, TheReceivedKeysPlayAtMostOnceEverySixSecondsAndNeverWithoutKeys) {
  auto& hud = Scene<TeamChestHUDButtonController>();
  Stored().SetIsCaching(true);
  Stored().SetCachedKeysHud(0);
  int done = 0;
  // Callers wait for the callback, so it has to run even when there is nothing to animate.
  hud.ShowReceivedKeys([&] { ++done; });
  EXPECT_EQ(done, 1) << "no keys: only reported done";
  EXPECT_FALSE(hud.receivedKeys->gameObject().ActiveSelf());

  Stored().SetCachedKeysHud(3);
  EXPECT_TRUE(hud.CanShowReceivedKeys());
  hud.ShowReceivedKeys([&] { ++done; });
  EXPECT_TRUE(hud.receivedKeys->gameObject().ActiveSelf());
  EXPECT_EQ(hud.receivedKeysText->GetText(), "+3");
  // Three seconds cover the whole animation. At its end the callback runs, the cached keys drop to
  // 0 and the label hides again.
  harness.RunFor(3.0);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(Stored().CachedKeysHud(), 0);
  EXPECT_FALSE(hud.receivedKeys->gameObject().ActiveSelf());

  Stored().SetCachedKeysHud(2);
  // Only about 3 s have passed since the previous play began, so the new keys stay cached for a
  // later one.
  hud.ShowReceivedKeys([&] { ++done; });
  EXPECT_EQ(done, 3) << "within 6 s: reported done at once";
  EXPECT_EQ(Stored().CachedKeysHud(), 2) << "and nothing shown";
  // With the 3 s above this makes 6.5 s since the first play, just past the limit, and the 2
  // cached keys are still waiting.
  harness.RunFor(3.5);
  hud.ShowReceivedKeys([&] { ++done; });
  harness.RunFor(3.0);
  EXPECT_EQ(Stored().CachedKeysHud(), 0) << "played again once the 6 s were over";
}

// A week-long chest counts its started days on the button and in the popup, and shows a clock in its last day.
TEST_F(TeamChestScreensTest, TheCountdownsShowTheStartedDaysAndAClockInTheLastDay) {
  auto& hud = Scene<TeamChestHUDButtonController>();
  Team(20, 3);
  auto& popup = OpenPopup();
  // A missing timer, a missing text or an inactive parent all yield "(hidden)", so a failure
  // prints a readable mismatch instead of crashing on null.
  const auto shown = [](const ui::TimerController* timer) {
    const gui::Text* text = timer ? timer->remainedTimeText : nullptr;
    return text && text->gameObject().ActiveInHierarchy() ? text->GetText() : std::string("(hidden)");
  };
  // Six days and 21 hours fall in the seventh started day, so the count rounds up to 7. Both views
  // follow this one value.
  chest->RemainingTime.SetValue(std::chrono::hours(6 * 24 + 21));
  EXPECT_EQ(shown(hud.timerController), "7 days");
  EXPECT_EQ(shown(popup.timerController), "7 days");
  // This is 11109 seconds, less than a day, so the text switches to hours, minutes and seconds
  // with leading zeros.
  chest->RemainingTime.SetValue(std::chrono::seconds(3 * 3600 + 5 * 60 + 9));
  EXPECT_EQ(shown(hud.timerController), "03:05:09");
  EXPECT_EQ(shown(popup.timerController), "03:05:09");
}

TEST_F(TeamChestScreensTest, TheMainPopupClearsTheButtonsKeysAndRanksTheContributorsWithTheOwnRowPinned) {
  Stored().SetCachedKeysHud(4);
  Team(20, 3);
  auto& popup = OpenPopup();
  EXPECT_EQ(Stored().CachedKeysHud(), 0);
  // The size is asserted because the lines below index the rows. The order comes out as bo (6
  // keys, updated 50), ana (6, updated 100), nima (3).
  ASSERT_EQ(popup.Rows().size(), 3u);
  EXPECT_EQ(popup.Rows()[0]->Model().DisplayName, "bo") << "equal keys: the earlier update first";
  EXPECT_EQ(popup.Rows()[1]->Model().DisplayName, "ana");
  EXPECT_EQ(popup.Rows()[2]->Model().Rank, 3);
  EXPECT_EQ(Data().SelfPlayerRecord()->Ranking, 3) << "the rank is written into the chest's data";
  // The pinned copies come on top of the normal row: the list still has three rows, and each edge
  // container holds one copy.
  EXPECT_EQ(popup.stickyScrollView->topPinnedRecordContainer->ChildCount(), 1) << "the own row's pinned copies";
  EXPECT_EQ(popup.stickyScrollView->bottomPinnedRecordContainer->ChildCount(), 1);
  // The final chest is not among the boxes. These two stand for the thresholds 10 and 25, the
  // lower one further left.
  ASSERT_EQ(popup.Boxes().size(), 2u);
  EXPECT_LT(popup.Boxes()[0]->transform().Position().x, popup.Boxes()[1]->transform().Position().x);
}

TEST_F(TeamChestScreensTest, WithoutKeysOfTheirOwnAPlayerGetsTheNoParticipationBubbleFromEveryBoxAndTheChest) {
  // A total of 40 passes every threshold, which leaves the player's own 0 keys as the only reason
  // for a refusal.
  Team(40, 0);
  Stored().SetCanReceiveChest(true);
  // The last seen count equals the total, so there is no fill to wait for and the open buttons are
  // there at once.
  Stored().SetLastSeenKeys(40);
  auto& popup = OpenPopup();
  for (TeamChestBoxController* box : popup.Boxes()) {
    // The handler is called directly in the next line and would run even with a hidden button, so
    // visibility is asserted separately.
    ASSERT_TRUE(box->openButton->gameObject().ActiveSelf());
    box->OnOpenButtonClicked();
    EXPECT_TRUE(box->noParticipationBubble->ActiveSelf()) << box->Data().id;
    EXPECT_FALSE(box->IsClaimed());
  }
  ASSERT_TRUE(popup.openButton->gameObject().ActiveSelf());
  popup.OnOpenButtonClicked();
  EXPECT_TRUE(popup.noParticipationBubble->ActiveSelf());
}

TEST_F(TeamChestScreensTest, TheFinalChestOpensOnlyOnceTheBarHasBeenSeenFull) {
  Team(40, 5);
  Stored().SetCanReceiveChest(true);
  // The bar still has to move from 12 to 40, and until it gets there the final chest offers no
  // open button.
  Stored().SetLastSeenKeys(12);
  auto& popup = OpenPopup();
  EXPECT_FALSE(popup.openButton->gameObject().ActiveSelf()) << "before the fill";
  harness.RunFor(2.0);
  EXPECT_EQ(Stored().LastSeenKeys(), 40);
  EXPECT_TRUE(popup.openButton->gameObject().ActiveSelf()) << "after it";
}

TEST_F(TeamChestScreensTest, ARefusedFinalChestClaimShowsTheConnectionErrorAndGrantsNothing) {
  Team(40, 5);
  Stored().SetCanReceiveChest(true);
  Stored().SetLastSeenKeys(40);
  // The balance is read before the click so that the last check compares against it, whatever the
  // player started with.
  const int coins = App<storage::PlayerPrefsManager>().ResourcesData->GetResourceAmount(app::ResourceType::Coin);
  auto& popup = OpenPopup();
  // Messages shown up to now are dropped, so the comparison below sees only what the claim
  // produces.
  TakeMessages();
  popup.OnOpenButtonClicked();
  harness.RunFrames(3);
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"groupConnectionError"});
  EXPECT_FALSE(Stored().HasReceivedTeamChest());
  EXPECT_EQ(App<storage::PlayerPrefsManager>().ResourcesData->GetResourceAmount(app::ResourceType::Coin), coins);
}

}  // namespace
}  // namespace tilvane::teams
