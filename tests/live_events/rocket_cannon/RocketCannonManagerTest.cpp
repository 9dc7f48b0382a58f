/*
 * Drives a bare RocketCannonManager, without container or saved data, through its win streak, its
 * charge weights and its schedule. The streak feeds the number of rockets, and cutting it also
 * takes the cannon out of the level. The event is switched on either directly through
 * SetEventState or by saving a schedule block and then asking CheckEventActivation.
 */
#include "live_events/rocket_cannon/RocketCannonManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tilvane::live_events {
namespace {

using app::CoreLevelContext;

TEST(RocketCannonManagerTest, PlanesFollowTheStreakUpToThreeWins) {
  RocketCannonManager manager;
  manager.SetEventState(true, 2, {});
  for (int i = 0; i < 5; ++i) manager.IncreaseWinStreak(CoreLevelContext::Main);
  EXPECT_EQ(manager.ConsecutiveWins(), 5);
  EXPECT_EQ(manager.GetNumberOfRockets(), 6);
  manager.IncreaseWinStreak(CoreLevelContext::CatEvent);
  EXPECT_EQ(manager.ConsecutiveWins(), 5) << "the cannon runs in Main levels only";
  manager.CutWinStreak();
  EXPECT_EQ(manager.GetNumberOfRockets(), 0);
  EXPECT_FALSE(manager.IsActiveInCoreGame(CoreLevelContext::Main, false));
}

TEST(RocketCannonManagerTest, APieceThatDoesNotChargeTheCannonIsRefused) {
  RocketCannonManager manager;
  try {
    (void)manager.GetExplosiveItemWeight(0);  // a plain bead
    // Reached only when nothing was thrown; without it a silent return would pass.
    ADD_FAILURE() << "a bead has no weight";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "a forbidden item is sent into increaseChargeBar method");
  }
  EXPECT_FLOAT_EQ(manager.GetExplosiveShare(0), 0.0f) << "the charge bar skips it";
}

TEST(RocketCannonManagerTest, AScheduleActivatesTheEventAndStartsTheStreakAtOne) {
  core::ManualClock clock;
  // The manual clock stands still, which is what allows the exact comparison of the remaining time
  // at the end.
  core::ScopedClock scoped(clock);
  RocketCannonManager manager;
  const std::int64_t now = clock.UnixSeconds();
  LiveEventServerData block;
  block.number = 4;
  block.startTime = static_cast<int>(now - 60);
  block.endTime = static_cast<int>(now + 86400);
  block.duration = 24;
  block.deadline = static_cast<int>(now + 2 * 86400);

  LiveEventServerData noRun = block;
  noRun.startTime = 0;
  manager.SaveLiveEventData(noRun);
  EXPECT_FALSE(manager.CheckEventActivation()) << "a block without a start is no run";

  manager.SaveLiveEventData(block);
  ASSERT_TRUE(manager.CheckEventActivation());
  EXPECT_EQ(manager.ConsecutiveWins(), 1);
  EXPECT_TRUE(manager.IsActiveInCoreGame(CoreLevelContext::Main, false));
  manager.Tick();
  // Exactly 24 hours: counting the duration from startTime, 60 seconds ago, would give 23:59:00.
  EXPECT_EQ(manager.RemainingTime.Value(), std::chrono::hours(24));
}

}  // namespace
}  // namespace tilvane::live_events
