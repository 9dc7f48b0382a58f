// The race engine on a race record: the start from drawn accounts, the score updates, finishing, ranking
// and the end of a race.
#include <gtest/gtest.h>

#include "RaceRig.h"
#include "app/services/DateTime.h"
#include "live_events/framework/LiveEventTime.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace tilvane::live_events {
namespace {

using storage::BotData;
using storage::ContestStatus;
using testing::RaceTest;

// Calls the race helper on a real race record and reads the result back from that record, which
// the helper changes in place. Most tests lay out the bots with Race, set the player's own fields
// and then make one call, passing the time in, so no waiting is needed. The tests of the start
// also go through the network object and the embedded backend, and there the harness has to run
// until the callbacks arrive. The random generator is seeded, which makes the draw of the bots
// repeatable.
std::vector<NakamaUser> Accounts(int count) {
  std::vector<NakamaUser> users;
  for (int i = 0; i < count; ++i) users.push_back({"avatar-" + std::to_string(i), "name-" + std::to_string(i)});
  return users;
}

// Gives a UTC time on one fixed day. The tests use the distance between two such times, mostly
// from the 12:00:00 that Race stamps on the bots.
core::TimePoint At(int hour, int minute, int second) {
  return core::TimePoint{std::chrono::seconds{static_cast<std::int64_t>(
      app::DateTime::Create(2026, 3, 1, hour, minute, second, app::DateTimeKind::Utc).ToUnixSeconds())}};
}

class KnightRaceHelperTest : public RaceTest {
 protected:
  // Binds the seeded generator into the rig's container, so the helper's draw can be replayed by a
  // second generator with the same seed.
  KnightRaceHelperTest() { run->container.Bind<core::RandomGenerator>().FromInstance(random); }

  // A record with the player and `scores.size()` bots of profile 11.
  void Race(std::vector<float> scores) {
    std::vector<BotData> bots;
    for (float score : scores) {
      // The bots share profile 11, so one edit of that profile in knightConfig sets the speed of
      // them all. The stamp is 12:00:00, so a score update at that very time adds nothing for time
      // passed.
      BotData bot(11, score, 0, false, "", "", ToBinaryDate(At(12, 0, 0)), false);
      // Zero means that no final rank is fixed yet.
      bot.staticRank = 0;
      bots.push_back(bot);
    }
    KnightData().SetBotData(bots);
    KnightData().SetContestStatus(ContestStatus::InCompetition);
  }

  core::RandomGenerator random{7};
};

TEST_F(KnightRaceHelperTest, ARaceStartsWithDistinctShuffledProfilesAndTheAccountsInReplyOrder) {
  backend->SeedServerObject(server::RaceServerFunctions::PoolCollection, server::RaceServerFunctions::PoolKey,
                            R"({"accounts": [{"displayName": "A", "avatarUrl": "1"}, {"displayName": "B", "avatarUrl": "2"},
                                             {"displayName": "C", "avatarUrl": "3"}, {"displayName": "D", "avatarUrl": "4"}]})");
  // The expected draw: the six indices shuffled from the last position down with the same seed.
  core::RandomGenerator expectedDraw{7};
  // Six profiles for four bots: the whole list is shuffled, and only the first four positions are
  // used, as bot ids 11 + index.
  std::vector<int> indices{0, 1, 2, 3, 4, 5};
  // Starts at n = 6 by swapping a drawn position with position 5, and ends at n = 2. Another order
  // of draws, or one extra draw, would give a different list from the same seed.
  for (std::size_t n = indices.size(); n > 1; --n)
    std::swap(indices[static_cast<std::size_t>(expectedDraw.Range(0, static_cast<int>(n)))], indices[n - 1]);

  std::vector<std::string> journal;
  std::optional<core::TimePoint> serverTime;
  // Takes the server's time before the race starts, as the lower bound for the stamps checked
  // below.
  Network().TestConnection([&](core::TimePoint time) { serverTime = time; }, nullptr, false, false);
  harness.RunUntil([&] { return serverTime.has_value(); }, 100);
  Helper().HandleNetworkConnection([&] { journal.push_back("started"); }, [&] { journal.push_back("failed"); },
                                   [&] { journal.push_back("status changed"); }, KnightData(), knightConfig);
  harness.RunUntil([&] { return !journal.empty(); }, 1000);

  // The status change must be announced before the start, and each of them once.
  EXPECT_EQ(journal, (std::vector<std::string>{"status changed", "started"}));
  EXPECT_EQ(KnightData().ContestStatus(), ContestStatus::InCompetition);
  EXPECT_EQ(KnightData().UserStartLevel(), 40);
  const auto& bots = KnightData().BotData();
  ASSERT_EQ(bots.size(), 4u);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < bots.size(); ++i) {
    EXPECT_EQ(bots[i].botId, 11 + indices[i]) << "bot " << i;
    EXPECT_GE(FromBinaryDate(bots[i].lastScoreSubmittedTime), *serverTime) << "stamped with the server's time";
    EXPECT_EQ(bots[i].score, 0.0f);
    names.push_back(bots[i].displayName + "/" + bots[i].avatarUrl);
  }
  // Sorted because the check is that each account is used exactly once, whichever bot received it.
  std::vector<std::string> sorted = names;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::string>{"A/1", "B/2", "C/3", "D/4"})) << "one account per bot";
}

