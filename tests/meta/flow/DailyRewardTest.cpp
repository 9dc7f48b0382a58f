// The daily reward calendar in a composed map visit: the week's cards by the streak, opening today's box
// once, and the grant that waits for the rewards to fly.
#include <gtest/gtest.h>

#include <stdexcept>

#include "MetaSceneVisit.h"
#include "app/states/GameStateManager.h"
#include "meta/flow/CorePopupHandlers.h"
#include "meta/flow/DailyRewardController.h"
#include "meta/flow/DayCardController.h"
#include "meta/flow/PopupManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/RewardData.h"
#include "ui/kit/RewardBoxController.h"

namespace tilvane::meta {
namespace {

// Each test opens the popup through Open with a chosen streak, then drives it through its buttons
// and reads the cards and the saved reward data.
class DailyRewardTest : public fixtures::MetaSceneVisit {
 protected:
  void SetUp() override { root.StateManager().SetIsFirstEntranceInMeta(false); }

  storage::RewardData& Rewards() { return *root.Container().Resolve<storage::PlayerPrefsManager>().RewardData; }
  PopupManager& Popups() { return scene->Container().Resolve<PopupManager>(); }

  // The streak and the reward flag are written before ShowPopup, so the popup is built from them.
  // The handler is looked up among all the scene's handlers, and the first one with a live
  // controller wins. When none has one this throws, since a reference can't stand for a missing
  // popup.
  DailyRewardController& Open(int streak) {
    Visit();
    harness.RunFor(0.3);
    // Closes whatever the visit itself put up, and the second of frames after it lets the closing
    // finish before the daily popup is asked for.
    Popups().ClosePopups(true);
    harness.RunFor(1.0);
    Rewards().SetDailyRewardDaysInARow(streak);
    Rewards().SetHasDailyReward(true);
    Popups().ShowPopup<DailyRewardPopupHandler>();
    harness.RunFor(0.5);  // past the cards' layout frames
    for (PopupHandler* handler : scene->Container().ResolveAll<PopupHandler>())
      if (auto* daily = dynamic_cast<DailyRewardPopupHandler*>(handler))
        if (DailyRewardController* popup = daily->GetPopupController()) return *popup;
    throw std::logic_error("the daily reward popup did not open");
  }

  // A null skeleton or a track 0 without an entry takes the fallback instead of being
  // dereferenced.
  static std::string Playing(anim::SkeletonAnimation* skeleton) {
    anim::TrackEntry* entry = skeleton != nullptr ? skeleton->GetAnimationState().GetCurrent(0) : nullptr;
    return entry != nullptr ? entry->AnimationName() : "";
  }
};

TEST_F(DailyRewardTest, TheStreakShowsTakenDaysAndTodaysClosedBox) {
  DailyRewardController& popup = Open(3);
  ASSERT_EQ(popup.dayCardControllers.size(), 7u);
  for (DayCardController* card : popup.dayCardControllers) {
    SCOPED_TRACE(card->Day());
    // The streak counts days already taken: with 3, days 1 to 3 are taken, day 4 is today's, and
    // days 5 to 7 show closed boxes like today's.
    const bool taken = card->Day() < 4;
    EXPECT_EQ(card->item->ActiveSelf(), taken) << "a taken day shows its first reward's icon";
    ASSERT_NE(card->Box(), nullptr);
    EXPECT_EQ(card->Box()->gameObject().ActiveSelf(), !taken);
    EXPECT_EQ(card->todayText->gameObject().ActiveSelf(), card->Day() == 4);
    EXPECT_EQ(card->dayText->gameObject().ActiveSelf(), card->Day() != 4);
    if (taken) {
      EXPECT_NE(card->itemImage->sprite, "white");
    }
  }
  EXPECT_EQ(popup.TodayCard(), popup.dayCardControllers[3]);
  EXPECT_EQ(Playing(popup.dayCardControllers[3]->cardSkeleton), "idle_closed_today");
  EXPECT_EQ(popup.dayCardControllers[4]->dayText->GetText(), "Day 5");
}

TEST_F(DailyRewardTest, OpenActsOnceAndContinueGrantsOnlyAfterTheRewardsFlew) {
  DailyRewardController& popup = Open(3);
  // Tells when the popup is gone. The plain references to it and to today's card must not be used
  // after that.
  engine::Ref<DailyRewardController> alive(&popup);
  DayCardController& today = *popup.TodayCard();
  popup.openButton->onClick.Invoke();
  harness.RunFor(1.0);
  ASSERT_EQ(Playing(today.cardSkeleton), "opening");
  // About a second into the opening. A restart by the second tap would put the track time back
  // near zero, below this value.
  const float openedFor = today.cardSkeleton->GetAnimationState().GetCurrent(0)->TrackTime();
  popup.openButton->onClick.Invoke();  // a second tap changes nothing
  harness.Frame();
  EXPECT_GE(today.cardSkeleton->GetAnimationState().GetCurrent(0)->TrackTime(), openedFor) << "the opening did not restart";
  EXPECT_FLOAT_EQ(popup.dayCardControllers[0]->transform().LocalScale().x, 0.0f) << "the other days shrank away";

  ASSERT_TRUE(harness.RunUntil([&] { return popup.continueButton->gameObject().ActiveInHierarchy(); }, 600))
      << "continue shows once today's rewards are laid out";
  EXPECT_EQ(Rewards().DailyRewardDaysInARow(), 3) << "nothing granted before continue";
  EXPECT_TRUE(Rewards().HasDailyReward());

  // Both clicks come before another frame runs, so a grant per click would leave the streak at 5
  // instead of 4.
  popup.continueButton->onClick.Invoke();
  popup.continueButton->onClick.Invoke();
  harness.RunUntil([&] { return !alive; }, 1200);
  EXPECT_FALSE(alive) << "the popup closes after the grant";
  EXPECT_EQ(Rewards().DailyRewardDaysInARow(), 4) << "granted once";
  EXPECT_FALSE(Rewards().HasDailyReward());
}

TEST_F(DailyRewardTest, ASavedStreakOutsideTheWeekShowsDayOne) {
  // Streaks 0 to 6 give the day after them. A streak of 7 would point to an eighth day, so it
  // falls back to day 1, as -1 and 40 do.
  for (int streak : {-1, 7, 40}) EXPECT_EQ(DayCardController::Today(streak), 1) << streak;
  EXPECT_EQ(DayCardController::Today(6), 7);
}

}  // namespace
}  // namespace tilvane::meta
