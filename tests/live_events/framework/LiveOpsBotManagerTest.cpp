/*
 * Checks how bot rivals gain and lose points and how a bot is picked for the player's level. The
 * scoring functions are static: they change the bot record passed in and report through callbacks,
 * which the fixture counts. The manager object itself is needed for the segment choice, which
 * reads CurrentLevelOverride.
 */
#include "live_events/framework/LiveOpsBotManager.h"

#include <gtest/gtest.h>

#include "live_events/framework/LiveEventTime.h"

namespace tilvane::live_events {
namespace {

using std::chrono::seconds;

class LiveOpsBotManagerTest : public ::testing::Test {
 protected:
  core::ManualClock clock;
  core::ScopedClock scoped{clock};
  LiveOpsBotManager manager;
  storage::BotData bot;
  int changes = 0;
  int increments = 0;
  LiveOpsBotManager::OnBotDataChanged changed = [this] { ++changes; };
  LiveOpsBotManager::OnScoreIncremented incremented = [this](storage::BotData&) { ++increments; };
};

TEST_F(LiveOpsBotManagerTest, TimeAddsWholeMinutesAndDropsTheSecondsBeyond) {
  app::BotConfig config;
  config.scorePerMinute = 3;
  const core::TimePoint ten = core::TimePoint{seconds{1767261600}};  // 10:00:00
  bot.lastScoreSubmittedTime = ToBinaryDate(ten);
  // Seven whole minutes at 3 points give 21. The stamp moves to the call time, 10:07:40, and not
  // to 10:07:00; otherwise the next call at 10:08:20 would see 80 seconds and add another 3.
  LiveOpsBotManager::IncreaseBotTimePassedScore(ten + seconds(7 * 60 + 40), config, bot, changed, incremented);
  EXPECT_FLOAT_EQ(bot.score, 21.0f);
  EXPECT_EQ(increments, 1);
  LiveOpsBotManager::IncreaseBotTimePassedScore(ten + seconds(8 * 60 + 20), config, bot, changed, incremented);
  EXPECT_FLOAT_EQ(bot.score, 21.0f) << "40 s since the stamp: no whole minute";
  EXPECT_EQ(increments, 1);
  LiveOpsBotManager::IncreaseBotTimePassedScore(ten, config, bot, changed, incremented);
  EXPECT_FLOAT_EQ(bot.score, 21.0f) << "a time before the stamp adds nothing";
}

TEST_F(LiveOpsBotManagerTest, AKnockedOutRivalGainsNothingMore) {
  app::BotConfig config;
  // A chance of 1 makes the reset certain, so the test does not depend on luck.
  config.resetChance = 1;
  config.userScoreCoefficient = 2;
  bot.score = 40;
  LiveOpsBotManager::ResetBotProgressionScore(config, bot, changed, incremented);
  EXPECT_FLOAT_EQ(bot.score, 0.0f);
  EXPECT_TRUE(bot.hasLost);
  LiveOpsBotManager::IncreaseBotProgressionScore(5, config, bot, changed, incremented);
  EXPECT_FLOAT_EQ(bot.score, 0.0f);
  // The reset itself reported once; the gain refused to the lost bot reported nothing.
  EXPECT_EQ(increments, 1);

  storage::BotData fresh;
  LiveOpsBotManager::IncreaseBotProgressionScore(5, config, fresh, changed, incremented);
  EXPECT_FLOAT_EQ(fresh.score, 10.0f) << "the coefficient times the player's gain";
}

TEST_F(LiveOpsBotManagerTest, SegmentsProfilesAndNames) {
  // The lower bound is exclusive and the upper inclusive, so level 10 belongs to the first segment
  // alone. With a single bot id in each segment, the random pick has one possible outcome.
  const std::vector<app::LiveOpsBotSegment> segments = {{0, 10, {1}}, {10, 20, {2}}};
  manager.CurrentLevelOverride = 20;
  ASSERT_NE(manager.GetBotSegment(segments), nullptr);
  EXPECT_EQ(manager.GetBotSegment(segments)->maxLevel, 20) << "(10, 20] holds level 20";
  manager.CurrentLevelOverride = 10;
  EXPECT_EQ(manager.GetBotSegment(segments)->maxLevel, 10);
  manager.CurrentLevelOverride = 99;
  EXPECT_EQ(manager.GetBotSegment(segments)->maxLevel, 10) << "none meets: the first";
  EXPECT_EQ(manager.GetRandomBotId(segments), 1);
  EXPECT_EQ(manager.GetBotSegment({}), nullptr);

  const std::vector<app::BotConfig> bots = {{1, 1, 1, 0}, {2, 2, 2, 0}};
  const app::BotConfig fallback{9, 0, 0, 0};
  EXPECT_EQ(LiveOpsBotManager::GetBotConfig(2, bots, fallback).id, 2);
  EXPECT_EQ(LiveOpsBotManager::GetBotConfig(5, bots, fallback).id, 9);

  storage::BotData named;
  EXPECT_EQ(LiveOpsBotManager::GetBotDisplayName(named, "Guest"), "Guest");
  named.displayName = "Rook";
  EXPECT_EQ(LiveOpsBotManager::GetBotDisplayName(named, "Guest"), "Rook");
}

}  // namespace
}  // namespace tilvane::live_events
