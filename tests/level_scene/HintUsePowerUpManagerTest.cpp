/*
 * Runs the hint power-up manager against real settings and save data held by a fixture. A test
 * adjusts those objects, calls Build to bind and start the manager, then reads its answers or the
 * state it left behind. The manager sees the fixture's own objects, so a change made after Build
 * still counts, while anything the start-up has to see must be set before it. The tests follow one
 * offer through its life: the condition that allows it, the segment that picks the power-up, the
 * grant, and the taking back of a grant that was not played.
 */
#include "level_scene/HintUsePowerUpManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "app/config/DesignConfigs.h"
#include "app/services/PreLevelData.h"
#include "level_scene/testing/Fakes.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "platform/di/Context.h"
#include "storage/BinaryDate.h"
#include "storage/CoreGameData.h"
#include "storage/MetaGameData.h"
#include "storage/ResourcesData.h"

namespace tilvane::level {
namespace {

using app::CoreLevelContext;
using app::PowerUpType;

// Only the level range and the power-up vary. The limits stay fixed, so the tests can rely on at
// most 300 coins, 3 shows a day and 2 losses.
app::HintUsePowerUpSegment Segment(int minLevel, int maxLevel, PowerUpType type) {
  app::HintUsePowerUpSegment s;
  s.minLevel = minLevel;
  s.maxLevel = maxLevel;
  s.maxCoin = 300;
  s.maxShowCountInDay = 3;
  s.loseCount = 2;
  s.powerUpType = static_cast<app::PowerUpType>(type);
  return s;
}

// A player on level 20 with 100 coins who has lost it twice: every rule of the rainbow segment holds.
class HintUsePowerUpManagerTest : public testing::PlayerDataTest {
 protected:
  // Level 20 falls in the second segment, 10 to 60, so the rainbow is on offer. The bomb blaster
  // segment stands first in the list because the first one also serves levels that no segment
  // covers.
  HintUsePowerUpManagerTest() {
    app::HintPowerUpCohort cohort;
    cohort.cohort = "Default";
    cohort.useInDefaultCohort = true;
    cohort.hintUsePowerUpSegments = {Segment(1, 9, PowerUpType::BombBlaster), Segment(10, 60, PowerUpType::Rainbow)};
    design.hintUsePowerUpCohorts = {cohort};
    prefs->CoreGameData->SetCurrentLevel(20);
    prefs->ResourcesData->SetCoins(100);
    prefs->ResourcesData->SetRainbowPowerUpCount(0);
    prefs->MetaGameData->SetCurrentLoseCountForFreeUsePowerUp(2);
  }

  // Call this once per test, after setting whatever the start-up reads. Starting the context
  // already runs the manager's start-up work, which includes taking back a grant still owed.
  HintUsePowerUpManager& Build() {
    di::DiContainer& c = context.Container();
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<app::DesignConfigs>().FromInstance(design);
    c.Bind<app::PreLevelData>().FromInstance(preLevel);
    c.Bind<storage::IPlayerCohort>().FromInstance(cohort);
    c.BindInterfacesAndSelfTo<HintUsePowerUpManager>().AsSingle();
    context.Start();
    return c.Resolve<HintUsePowerUpManager>();
  }

  // Replaces the whole hint record, so the time of the last use and the day's count change
  // together.
  void LastUsedHoursAgo(int hours, int usedCount) {
    storage::AdZoneData hint;
    hint.lastUsedTime = storage::BinaryDate::LocalNow(hours * 3600 * storage::BinaryDate::Second);
    hint.usedInADayCount = usedCount;
    prefs->CoreGameData->SetHintUsePowerupData(hint);
  }

