// The lava quest's match: opponents, progression steps, falls, the prize, the cool-down and the states.
#include <gtest/gtest.h>

#include "../races/RaceRig.h"
#include "app/config/LavaQuestConfigs.h"
#include "app/config/ProfileAvatarsConfig.h"
#include "live_events/framework/LiveEventTime.h"
#include "live_events/lava_quest/LavaQuestManager.h"
#include "platform/core/Random.h"
#include "storage/LavaQuestData.h"

namespace tilvane::live_events {
namespace {

using app::CoreLevelContext;
using State = storage::LavaQuestState;

// A small quest that the tests adjust: four opponents, so five players with the human one, and
// three levels to survive.
app::LavaQuestConfigs Quest() {
  app::LavaQuestConfigs config;
  config.activeContexts = {CoreLevelContext::Main};
  config.botsCount = 4;
  config.levelsCount = 3;
  config.defaultAvatarChance = 40;
  config.goldFrameChance = 10;
  config.lowerPriority = 2;
  config.higherPriority = 9;
  app::LavaQuestCohort cohort;
  cohort.cohort = "A";
  cohort.useInDefaultCohort = true;
  cohort.unlockLevel = 20;
  // For any player score from 0 to 100000: a pool of 500, a cool-down of 15 minutes and one fall
  // chance for each of the three levels. With chances of 0 nobody falls unless a test raises them.
  cohort.segments.push_back({0, 100000, 500, 15, {0.0f, 0.0f, 0.0f}});
  config.cohorts.push_back(cohort);
  return config;
}

class LavaQuestManagerTest : public testing::RaceTest {
 protected:
  LavaQuestManagerTest() {
    // The order matters: avatars are picked by position, and the first, 10, is also the one an
    // opponent gets when it does not keep its pick.
    for (int id : {10, 11, 12, 13, 14}) avatars.profileAvatars.push_back({id, "", 0, 0, false});
    BindQuest();
  }
  // The tests go on editing `config` after this binding, and the manager works with the edited
  // values.
  void BindQuest() {
    auto& c = run->container;
    c.Bind<app::LavaQuestConfigs>().FromInstance(config);
    c.Bind<app::ProfileAvatarsConfig>().FromInstance(avatars);
    c.Bind<core::RandomGenerator>().FromInstance(random);
    c.Bind<LavaQuestManager>().AsSingle();
  }
  // Inside the fixture this name hides the free function Quest(), which is why the `config` member
  // below calls it as live_events::Quest().
  LavaQuestManager& Quest() { return run->Get<LavaQuestManager>(); }
  storage::LavaQuestData& Data() { return *Prefs().LavaQuestData; }
  // Goes to the match without the server. Entering MatchMake creates the opponents and StartMatch
  // then begins the match, so the two calls have to stay in this order. Creating opponents also
  // uses up random draws.
  void InCompetition() {
    Quest().ChangeState(State::MatchMake);
    Quest().StartMatch();
  }

