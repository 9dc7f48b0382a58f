// The new mission's rules: the ladder as the player has seen it, what a won level adds, moving the seen
// score and finishing, the schedule block with its title and set, and the configuration's checks.
#include <gtest/gtest.h>

#include "NewMissionRig.h"
#include "app/config/ConfigAssets.h"
#include "app/config/ConfigLoadError.h"
#include "platform/json/Json.h"
#include "support/Harness.h"

namespace tilvane::live_events {
namespace {

using app::CoreLevelContext;

// Collected pieces are keyed by plain integers, so the enum values are converted once here.
constexpr std::int32_t Red = static_cast<std::int32_t>(board::BeadColor::Red);
constexpr std::int32_t Blue = static_cast<std::int32_t>(board::BeadColor::Blue);
constexpr std::int32_t Bomb = static_cast<std::int32_t>(board::ExplosionType::Bomb);

// The rig holds the mission by reference, so `mission` has to be declared before `rig`: members
// are built in this order and destroyed in reverse. The targets 10, 25 and 50 make steps of 10, 15
// and 25 points.
class NewMissionManagerTest : public ::testing::Test {
 protected:
  tilvane::testing::Harness harness;
  NewMissionManager mission;
  testing::NewMissionRig rig{mission, {10, 25, 50}};
};

TEST_F(NewMissionManagerTest, TheSeenScorePicksTheStepItsProgressAndSize) {
  ASSERT_TRUE(rig.Start());
  struct Row {
    int lastSeen, step, visual, size, stepTotal;
  };
  // A target belongs to the next step: a seen score of 10 opens step 1 at 0 of 15. The last step
  // has no successor, so 50 stays in it as 25 of 25, and 70 reads as 45, beyond the step's size.
  for (const Row& row : {Row{0, 0, 0, 10, 10}, Row{9, 0, 9, 10, 10}, Row{10, 1, 0, 15, 25}, Row{49, 2, 24, 25, 50},
                         Row{50, 2, 25, 25, 50}, Row{70, 2, 45, 25, 50}}) {
    // The score of 80 is above each seen score in the table, so none of them is cut down to the
    // score.
    rig.SetScores(80, row.lastSeen);
    SCOPED_TRACE("LastSeenScore " + std::to_string(row.lastSeen));
    EXPECT_EQ(mission.GetCurrentSeenRewardStepIndex(), row.step);
    EXPECT_EQ(mission.GetLastSeenVisualScore(), row.visual);
    EXPECT_EQ(mission.GetCurrentSeenStepMaxScore(), row.size);
    EXPECT_EQ(mission.GetCurrentSeenStepMaxTotalScore(), row.stepTotal);
    // The rig's rewards are 10, 20 and 30 for the three steps, which ties the reward to the step's
    // index.
    EXPECT_EQ(mission.GetCurrentSeenStepReward().reward.Count, 10 * (row.step + 1));
  }
  EXPECT_TRUE(mission.GetFinalReward().isChest);
}

TEST_F(NewMissionManagerTest, MovingTheSeenScoreToTheLastTargetFinishesTheEvent) {
  ASSERT_TRUE(rig.Start());
  int stateChanges = 0;
  // Added after Start, so the activation itself is not counted and the expected 1 is the event's
  // end.
  mission.OnActivationStateChange.Add([&] { ++stateChanges; });
  rig.SetScores(60, 10);
  // The argument counts from the start of the current step. A seen score of 10 is in step 1, so 10
  // + 15 = 25 is stored, and that is where step 2 begins.
  mission.SetLastSeenScore(15);
  EXPECT_EQ(rig.Data().LastSeenScore(), 25) << "the value is inside step 1, which starts at 10";
  EXPECT_EQ(mission.GetCurrentSeenRewardStepIndex(), 2);
  EXPECT_FALSE(mission.CheckFinishEvent());
  EXPECT_TRUE(mission.IsEventActive());

  // Now measured from 25, the start of step 2: 25 + 25 = 50, the last target.
  mission.SetLastSeenScore(25);
  EXPECT_EQ(rig.Data().LastSeenScore(), 50);
  // Reaching the last target does not end the event by itself; this call finds it reached and ends
  // it. The earlier call, at 25, returned false and raised no state change.
  EXPECT_TRUE(mission.CheckFinishEvent());
  EXPECT_FALSE(mission.IsEventActive());
  EXPECT_EQ(stateChanges, 1) << "the HUD button hears that the event ended";
  mission.OnWinLevel(CoreLevelContext::Main, {{Red, 4}}, {});
  // The total stays at the 60 set above, although the last target is 50: the points beyond it are
  // kept.
  EXPECT_EQ(mission.GetTotalScore(), 60) << "a finished event counts no win";
}

TEST_F(NewMissionManagerTest, AWinAddsOnlyTheTargetsKindInTheEventsContexts) {
  ASSERT_TRUE(rig.Start());
  const CollectedPieces beads{{Red, 4}, {Blue, 3}};
  const CollectedPieces explosives{{Bomb, 2}};
  // Asking for the gain does not add it: after this question and one win the score is 4, not 8.
  // The 3 blue beads and the 2 bombs do not count for a red target.
  EXPECT_EQ(mission.ScoreToIncrease(CoreLevelContext::Main, beads, explosives), 4);
  mission.OnWinLevel(CoreLevelContext::Main, beads, explosives);
  EXPECT_EQ(rig.Data().Score(), 4);
  EXPECT_EQ(rig.Data().LastSeenScore(), 0) << "the map shows the gain later";
  EXPECT_TRUE(mission.HasProgression());

  EXPECT_EQ(mission.ScoreToIncrease(CoreLevelContext::NL, beads, explosives), 0);
  mission.OnWinLevel(CoreLevelContext::NL, beads, explosives);
  EXPECT_EQ(rig.Data().Score(), 4) << "NL is not one of the event's contexts";
  EXPECT_FALSE(mission.IsActiveInCoreGame(CoreLevelContext::NL, false));
  EXPECT_TRUE(mission.IsActiveInCoreGame(CoreLevelContext::Main, false));
}

TEST_F(NewMissionManagerTest, AnExplosionTargetCountsOnlyItsType) {
  // A reference into the rig's config, so the changes reach the mission. They are made before
  // Start.
  auto& set = rig.config.cohorts[0].missionsSets[0];
  set.mainTarget.targetType = app::NewMissionTargetType::CollectExplosion;
  set.mainTarget.explosionType = board::ExplosionType::Bomb;
  ASSERT_TRUE(rig.Start());
  // Beads are ignored for an explosion target, and so are the 5 pieces of the neighbouring type.
  // Of 4 + 2 + 5 pieces, 2 count.
  mission.OnWinLevel(CoreLevelContext::Main, {{Red, 4}}, {{Bomb, 2}, {Bomb + 1, 5}});
  EXPECT_EQ(mission.GetTotalScore(), 2);
}

TEST_F(NewMissionManagerTest, AnInactiveEventCountsNothing) {
  // The rig has not been started, so the event is not active and the win is dropped.
  mission.OnWinLevel(CoreLevelContext::Main, {{Red, 4}}, {});
  NewMissionManager bare;  // a level scope's stand-in, without services
  bare.OnWinLevel(CoreLevelContext::Main, {{Red, 4}}, {});
  EXPECT_EQ(bare.ScoreToIncrease(CoreLevelContext::Main, {{Red, 4}}, {}), 0);
  EXPECT_FALSE(bare.HasProgression());
  EXPECT_EQ(bare.GetCurrentSeenStepMaxTotalScore(), 0);
  // Neither mission wrote to the saved score.
  EXPECT_EQ(rig.prefs->NewMissionData->Score(), 0);
}

TEST_F(NewMissionManagerTest, TheBlockGivesTitleAndSetAndOneWithoutStartTimeKeepsThem) {
  ASSERT_TRUE(rig.Start());
  EXPECT_EQ(mission.Title(), "Red Hunt");
  EXPECT_EQ(rig.Data().MissionSetId(), "red");
  // Compares addresses: the mission hands out the set inside the config itself, not a copy.
  EXPECT_EQ(&mission.GetMissionSet(), &rig.config.cohorts[0].missionsSets[0]);

  auto block = rig.Block(2);
  // A start time of 0 makes the mission ignore the whole block, including its run number: 2 is
  // offered and 1 is kept.
  block.startTime = 0;
  block.title = "Other";
  block.missionSetId = "blue";
  mission.SaveLiveEventData(block);
  EXPECT_EQ(mission.Title(), "Red Hunt");
  EXPECT_EQ(rig.Data().MissionSetId(), "red");
  EXPECT_EQ(rig.Data().LiveEventServerData().number, 1);

  // A block with the number of the current run still updates title and set, without a new
  // activation.
  block = rig.Block(1);
  block.missionSetId = "gone";
  block.localizedTitle.entries = {{"Chasse rouge", 99}, {"Roter Fang", 98}};
  mission.SaveLiveEventData(block);
  EXPECT_EQ(mission.Title(), "Chasse rouge") << "no entry for the locale: the first entry";
  EXPECT_EQ(&mission.GetMissionSet(), &rig.config.cohorts[0].defaultSet) << "an unknown set plays the default";
}

// The popup needs an active event and a score of 0, so it is refused before Start and again after
// the first point.
TEST_F(NewMissionManagerTest, TheActivationPopupWaitsForARunWithoutPointsAndEachRunStartsAgain) {
  EXPECT_FALSE(mission.CanShowActivationPopup());
  ASSERT_TRUE(rig.Start(1));
  EXPECT_TRUE(mission.CanShowActivationPopup());
  mission.OnWinLevel(CoreLevelContext::Main, {{Red, 1}}, {});
  EXPECT_FALSE(mission.CanShowActivationPopup());
  // Makes the seen score 1 as well, so that the zero expected after the next activation proves a
  // reset.
  rig.Data().SetLastSeenScore(1);

  mission.FinishEvent();
  // Sent through the receiver, not to the mission directly, so this also covers the mission's
  // subscription to it.
  rig.receivers->newMission.SaveLiveEventData(rig.Block(2));
  ASSERT_TRUE(mission.CheckEventActivation());
  EXPECT_EQ(rig.Data().Score(), 0);
  EXPECT_EQ(rig.Data().LastSeenScore(), 0);
  EXPECT_TRUE(mission.CanShowActivationPopup());
}

TEST_F(NewMissionManagerTest, TheEventOpensAtItsUnlockLevel) {
  rig.config.cohorts[0].unlockLevel = 30;
  rig.prefs->CoreGameData->SetCurrentLevel(29);
  rig.container.Inject(mission);
  // The subscription is dropped between injecting and initializing, and the block below still
  // arrives through the receiver.
  mission.StopListeningToReceiver();
  mission.Initialize();
  rig.receivers->newMission.SaveLiveEventData(rig.Block(1));
  EXPECT_FALSE(mission.CheckEventActivation());
  // Only the level changes between the two checks. The block is not sent again, so a refused
  // activation has to keep the schedule.
  rig.prefs->CoreGameData->SetCurrentLevel(30);
  EXPECT_TRUE(mission.CheckEventActivation());
}

TEST_F(NewMissionManagerTest, SavedScoresOutOfRangeReadSafely) {
  ASSERT_TRUE(rig.Start());
  // The seen score can't be ahead of the score: 40 reads as 7. Seen and score are then equal, so
  // there is no progression to show.
  rig.SetScores(7, 40);
  EXPECT_EQ(mission.GetLastSeenScore(), 7) << "a seen score above the score reads as the score";
  EXPECT_FALSE(mission.HasProgression());
  // Negative values read as 0, which keeps the step index at the first step.
  rig.SetScores(-3, -5);
  EXPECT_EQ(mission.GetTotalScore(), 0);
  EXPECT_EQ(mission.GetCurrentSeenRewardStepIndex(), 0);
}

TEST_F(NewMissionManagerTest, TheProgressBarListenerRunsOnceAndANewOneReplacesTheOld) {
  int first = 0, second = 0;
  mission.OnProgressBarAnimationStart([&] { ++first; });
  // There is room for one listener, so this one pushes out the first, which then does not run at
  // all.
  mission.OnProgressBarAnimationStart([&] { ++second; });
  mission.OnProgressBarAnimationDone();
  // The listener is removed as it runs, so a second end of the animation finds nothing to call.
  mission.OnProgressBarAnimationDone();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(mission.HasPendingProgressBarListener());
}

TEST(NewMissionConfigTest, BadRecordsNameTheirField) {
  // Wraps the given sets in a cohort row that is otherwise valid, with a default set and the
  // default flag, so the error can come just from the sets.
  const auto rowWith = [](const std::string& sets) {
    return R"({"cohorts":[{"cohort":"Default","useInDefaultCohort":true,"defaultSet":{"id":"d","rewardSteps":[{"targetScore":5}]},"missionsSets":)" +
           sets + "}]}";
  };
  struct Case {
    const char* what;
    std::string text;
    const char* field;
  };
  // The targets have to rise strictly: 10 followed by 10 is refused, and the error names the
  // second step, index 1, not the set as a whole.
  const Case cases[] = {
      {"no default row", R"({"cohorts":[{"cohort":"B","defaultSet":{"rewardSteps":[{"targetScore":5}]}}]})", "cohorts"},
      {"a set without steps", rowWith(R"([{"id":"a","rewardSteps":[]}])"), "cohorts[0].missionsSets[0].rewardSteps"},
      {"targets not rising", rowWith(R"([{"id":"a","rewardSteps":[{"targetScore":10},{"targetScore":10}]}])"),
       "cohorts[0].missionsSets[0].rewardSteps[1].targetScore"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      app::ConfigAssets::Parse<app::NewMissionConfig>(c.text, "config/app/NewMissionConfig.json");
      // Reached when Parse accepted a bad record. It marks the test as failed without leaving it,
      // so the remaining cases still run.
      ADD_FAILURE() << "no error";
    } catch (const app::ConfigLoadError& error) {
      const std::string message = error.what();
      // The message has to name both the file and the full path of the field, so that a wrong
      // entry can be found in a long config.
      EXPECT_NE(message.find("NewMissionConfig.json"), std::string::npos) << message;
      EXPECT_NE(message.find(c.field), std::string::npos) << message;
    }
  }
  // The config that ships with the app has to pass the same checks.
  EXPECT_NO_THROW(app::ConfigAssets::Load<app::NewMissionConfig>());
}

}  // namespace
}  // namespace tilvane::live_events