  app::DesignConfigs design;
  app::PreLevelData preLevel;
  testing::FakePlayerCohort cohort;
  // Declared last and so destroyed first: the container goes before the objects bound in it.
  di::Context context;
};

TEST_F(HintUsePowerUpManagerTest, ConditionByContextCoinsLossesAndInfinite) {
  HintUsePowerUpManager& hint = Build();
  struct Case {
    const char* what;
    CoreLevelContext context;
    int coins;
    int losses;
    bool infiniteRainbow;
    bool expected;
  };
  // Each failing row differs from the first row in one value, so a failure points at one rule. The
  // coin limit is tested on both sides: 300 passes, 301 does not.
  const Case cases[] = {
      {"every rule holds", CoreLevelContext::Main, 100, 2, false, true},
      {"coins exactly maxCoin", CoreLevelContext::Main, 300, 2, false, true},
      {"NL context", CoreLevelContext::NL, 100, 2, false, false},
      {"medal race", CoreLevelContext::MedalRace, 100, 2, false, false},
      {"coins above maxCoin", CoreLevelContext::Main, 301, 2, false, false},
      {"too few losses", CoreLevelContext::Main, 100, 1, false, false},
      {"the power-up is infinite", CoreLevelContext::Main, 100, 2, true, false},
  };
  // All three inputs are written for every row, so nothing carries over from the row before.
  for (const Case& c : cases) {
    prefs->ResourcesData->SetCoins(c.coins);
    prefs->MetaGameData->SetCurrentLoseCountForFreeUsePowerUp(c.losses);
    preLevel.HasInfinitePowerUp[PowerUpType::Rainbow] = c.infiniteRainbow;
    EXPECT_EQ(hint.HasHintUsePowerUpCondition(c.context), c.expected) << c.what;
  }
}

TEST_F(HintUsePowerUpManagerTest, DailyCapCountsWithinADayAndResetsAfterIt) {
  HintUsePowerUpManager& hint = Build();
  // The day is measured by elapsed time, not by the calendar: a use 23 hours ago mostly falls on
  // yesterday's date, yet it still counts against the cap.
  LastUsedHoursAgo(23, 3);
  EXPECT_FALSE(hint.HasHintUsePowerUpCondition(CoreLevelContext::Main)) << "3 of 3 used within the day";
  LastUsedHoursAgo(23, 2);
  EXPECT_TRUE(hint.HasHintUsePowerUpCondition(CoreLevelContext::Main)) << "one left today";
  LastUsedHoursAgo(25, 3);
  EXPECT_TRUE(hint.HasHintUsePowerUpCondition(CoreLevelContext::Main)) << "a day after the last use";
  // The check itself writes to storage: it clears a count that is over a day old. It does not
  // count as a show, or this would be 1; the grant adds that.
  EXPECT_EQ(prefs->CoreGameData->HintUsePowerupData().usedInADayCount, 0) << "the day's count starts again";

  // Index 1 is the rainbow segment that level 20 uses. The stored count is 0 by now, so this shows
  // that 0 used of 0 allowed is already full.
  design.hintUsePowerUpCohorts[0].hintUsePowerUpSegments[1].maxShowCountInDay = 0;
  EXPECT_FALSE(hint.HasHintUsePowerUpCondition(CoreLevelContext::Main)) << "a cap of 0 never offers";
}

TEST_F(HintUsePowerUpManagerTest, SegmentByLevelElseTheFirst) {
  HintUsePowerUpManager& hint = Build();
  EXPECT_EQ(hint.GetPowerUpReward(), PowerUpType::Rainbow);
  // The level changes after the manager has started, so the segment must be looked up on each call
  // and not kept from the start-up.
  prefs->CoreGameData->SetCurrentLevel(9);
  EXPECT_EQ(hint.GetPowerUpReward(), PowerUpType::BombBlaster) << "bounds are inclusive";
  prefs->CoreGameData->SetCurrentLevel(200);
  EXPECT_EQ(hint.GetPowerUpReward(), PowerUpType::BombBlaster) << "no segment matches: the first";
}

TEST_F(HintUsePowerUpManagerTest, ACohortWithoutSegmentsIsAnErrorNamingTheField) {
  // Cleared before Build, which must still succeed: with nothing owed, the start-up gets by
  // without a segment. The error comes only when the segment is asked for.
  design.hintUsePowerUpCohorts[0].hintUsePowerUpSegments.clear();
  HintUsePowerUpManager& hint = Build();
  try {
    hint.GetSegmentConfig();
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("hintUsePowerUpSegments"), std::string::npos) << e.what();
  }
}

TEST_F(HintUsePowerUpManagerTest, GrantGivesOneOwedBackUnlessPlayedWith) {
  HintUsePowerUpManager& hint = Build();
  // Starting from a stock of 0, the grant adds one and records it as owed, selects and locks it
  // for the coming level, uses up one of the day's shows and clears the losses.
  hint.GrantPowerUp();
  EXPECT_EQ(prefs->ResourcesData->RainbowPowerUpCount(), 1);
  EXPECT_EQ(prefs->MetaGameData->RetrieveHintUseFreePowerUp(), PowerUpType::Rainbow);
  EXPECT_TRUE(preLevel.IsPowerUpSelected[PowerUpType::Rainbow]);
  EXPECT_EQ(preLevel.LockFreeUseFreePowerUp, PowerUpType::Rainbow);
  EXPECT_EQ(prefs->CoreGameData->HintUsePowerupData().usedInADayCount, 1);
  // The condition needs 2 losses, so the player must lose again before the next offer.
  EXPECT_EQ(prefs->MetaGameData->CurrentLoseCountForFreeUsePowerUp(), 0);

  // Play spends it: the next close or start must not take another one.
  hint.OnPowerUpPlayed(PowerUpType::Rainbow);
  // The stock is emptied by hand to stand for the power-up being used in play. Nothing of the
  // grant is left to take, so the check below must leave the count at 0.
  prefs->ResourcesData->SetRainbowPowerUpCount(0);
  hint.CheckRetrieveUnUsedPowerUp();
  EXPECT_EQ(prefs->MetaGameData->RetrieveHintUseFreePowerUp(), PowerUpType::None);
  EXPECT_EQ(preLevel.LockFreeUseFreePowerUp, PowerUpType::None);
  EXPECT_EQ(prefs->ResourcesData->RainbowPowerUpCount(), 0);
}

TEST_F(HintUsePowerUpManagerTest, ClosingWithoutPlayTakesTheGrantBack) {
  HintUsePowerUpManager& hint = Build();
  hint.GrantPowerUp();
  // No play was reported since the grant, so it is still owed: the stock goes from 1 back to 0,
  // and the selection and the lock are undone with it.
  hint.CheckRetrieveUnUsedPowerUp();
  EXPECT_EQ(prefs->ResourcesData->RainbowPowerUpCount(), 0);
  EXPECT_EQ(prefs->MetaGameData->RetrieveHintUseFreePowerUp(), PowerUpType::None);
  EXPECT_FALSE(preLevel.IsPowerUpSelected[PowerUpType::Rainbow]);
  EXPECT_EQ(preLevel.LockFreeUseFreePowerUp, PowerUpType::None);
}

TEST_F(HintUsePowerUpManagerTest, AnOwnerIsOnlySelectedAndLockedNothingOwed) {
  // With two in stock the grant adds none. Were it recorded as owed all the same, the next close
  // would take one that belongs to the player.
  prefs->ResourcesData->SetRainbowPowerUpCount(2);
  HintUsePowerUpManager& hint = Build();
  hint.GrantPowerUp();
  EXPECT_EQ(prefs->ResourcesData->RainbowPowerUpCount(), 2);
  EXPECT_EQ(prefs->MetaGameData->RetrieveHintUseFreePowerUp(), PowerUpType::None);
  EXPECT_EQ(preLevel.LockFreeUseFreePowerUp, PowerUpType::Rainbow);
}

TEST_F(HintUsePowerUpManagerTest, StartUpTakesBackAGrantLeftOwed) {
  prefs->ResourcesData->SetBombBlasterPowerUpCount(1);
  // The owed power-up differs from the rainbow that level 20 would offer, so the type to take back
  // has to come from the stored record and not from the current segment.
  prefs->MetaGameData->SetRetrieveHintUseFreePowerUp(PowerUpType::BombBlaster);
  // No method of the manager is called here; starting the context is enough to settle the debt.
  Build();
  EXPECT_EQ(prefs->ResourcesData->BombBlasterPowerUpCount(), 0);
  EXPECT_EQ(prefs->MetaGameData->RetrieveHintUseFreePowerUp(), PowerUpType::None);
}

}  // namespace
}  // namespace tilvane::level