TEST_F(KnightRaceHelperTest, AShortReplyOrAShortSegmentFailsTheStartAndLeavesTheRecord) {
  // The text of the whole record is kept, so even a partly written start would show as a
  // difference.
  const std::string before = KnightData().ModelText();
  // The reply: three accounts for four bots.
  Faults().ReplyWith(std::string("rpc/") + GetRandomAccountsRpc,
                     R"({"success": true, "users": [{"displayName": "a"}, {"displayName": "b"}, {"displayName": "c"}]})");
  int fails = 0;
  // The start and status callbacks are left out; only the failure is counted, and it must come
  // exactly once.
  Helper().HandleNetworkConnection(nullptr, [&] { ++fails; }, nullptr, KnightData(), knightConfig);
  harness.RunFor(2.0);
  EXPECT_EQ(fails, 1);
  EXPECT_EQ(KnightData().ModelText(), before);

  // The segment: three ids for four bots.
  Faults().ClearAll();
  // A copy, so that the rig's own config keeps its full segment.
  app::KnightRaceConfig shortSegment = knightConfig;
  shortSegment.cohorts[0].segments[0].botIds = {11, 12, 13};
  // Called directly with four accounts, which leaves the three bot ids as the only shortage.
  EXPECT_FALSE(Helper().InitContestData(Accounts(4), At(12, 0, 0), KnightData(), shortSegment));
  EXPECT_EQ(KnightData().ModelText(), before);
}

TEST_F(KnightRaceHelperTest, TimeMovesABotByWholeMinutesAndOnlyThenTakesTheNewStamp) {
  // No gain per win and 0.25 per minute, so time alone moves the bot.
  knightConfig.bots[0] = testing::Bot(11, 0.0f, 0.25f);
  Race({0.0f});
  // From 12:00:00 to 12:10:59 are ten whole minutes: 10 * 0.25 = 2.5. The new stamp keeps the 59
  // seconds and is not rounded to the minute.
  Helper().IncreaseScores(At(12, 10, 59), KnightData(), knightConfig, false);
  EXPECT_FLOAT_EQ(KnightData().BotData()[0].score, 2.5f);
  EXPECT_EQ(KnightData().BotData()[0].lastScoreSubmittedTime, ToBinaryDate(At(12, 10, 59)));
  // The old stamp has to stay when nothing is added. If each short call moved it, a bot updated
  // more often than once a minute would never advance.
  Helper().IncreaseScores(At(12, 11, 30), KnightData(), knightConfig, false);
  EXPECT_FLOAT_EQ(KnightData().BotData()[0].score, 2.5f) << "31 seconds are no whole minute";
  EXPECT_EQ(KnightData().BotData()[0].lastScoreSubmittedTime, ToBinaryDate(At(12, 10, 59)));
  Helper().IncreaseScores(At(11, 0, 0), KnightData(), knightConfig, false);
  EXPECT_FLOAT_EQ(KnightData().BotData()[0].score, 2.5f) << "a time before the stamp adds nothing";
}

TEST_F(KnightRaceHelperTest, TheFinishingWinFixesThePlayersRankWhileTheBotsMoveForEveryWin) {
  Race({5.0f, 1.0f, 2.0f, 3.0f});
  // A reference into the record, so the checks below see what IncreaseScores wrote.
  auto& bots = KnightData().BotData();
  bots[0].hasReachedEnd = true;
  bots[0].staticRank = 1;
  // Four levels and two cached wins make 6, which is cut to the race's end at 5. The cached wins
  // are then used up and read 0.
  KnightData().SetUserScore(4);
  KnightData().SetUserCachedScore(2);
  // The time equals the bots' stamp, so any movement comes from the wins alone: 1 + 2 * 0.5 = 2
  // and 3 + 2 * 0.5 = 4.
  Helper().IncreaseScores(At(12, 0, 0), KnightData(), knightConfig, false);
  EXPECT_EQ(KnightData().UserScore(), 5);
  EXPECT_TRUE(KnightData().HasUserReachedEnd());
  // One bot already holds rank 1, so the player takes the next one.
  EXPECT_EQ(KnightData().UserStaticRank(), 2);
  EXPECT_EQ(KnightData().UserCachedScore(), 0);
  EXPECT_FLOAT_EQ(bots[0].score, 5.0f) << "a finished bot never moves";
  EXPECT_FLOAT_EQ(bots[1].score, 2.0f) << "0.5 for each of the two wins";
  EXPECT_FLOAT_EQ(bots[3].score, 4.0f);
  EXPECT_TRUE(Helper().IsRaceOver(KnightData(), knightConfig)) << "the player finished in rank 2";
}