  app::LavaQuestConfigs config = live_events::Quest();
  app::ProfileAvatarsConfig avatars;
  core::RandomGenerator random{7};
};

TEST_F(LavaQuestManagerTest, ASurvivorsShareOfThePoolIsRoundedUp) {
  struct Case {
    int pool, survivors, prize;
  };
  // 500 / 3 = 166.67 gives 167 and 1000 / 3 = 333.33 gives 334. A sole survivor takes the whole
  // pool.
  for (const Case c : {Case{500, 3, 167}, Case{1000, 3, 334}, Case{500, 1, 500}}) {
    config.cohorts[0].segments[0].rewardCount = c.pool;
    Data().SetCurrentPlayersCount(c.survivors);
    EXPECT_EQ(Quest().GetPrizeAmount(), c.prize) << c.pool << " among " << c.survivors;
  }
}

TEST_F(LavaQuestManagerTest, AnOpponentFallsWhenItsDrawIsBelowTheStepsChance) {
  // The fall draw is r / 100 < chance: with 0.25, a draw of 24 falls and 25 stays.
  config.cohorts[0].segments[0].botLoseProbabilityPerStep = {0.25f, 0.25f, 0.25f};
  InCompetition();
  // Copied after match-making and before the progression, so the copy stands exactly where the
  // fall draws begin. Taken before InCompetition() it would replay the avatar draws instead.
  core::RandomGenerator replay{random};
  std::vector<int> draws;
  // One draw for each opponent in list order. The upper bound is exclusive, so the draws run from
  // 0 to 99.
  for (int i = 0; i < 4; ++i) draws.push_back(replay.Range(0, 100));
  // The second argument tells whether the player lost the level; false is a win, so the player
  // stays in the count.
  Quest().HandleProgression(CoreLevelContext::Main, false);
  ASSERT_EQ(Data().Bots().size(), 4u);
  int fallen = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(Data().Bots()[i].hasLost, draws[i] < 25) << "draw " << draws[i];
    if (Data().Bots()[i].hasLost) {
      // Fall levels count from 1: an opponent that drops at the first step gets 1, not 0.
      EXPECT_EQ(Data().Bots()[i].lostLevel, 1);
      ++fallen;
    }
  }
  // The 5 includes the player, who survived this step.
  EXPECT_EQ(Data().CurrentPlayersCount(), 5 - fallen);
}

TEST_F(LavaQuestManagerTest, ALostMainLevelMovesTheGroupOnDropsThePlayerAndThenNothingMoves) {
  // With a chance of 1.0 each draw from 0 to 99 is below it, so all four opponents fall at the
  // first step.
  config.cohorts[0].segments[0].botLoseProbabilityPerStep = {1.0f, 0.0f, 0.0f};
  Quest().HandleProgression(CoreLevelContext::Main, true);
  EXPECT_EQ(Data().Level(), 0) << "outside a match nothing moves";
  InCompetition();
  Quest().HandleProgression(CoreLevelContext::NL, false);
  EXPECT_EQ(Data().Level(), 0) << "a context the quest does not count";
  Quest().HandleProgression(CoreLevelContext::Main, true);
  EXPECT_EQ(Data().Level(), 1);
  EXPECT_TRUE(Data().HasLost());
  // The seen count keeps the number from before the step, so the change from 5 to 0 can still be
  // shown.
  EXPECT_EQ(Data().LastSeenPlayersCount(), 5);
  EXPECT_EQ(Data().CurrentPlayersCount(), 0) << "four fallen opponents and the player";
  EXPECT_TRUE(Quest().IsMatchOver());
  Quest().HandleProgression(CoreLevelContext::Main, false);
  EXPECT_EQ(Data().Level(), 1) << "a fallen player's results change nothing";
  // A match that is over keeps its state until the result is shown; this call turns it into the
  // lose state.
  Quest().ShowResult();
  EXPECT_EQ(Quest().GetGameState(), State::LoseMode);
}

TEST_F(LavaQuestManagerTest, LeavingALevelInAMatchWarnsOfTheLostPlaceOnly) {
  struct Case {
    const char* name;
    State state;
    bool shown;
  };
  for (const Case c : {Case{"in a match", State::InCompetition, true}, Case{"matching", State::MatchMake, false},
                       Case{"after a match", State::LoseMode, false}}) {
    // Written straight to the saved data, because ChangeState would also run what goes with a
    // state, such as creating opponents for MatchMake. The state decides just whether the line is
    // shown; its content is the same in all three cases.
    Data().SetLavaQuestState(c.state);
    const LiveEventWarningData line = Quest().GetWarningData(CoreLevelContext::Main, {});
    EXPECT_EQ(line.shouldShowInMultipleWarning, c.shown) << c.name;
    EXPECT_EQ(line.count, 1) << c.name;
    EXPECT_TRUE(line.hasCross) << c.name;
    EXPECT_EQ(line.multipleWarningType, LiveEventWarningType::Position) << c.name;
  }
}

TEST_F(LavaQuestManagerTest, OneDrawDecidesAnOpponentsAvatarAndItsGoldFrame) {
  // Replays the draws: a from 0 to 3 (the last of five avatars is never drawn), then b from 0 to 99.
  core::RandomGenerator replay{random};
  Quest().ChangeState(State::MatchMake);
  ASSERT_EQ(Data().Bots().size(), 4u);
  for (const auto& bot : Data().Bots()) {
    // Both numbers are drawn for each opponent, also when the avatar pick is not used. Skipping
    // one would put all later opponents out of step with the replay.
    const int a = replay.Range(0, 4);
    const int b = replay.Range(0, 100);
    ASSERT_LE(a, 3);
    // The limit is inclusive: a b of 40 keeps the drawn avatar, 41 falls back to avatar 10.
    EXPECT_EQ(bot.avatarId, b <= 40 ? 10 + a : 10) << "a " << a << ", b " << b;
    // This limit is exclusive: 9 gives the frame and 10 does not. As the same b decides both, an
    // opponent with a gold frame also has its drawn avatar.
    EXPECT_EQ(bot.hasGoldFrame, b < 10) << "b " << b;
  }
}

TEST_F(LavaQuestManagerTest, TheCoolDownCountsOnTheDeviceClockAndEndsWhenThePopupAsks) {
  InCompetition();
  // Three won levels complete the quest. The fall chances are 0, so all five players are left to
  // share the pool.
  for (int i = 0; i < 3; ++i) Quest().HandleProgression(CoreLevelContext::Main, false);
  ASSERT_TRUE(Quest().IsMatchOver());
  Quest().ShowResult();
  ASSERT_EQ(Quest().GetGameState(), State::WinMode);
  harness.Clock().AdvanceSeconds(5 * 60);  // collected later: the cool-down counts from the result
  // Read before the continue click, which clears the level and the opponents for the next match.
  const int prize = Quest().GetPrizeAmount();
  EXPECT_EQ(prize, 100) << "500 among the player and four opponents";
  Quest().ResultWinContinueClicked();
  EXPECT_EQ(Quest().GetGameState(), State::CoolDown);
  EXPECT_EQ(Data().Level(), 0);
  EXPECT_TRUE(Data().Bots().empty());
  // 5:00 before the click and 9:59 after it make 14:59 of the 15 minutes, hence the one second
  // left. Counted from the click, more than five minutes would remain.
  harness.Clock().AdvanceSeconds(9 * 60 + 59);
  EXPECT_EQ(Quest().GetCoolDownRemainingTime(), std::chrono::seconds(1));
  EXPECT_EQ(Quest().GetGameState(), State::CoolDown);
  harness.Clock().AdvanceSeconds(1);
  // Asking for the remaining time is also what ends the cool-down, so the state is checked after
  // it.
  EXPECT_EQ(Quest().GetCoolDownRemainingTime(), std::chrono::seconds(0));
  EXPECT_EQ(Quest().GetGameState(), State::OutOfCompetition);
}

TEST_F(LavaQuestManagerTest, AMatchMakingCutShortAndASavedStateOutOfRangeReadAsOutOfCompetition) {
  Quest().ChangeState(State::MatchMake);
  // A copy, not a reference, so that the comparison below would notice if Initialize changed the
  // list.
  const auto bots = Data().Bots();
  Quest().Initialize();
  EXPECT_EQ(Quest().GetGameState(), State::OutOfCompetition);
  EXPECT_EQ(Data().Bots(), bots) << "the aborted match's opponents stay until the next match-making";
  // 9 matches no state, as a damaged save might hold. Initialize has to replace it and log that it
  // did.
  Data().SetLavaQuestState(static_cast<State>(9));
  core::LogCapture log;
  // The capture above has to exist before this call to receive its message.
  Quest().Initialize();
  EXPECT_EQ(Quest().GetGameState(), State::OutOfCompetition);
  EXPECT_TRUE(log.Contains("out of range"));
}

TEST_F(LavaQuestManagerTest, UnlockingNeedsEnoughLevelsLeftOnlyBeforeAMatchAndThePriorityFollowsWhatIsNew) {
  struct Case {
    const char* name;
    int level;
    State state;
    bool unlocked;
  };
  // At level 198 fewer levels remain than the quest's three need, so it stays locked. A match
  // already under way is let through at the same level, so that the player can finish it.
  const Case cases[] = {{"below the cohort's level", 19, State::OutOfCompetition, false},
                        {"enough levels left", 20, State::OutOfCompetition, true},
                        {"too few levels left, no match", 198, State::OutOfCompetition, false},
                        {"too few levels left, in a match", 198, State::InCompetition, true}};
  for (const Case& c : cases) {
    SetLevel(c.level);
    Data().SetLavaQuestState(c.state);
    EXPECT_EQ(Quest().IsUnlocked(), c.unlocked) << c.name;
  }
  Data().SetLavaQuestState(State::InCompetition);
  Data().SetLevel(2);
  // Level and seen level are equal, so there is no step to show and the lower priority, 2,
  // applies. With a seen level of 1 there is one, and the priority rises to 9.
  Data().SetLastSeenLevel(2);
  EXPECT_EQ(Quest().GetPopupPriority(), 2) << "nothing new to show";
  Data().SetLastSeenLevel(1);
  EXPECT_EQ(Quest().GetPopupPriority(), 9);
}

TEST_F(LavaQuestManagerTest, MatchMakingNeedsTheServerAndAFailureShowsTheMessage) {
  // Match-making asks for the server's time first. With that refused, the state does not change
  // and the player gets a message.
  Faults().Refuse("rpc/servertime");
  Quest().StartMatchMake();
  harness.RunFor(1.0);
  EXPECT_EQ(Quest().GetGameState(), State::OutOfCompetition);
  EXPECT_EQ(screens.messages, std::vector<std::string>{"no internet"});
  Faults().ClearAll();
  // The same call works once the server answers: the failed attempt leaves nothing behind that
  // blocks another.
  Quest().StartMatchMake();
  harness.RunFor(1.0);
  EXPECT_EQ(Quest().GetGameState(), State::MatchMake);
  EXPECT_EQ(Data().Bots().size(), 4u);
}

}  // namespace
}  // namespace tilvane::live_events
