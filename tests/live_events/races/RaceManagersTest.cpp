// The knight race and the space race as events: counted wins, the cached wins of a refused update, the
// space race's knock-outs, the race's end and the claim.
#include <gtest/gtest.h>

#include "RaceRig.h"
#include "platform/core/Random.h"

namespace tilvane::live_events {
namespace {

using app::CoreLevelContext;
using storage::ContestStatus;
using testing::RaceTest;

// A bare alias of the rig's fixture, which adds nothing; its name only groups these tests apart
// from the lifecycle test further down.
class RaceManagersTest : public RaceTest {};

// The win has two stages: OnLevelWin saves it as cached at once, and the server's answer later
// turns it into a counted score. The latency holds that answer back, so the checks right after the
// call see the first stage alone.
TEST_F(RaceManagersTest, AMainWinIsCachedAndSavedBeforeTheServerIsAsked) {
  ASSERT_TRUE(StartRace(Knight()));
  Faults().SetLatency(1.0);
  Knight().OnLevelWin(CoreLevelContext::Main);
  EXPECT_EQ(KnightData().UserCachedScore(), 1) << "cached at once";
  EXPECT_TRUE(Knight().ShouldShowIconAnimation);
  // A new process reading the same data folder sees the cached win before any answer.
  storage::PlayerPrefsManager reader(security, nullptr);
  EXPECT_EQ(reader.KnightRaceData->UserCachedScore(), 1);
  // Two seconds outlast the one second of latency, so the answer has arrived: the win leaves the
  // cache as it enters the score, and the two never count it twice.
  harness.RunFor(2.0);
  EXPECT_EQ(KnightData().UserCachedScore(), 0);
  EXPECT_EQ(KnightData().UserScore(), 1);
}

TEST_F(RaceManagersTest, WinsThatCannotReachTheServerStayCachedAndAreAppliedOneAtATime) {
  ASSERT_TRUE(StartRace(Knight()));
  // Only the server-time call is refused, and that is enough to stop an update. The race was
  // started before this line because starting it needs the server too.
  Faults().Refuse("rpc/servertime");
  for (int i = 0; i < 3; ++i) {
    Knight().OnLevelWin(CoreLevelContext::Main);
    harness.RunFor(0.5);
  }
  EXPECT_EQ(KnightData().UserCachedScore(), 3);
  EXPECT_EQ(KnightData().UserScore(), 0);
  // Bots move together with counted wins, so a refused update must leave them where they were, or
  // rivals would gain on a player whose own wins are still waiting.
  for (const auto& bot : KnightData().BotData()) EXPECT_EQ(bot.score, 0.0f);

  Faults().ClearAll();
  bool updated = false;
  // A single call drains the whole cache: by the time the success callback runs, all 3 wins have
  // been applied.
  Knight().IncreaseScores([&] { updated = true; }, nullptr, false);
  harness.RunUntil([&] { return updated; }, 200);
  EXPECT_EQ(KnightData().UserCachedScore(), 0);
  EXPECT_EQ(KnightData().UserScore(), 3);
  // The rig's bots have coefficient 0.5 and gain nothing per minute, so time adds nothing: 3 wins
  // times 0.5 is 1.5. Applying the 3 wins as one step would show here as a smaller score.
  for (const auto& bot : KnightData().BotData()) EXPECT_FLOAT_EQ(bot.score, 1.5f) << "0.5 after each of the 3 wins";
}

TEST_F(RaceManagersTest, OnlyAMainWinInARunningRaceOfAnActiveEventCounts) {
  struct Case {
    const char* name;
    CoreLevelContext context;
    bool inRace;
    bool active;
  };
  const Case cases[] = {{"an NL win", CoreLevelContext::NL, true, true},
                        {"outside a race", CoreLevelContext::Main, false, true},
                        {"the event inactive", CoreLevelContext::Main, true, false}};
  // Each case breaks exactly one condition and keeps the other two. The cases share one manager
  // and one saved record, so the loop sets the activity, the status and the cache anew each time.
  for (const Case& c : cases) {
    Knight().liveEventClientData.isActive = c.active;
    KnightData().SetContestStatus(c.inRace ? ContestStatus::InCompetition : ContestStatus::OutOfContest);
    KnightData().SetUserCachedScore(0);
    Knight().OnLevelWin(c.context);
    harness.RunFor(0.5);
    EXPECT_EQ(KnightData().UserCachedScore(), 0) << c.name;
    EXPECT_EQ(KnightData().UserScore(), 0) << c.name;
  }
}

TEST_F(RaceManagersTest, ASpaceRacerWhoLosesALevelIsOutAndTheRaceEndsInLoseMode) {
  Space().OnLevelLose();
  EXPECT_FALSE(SpaceData().HasUserLost()) << "losing outside a race changes nothing";
  ASSERT_TRUE(StartRace(Space()));
  // A score above zero gives the loss something to wipe; otherwise the check for 0 below would
  // hold without any reset.
  SpaceData().SetUserScore(3);
  Space().OnLevelLose();
  EXPECT_TRUE(SpaceData().HasUserLost());
  EXPECT_EQ(SpaceData().UserScore(), 0);
  EXPECT_EQ(Space().GetContestStatus(), ContestStatus::LoseMode);
  // Four bots are still in, so the knocked-out player comes fifth, even though the bots have won
  // nothing either.
  EXPECT_EQ(Helper().GetUserRank(SpaceData()), 5) << "ranked below every racer still in";
}

TEST_F(RaceManagersTest, SpaceBotsRollTheirKnockOutAtStartUpAndAtEveryCountedWinButNotOnOpening) {
  // A chance of 1 makes every roll a certain knock-out, so a bot still in proves that no roll took
  // place. It is set before the race starts, so the bots are drawn from the changed configuration.
  for (auto& bot : spaceConfig.bots) bot.resetChance = 1.0f;
  ASSERT_TRUE(StartRace(Space()));
  bool opened = false;
  Space().OpenPopup([&](RacePopupType type) { opened = type == RacePopupType::Main; }, nullptr);
  harness.RunUntil([&] { return opened; }, 200);
  ASSERT_TRUE(opened);
  for (const auto& bot : SpaceData().BotData()) EXPECT_FALSE(bot.hasLost) << "opening rolls nothing";

  Space().OnLevelWin(CoreLevelContext::Main);
  harness.RunFor(1.0);
  for (const auto& bot : SpaceData().BotData()) EXPECT_TRUE(bot.hasLost) << "a counted win rolls";

  // Start-up rolls as well.
  SpaceData().SetContestStatus(ContestStatus::InCompetition);
  // The win above knocked every bot out, so the flags are cleared on a copy and written back.
  // Without that, the count below would be 4 whether or not start-up rolled.
  auto bots = SpaceData().BotData();
  for (auto& bot : bots) bot.hasLost = false;
  SpaceData().SetBotData(bots);
  Space().Initialize();
  harness.RunFor(1.0);
  int lost = 0;
  for (const auto& bot : SpaceData().BotData()) lost += bot.hasLost ? 1 : 0;
  EXPECT_EQ(lost, 4);
}

TEST_F(RaceManagersTest, AWonRaceIsClaimedWhenTheCanvasClosesAndEndsTheEventWhenTooFewLevelsRemain) {
  struct Case {
    int levelsLeft;
    bool finishes;
  };
  knightConfig.levelsCount = 8;
  // The limit is tested on both sides: a race takes 8 levels, so with 8 left another one still
  // fits and the event goes on, while with 7 left it ends.
  for (const Case c : {Case{8, false}, Case{7, true}}) {
    build.lastLevelLimit = 200;
    // The previous round leaves the player close to the last level, so the level goes back to 40
    // before a new race is started.
    SetLevel(40);
    ASSERT_TRUE(StartRace(Knight())) << c.levelsLeft;
    KnightData().SetUserScore(7);
    // A saved score of 7 plus one cached win reaches the race's 8 levels, so this single update
    // finishes the race and moves it to the reward stage.
    KnightData().SetUserCachedScore(1);
    bool updated = false;
    Knight().IncreaseScores([&] { updated = true; }, nullptr, false);
    harness.RunUntil([&] { return updated; }, 200);
    ASSERT_EQ(Knight().GetContestStatus(), ContestStatus::RewardMode) << c.levelsLeft;
    EXPECT_TRUE(Knight().ShouldShowMainPopup);

    // With the limit at 200 this gives level 192 or 193. It is set after the win, so that it bears
    // on the claim and not on the race.
    SetLevel(build.lastLevelLimit - c.levelsLeft);
    int claimed = 0;
    Knight().ClaimReward([&] { ++claimed; });
    ASSERT_EQ(screens.shownRewards.size(), 1u);
    // The rig pays 100 * (4 - rank), so the first rank gets 300.
    EXPECT_EQ(screens.shownRewards[0][0].Count, 300) << "the first rank's reward";
    EXPECT_EQ(KnightData().ContestStatus(), ContestStatus::RewardMode) << "granted only when the canvas closes";
    screens.CloseRewards();
    EXPECT_EQ(KnightData().ContestStatus(), ContestStatus::OutOfContest);
    EXPECT_EQ(Knight().IsEventActive(), !c.finishes) << c.levelsLeft << " levels left";
    // The claim's callback runs only when the event goes on; a claim that ends the event leaves it
    // uncalled.
    EXPECT_EQ(claimed, c.finishes ? 0 : 1);
    // The journal belongs to the fixture and survives the restart, so it is emptied by hand;
    // otherwise the next round would find two entries where it asserts one.
    screens.shownRewards.clear();
    RestartGame();
  }
}

// One race from its start to a claimed reward, with a restart in the middle while the server is out of
// reach; returns the saved race record.
class RaceLifecycleTest : public RaceTest {
 protected:
  // Can run several times in one test: the clock, the saved race and the random state are all put
  // back first, so the seed is the only thing that differs between runs.
  std::string Script(std::uint64_t seed) {
    harness.Clock().SetUnixSeconds(1'780'000'000);
    RestartGame();  // signs in again on the new day's clock
    KnightData().ResetModel();
    // Seeded after the restart and right before the race, so that draws made while signing in
    // cannot shift those of the race.
    core::Random::InitState(seed);
    // Two levels make the two wins below enough to finish the race once they are applied.
    knightConfig.levelsCount = 2;
    EXPECT_TRUE(StartRace(Knight()));
    Faults().Refuse("rpc/servertime");
    Knight().OnLevelWin(CoreLevelContext::Main);
    Knight().OnLevelWin(CoreLevelContext::Main);
    harness.RunFor(1.0);
    // Taken as a copy, because the restart replaces the objects that hold the saved data.
    const std::vector<storage::BotData> bots = KnightData().BotData();

    RestartGame();
    EXPECT_EQ(KnightData().UserCachedScore(), 2) << "the cached wins outlive the process";
    EXPECT_EQ(KnightData().ContestStatus(), ContestStatus::InCompetition);
    EXPECT_EQ(KnightData().BotData().size(), bots.size());
    for (std::size_t i = 0; i < bots.size(); ++i) {
      EXPECT_EQ(KnightData().BotData()[i].botId, bots[i].botId);
      EXPECT_EQ(KnightData().BotData()[i].lastScoreSubmittedTime, bots[i].lastScoreSubmittedTime);
    }
    Faults().ClearAll();
    Knight().Initialize();  // start-up applies the cached wins
    harness.RunFor(1.0);
    EXPECT_EQ(Knight().GetContestStatus(), ContestStatus::RewardMode);
    Knight().ClaimReward(nullptr);
    screens.CloseRewards();
    EXPECT_EQ(KnightData().ContestStatus(), ContestStatus::OutOfContest);
    return KnightData().ModelText();
  }
};

TEST_F(RaceLifecycleTest, OneSeedReplaysTheSameRaceAndAnotherDrawsAnother) {
  // Seed 11 runs twice to show that nothing but the seed decides the record. Seed 12 then shows
  // that the record does depend on the draws, without which the first comparison would prove
  // little.
  const std::string first = Script(11);
  const std::string again = Script(11);
  const std::string other = Script(12);
  EXPECT_EQ(first, again) << "the saved records of two runs with one seed are the same, byte for byte";
  EXPECT_NE(first, other);
}

}  // namespace
}  // namespace tilvane::live_events