TEST_F(KnightRaceHelperTest, RanksPutKnockedOutRacersLastAndKeepThePlayerAheadOfEqualBots) {
  struct Case {
    const char* name;
    int userScore;
    bool userLost;
    std::vector<float> bots;
    std::vector<bool> botsLost;
    int userRank;
    std::vector<int> botsRanks;
  };
  // Ranks go by whole levels: in the second case the bot at 2.5 counts as 2, level with the player
  // and the first bot. The player then goes first and the bots follow by index, which gives 1, 2
  // and 3.
  const Case cases[] = {
      {"higher first", 1, false, {3.0f, 2.9f, 0.0f}, {false, false, false}, 3, {1, 2, 4}},
      {"equal scores: player first, bots by index", 2, false, {2.0f, 2.5f, 1.0f}, {false, false, false}, 1, {2, 3, 4}},
      {"knocked-out bot last", 0, false, {0.0f, 0.0f, 0.0f}, {true, false, false}, 1, {4, 2, 3}},
      {"knocked-out player below every racer", 0, true, {0.0f, 1.0f, 0.0f}, {false, false, false}, 4, {2, 1, 3}},
  };
  for (const Case& c : cases) {
    Race(c.bots);
    // Set after Race, which builds the bots anew with the flag down.
    for (std::size_t i = 0; i < c.botsLost.size(); ++i) KnightData().BotData()[i].hasLost = c.botsLost[i];
    KnightData().SetUserScore(c.userScore);
    KnightData().SetHasUserLost(c.userLost);
    const app::KnightRaceRanks ranks = Helper().GetKnightRaceRanks(KnightData());
    EXPECT_EQ(ranks.userRank, c.userRank) << c.name;
    EXPECT_EQ(ranks.botsRanks, c.botsRanks) << c.name;
  }
}

TEST_F(KnightRaceHelperTest, TheRaceIsOverWhenThreeFinishTheTopThreeHoldThePlayerOrThePlayerIsOut) {
  struct Case {
    const char* name;
    int finishedBots;
    int userRank;  // 0: the player has not finished
    bool userLost;
    bool over;
  };
  // Two finished bots leave a top place open, so the race goes on; a third one closes it.
  const Case cases[] = {
      {"two bots finished", 2, 0, false, false},
      {"three bots finished", 3, 0, false, true},
      {"player finished third", 2, 3, false, true},
      {"player finished first", 0, 1, false, true},
      {"player knocked out", 0, 0, true, true},
  };
  for (const Case& c : cases) {
    Race({0.0f, 0.0f, 0.0f, 0.0f});
    for (int i = 0; i < c.finishedBots; ++i) {
      KnightData().BotData()[static_cast<std::size_t>(i)].hasReachedEnd = true;
      KnightData().BotData()[static_cast<std::size_t>(i)].staticRank = i + 1;
      KnightData().BotData()[static_cast<std::size_t>(i)].score = 5.0f;
    }
    // Rank 0 doubles as "not finished". Race resets only the bots and the status, so the player's
    // fields are written again for each case.
    KnightData().SetHasUserReachedEnd(c.userRank > 0);
    KnightData().SetUserStaticRank(c.userRank);
    KnightData().SetHasUserLost(c.userLost);
    EXPECT_EQ(Helper().IsRaceOver(KnightData(), knightConfig), c.over) << c.name;
  }
}

TEST_F(KnightRaceHelperTest, ABotIndexOutsideTheRaceIsLoggedAndAnsweredNeutrally) {
  Race({2.0f});
  // Must exist before the calls whose errors it counts.
  core::LogCapture log;
  // The race has one bot, so only index 0 is valid. The indices 4, -1, 1 and 3 each log one error
  // and give 0, false, an empty name or no change.
  EXPECT_EQ(Helper().GetBotScore(4, KnightData()), 0);
  EXPECT_FALSE(Helper().GetBotLostState(-1, KnightData()));
  EXPECT_EQ(Helper().GetBotDisplayName(1, KnightData(), knightConfig), "");
  Helper().SetBotLastSeenScore(3, 1, KnightData(), knightConfig);
  EXPECT_EQ(log.Count(core::LogLevel::Error), 4u);
  EXPECT_TRUE(log.Contains("[KnightRaceManager]: bot with this index does not exist!"));
  // The index is valid here and the value is not: 6 lies above the five levels.
  Helper().SetBotLastSeenScore(0, 6, KnightData(), knightConfig);
  EXPECT_EQ(KnightData().BotData()[0].lastSeenScore, 0) << "a value above levelsCount is not stored";
  knightConfig.guestUserLocalizedString.defaultValue = "Guest";
  EXPECT_EQ(Helper().GetBotDisplayName(0, KnightData(), knightConfig), "Guest");
}

}  // namespace
}  // namespace tilvane::live_events
