// The season pass on its lifecycle: the schedule through its receiver, the level thresholds, how a won level
// scores, the step arithmetic, the cohort's lists, the player's pack and the closing discount window, with
// time from a manual clock.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "app/config/ConfigAssets.h"
#include "app/config/ConfigInstallers.h"
#include "app/config/ConfigLoadError.h"
#include "live_events/NewSquidGameMissionsManager.h"
#include "live_events/PlayerPrefsFixture.h"
#include "live_events/MissionLeagueKey.h"
#include "live_events/SquidGameMissionsManager.h"
#include "storage/NewSquidGameData.h"
#include "storage/SquidGameData.h"
#include "live_events/season_pass/PassRig.h"
#include "platform/core/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Resources.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "storage/DDAData.h"
#include "storage/IPlayerCohort.h"
#include "storage/SeasonPassData.h"

namespace tilvane::live_events {
namespace {

using app::CoreLevelContext;
using app::LevelDifficulty;
using app::StepProgressionType;
using namespace std::chrono_literals;

// Counts the reschedules of the notifications and picks the pack a test names among the shop's candidates.
class CountingPass final : public SeasonPassManager {
 public:
  // Tests compare this with a value taken just before the step under test rather than with zero,
  // because starting an event can reschedule as well.
  int reschedules = 0;
  int pickCandidate = 0;
  // Mutable because ChooseSegmentPack is const. It is cleared on entry, so it holds the offer of
  // the latest choice alone, not a history.
  mutable std::vector<std::string> candidates;

 protected:
  void ScheduleNotificationsNow() override { ++reschedules; }
  const app::SeasonPassPack* ChooseSegmentPack(const std::vector<app::SeasonPassPack>& offered) const override {
    candidates.clear();
    for (const auto& pack : offered) candidates.push_back(pack.packageId);
    // The pointer goes into the caller's own vector, so it is good only as long as that vector
    // lives. The index counts within the offered packs, not within the configuration's packs, and
    // at() throws std::out_of_range when a test names a candidate that was not offered.
    return &offered.at(static_cast<std::size_t>(pickCandidate));
  }
};

// The string is read at the time of the call, so a test can set it after the fixture's constructor
// has already bound the object.
struct FixedCohort final : storage::IPlayerCohort {
  std::string GetCohort() override { return cohort; }
  std::string cohort;
};

class SeasonPassTest : public testing::PlayerPrefsFixture {
 protected:
  // The bindings must be in place before the pass is injected, which happens later, in rig.Start
  // or in the test itself. The listeners are attached before any activation, so stateChanges also
  // counts the start of an event.
  SeasonPassTest() {
    rig.container.Bind<SquidGameMissionsManager>().FromInstance(squid);
    rig.container.Bind<NewSquidGameMissionsManager>().FromInstance(newSquid);
    rig.container.Bind<storage::IPlayerCohort>().FromInstance(cohort);
    changes = pass.OnActivationStateChange.Add([this] { ++stateChanges; });
    discountChanges = pass.OnDiscountStateChange.Add([this] { ++discountEvents; });
  }
  // The two lambdas write to counters that are declared after the pass and therefore destroyed
  // before it. Removing them here keeps an event raised during teardown from reaching a dead
  // counter.
  ~SeasonPassTest() override {
    pass.OnActivationStateChange.Remove(changes);
    pass.OnDiscountStateChange.Remove(discountChanges);
  }

  storage::SeasonPassData& Data() { return *prefs->SeasonPassData; }
  // The level is set first because rig.Start replaces it only when it does not exceed the unlock
  // level: with the plain track's unlock level of 0, level 5 stays 5. The ASSERT leaves this
  // helper only, so a failed start does not stop the calling test.
  void StartAt(int level, int number = 1) {
    prefs->CoreGameData->SetCurrentLevel(level);
    ASSERT_TRUE(rig.Start(number));
  }
  void Win(LevelDifficulty difficulty = LevelDifficulty::Normal, int items = 0,
           CoreLevelContext context = CoreLevelContext::Main) {
    pass.ProgressionTypeHandler(context, difficulty, items);
  }
  // Replaces the lists with a single one. It may be called before or after the start: the scoring
  // test changes the track between wins of one running event, and the pass scores by the new one
  // at once.
  void SetTrack(StepProgressionType type, std::vector<int> steps) {
    rig.config.listOfStepLists = {{type, std::move(steps)}};
  }

  // The clock and its scope come before the pass and the rig, so rig.Block computes its times from
  // the manual clock, and both outlive everything that reads the time.
  core::ManualClock clock;
  core::ScopedClock scoped{clock};
  SquidGameMissionsManager squid;
  NewSquidGameMissionsManager newSquid;
  FixedCohort cohort;
  CountingPass pass;
  // Must stay below the pass: members are destroyed in reverse order, and the rig's destructor
  // still calls the pass to stop its listening. It is given the fixture's data store, so Data()
  // and the pass see the same state.
  testing::PassRig<CountingPass> rig{pass, {CoreLevelContext::Main}, prefs.get()};
  int stateChanges = 0;
  int discountEvents = 0;
  core::Event<>::Id changes = 0;
  core::Event<>::Id discountChanges = 0;
};

TEST_F(SeasonPassTest, StepArithmeticFollowsTheChosenTrack) {
  SetTrack(StepProgressionType::LevelCompletion, {4, 6, 10});
  StartAt(5);
  // The sum includes the step asked for: 4, then 4 + 6 = 10, then 4 + 6 + 10 = 20. An index before
  // the first step gives 0, and one past the last step gives the whole track, so step 5 still
  // answers 20.
  struct Aggregate {
    int step, points;
  };
  for (const Aggregate c : {Aggregate{-1, 0}, {0, 4}, {1, 10}, {2, 20}, {5, 20}})
    EXPECT_EQ(pass.GetAggregatedCollectedItemsInStep(c.step), c.points) << "A(" << c.step << ")";
  // A step is filled by the total less the points of the steps before it, held between 0 and the
  // step's own size. With 7 points, step 1 has 7 - 4 = 3; with 12 it would have 8 but holds only
  // 6; with 25, step 2 would have 15 but holds only 10. Step 3 does not exist and answers 0.
  struct Filled {
    int items, step, filled;
  };
  // The last case: a total short of the step's start fills none of it.
  for (const Filled c : {Filled{3, 0, 3}, {7, 1, 3}, {12, 1, 6}, {12, 3, 0}, {25, 2, 10}, {3, 1, 0}})
    EXPECT_EQ(pass.GetCollectedItemsInStep(c.items, c.step), c.filled) << c.items << " points in step " << c.step;
  Data().SetSeasonPassStep(1);
  EXPECT_EQ(pass.GetAggregatedCollectedItemsInCurrentStep(), 10);
}

TEST_F(SeasonPassTest, PreActivatesFromItsLevelAndActivatesOnlyAboveTheUnlockLevelInsideStrictWindows) {
  // The two limits are compared differently: the pre-start level itself is enough, so 8 passes,
  // while the unlock level has to be exceeded, so 10 fails and 11 passes.
  rig.config.seasonPassUnlockPreStartLevelNumber = 8;
  rig.config.seasonPassUnlockLevelNumber = 10;
  // Wired by hand instead of through rig.Start, which would lift the level above the unlock level
  // and hand over a block that has already started, skipping the phase tested here.
  rig.container.Inject(pass);
  pass.Initialize();
  const std::int64_t now = clock.UnixSeconds();
  auto block = rig.Block(7);
  block.preStartTime = now - 3600;
  block.startTime = now + 3600;
  prefs->CoreGameData->SetCurrentLevel(7);
  rig.Receiver().SaveLiveEventData(block);
  EXPECT_FALSE(pass.CheckEventActivation());
  EXPECT_FALSE(pass.IsEventPreActive()) << "level 7 is below the pre-start level";

  prefs->CoreGameData->SetCurrentLevel(8);
  EXPECT_FALSE(pass.CheckEventActivation()) << "pre-activation answers false";
  EXPECT_TRUE(pass.IsEventPreActive());

  prefs->CoreGameData->SetCurrentLevel(10);
  // Moves the time to one hour past startTime. The schedule alone would now allow activation, so
  // the level is what keeps the event in its pre-active phase.
  clock.Advance(2h);
  pass.Tick();
  EXPECT_TRUE(pass.IsEventPreActive()) << "level 10 is not above the unlock level";
  EXPECT_FALSE(pass.IsEventActive());

  prefs->CoreGameData->SetCurrentLevel(11);
  pass.Tick();
  ASSERT_TRUE(pass.IsEventActive());
  // The player's run is timed from the moment of activation, not from the block's startTime, which
  // is already an hour old here. A player who qualifies late therefore still gets a run counted
  // from that point.
  EXPECT_EQ(pass.ClientStartTime(), clock.UtcNow());
  EXPECT_EQ(Data().LiveEventClientData().lastEventNumber, 7) << "saved";

  // Now equal to either bound opens neither window.
  CountingPass other;
  // The second manager works on the same data store, where event 7 is recorded as active.
  testing::PassRig<CountingPass> otherRig{other, {CoreLevelContext::Main}, prefs.get()};
  otherRig.container.Inject(other);
  auto edge = rig.Block(8);
  edge.preStartTime = clock.UnixSeconds();
  edge.startTime = clock.UnixSeconds() + 3600;
  prefs->CoreGameData->SetCurrentLevel(20);
  other.SaveLiveEventData(edge);
  // Resets the client data after the block is saved, so that nothing carried over from event 7 can
  // decide the answers below and only the time bounds count.
  other.liveEventClientData = {};
  EXPECT_FALSE(other.CanPreActive()) << "now equals preStartTime";
  // Now equals startTime exactly. The pre-active window has closed and the active one has not
  // opened, so for this one second neither answer is true.
  clock.Advance(1h);
  EXPECT_FALSE(other.CanPreActive());
  EXPECT_FALSE(other.CanActive()) << "now equals startTime";
}

TEST_F(SeasonPassTest, ABlockWithoutTimesChangesNothingAndAnEventNumberRunsOnce) {
  auto block = rig.Block(3);
  block.cohortIndices = {{"A", true, 0, 0}};
  block.discountHourFromEndToShow = 12;
  StartAt(5, 3);
  // The event was started from the rig's plain block. Sending number 3 again, now with cohort
  // lists and a discount hour, updates the stored server data of the running event, which gives
  // the checks below something to lose.
  rig.Receiver().SaveLiveEventData(block);
  const auto stored = Data().LiveEventServerData();

  auto none = rig.Block(9);
  // An end time of -1 makes the pass drop the block as a whole. The discount hour and the cohort
  // lists are changed too, so a block that was only partly ignored would show up as 99 or as an
  // empty list.
  none.endTime = -1;
  none.discountHourFromEndToShow = 99;
  none.cohortIndices.clear();
  pass.SaveLiveEventData(none);
  EXPECT_EQ(Data().LiveEventServerData().number, stored.number);
  EXPECT_EQ(Data().LiveEventServerData().endTime, stored.endTime);
  EXPECT_EQ(Data().DiscountHourFromEndToShow(), 12);
  EXPECT_EQ(Data().CohortIndices().size(), 1u);

  pass.FinishEvent();
  pass.SaveLiveEventData(rig.Block(3));
  EXPECT_FALSE(pass.CheckEventActivation()) << "number 3 equals the client's lastEventNumber";

  // The server's 48 hours do not fit before a deadline 30.5 hours ahead: the whole hours left are used.
  auto shortRun = rig.Block(4);
  // Only the deadline shortens the run: 30.5 hours are cut to 30. The block's endTime is just 24
  // hours ahead, yet the client's duration still exceeds it, so endTime does not limit a run once
  // it has started.
  shortRun.duration = 48;
  shortRun.deadline = clock.UnixSeconds() + 30 * 3600 + 1800;
  pass.SaveLiveEventData(shortRun);
  ASSERT_TRUE(pass.CheckEventActivation());
  EXPECT_EQ(pass.liveEventClientData.duration, 30);
}

TEST_F(SeasonPassTest, AWonLevelScoresByTheTracksProgression) {
  // The position in these lists is the number of losses in the current level: a normal level won
  // after one loss scores 3, a hard one after two losses scores 4.
  rig.config.normalLevelReward = {5, 3, 1};
  rig.config.hardLevelReward = {8, 6, 4};
  struct Case {
    const char* name;
    StepProgressionType type;
    LevelDifficulty difficulty;
    int loses;
    CoreLevelContext context;
    int items;
    int points;
  };
  const Case cases[] = {
      {"completion, hard", StepProgressionType::LevelCompletion, LevelDifficulty::Hard, 0, CoreLevelContext::Main, 0, 20},
      {"completion, unknown difficulty", StepProgressionType::LevelCompletion, static_cast<LevelDifficulty>(5), 0,
       CoreLevelContext::Main, 0, 0},
      {"tries, second try", StepProgressionType::NumberOfTry, LevelDifficulty::Normal, 1, CoreLevelContext::Main, 0, 3},
      {"tries, third try", StepProgressionType::NumberOfTry, LevelDifficulty::Hard, 2, CoreLevelContext::Main, 0, 4},
      {"tries, first try", StepProgressionType::NumberOfTry, LevelDifficulty::Normal, 0, CoreLevelContext::Main, 0, 5},
      {"items", StepProgressionType::CollectiveItems, LevelDifficulty::Normal, 0, CoreLevelContext::Main, 7, 7},
      {"items outside the contexts", StepProgressionType::CollectiveItems, LevelDifficulty::Normal, 0,
       CoreLevelContext::CatEvent, 7, 0},
      {"completion outside the contexts", StepProgressionType::LevelCompletion, LevelDifficulty::Normal, 0,
       CoreLevelContext::NL, 0, 0},
  };
  StartAt(5);
  for (const Case& c : cases) {
    SetTrack(c.type, {100, 100});
    // Clears the previous row's points, so each expected value stands for one win and no row
    // depends on the order of the table.
    Data().SetSeasonPassCollectedItems(0);
    // ProgressionTypeHandler is not told the number of tries. It takes the count from the
    // difficulty data of the level's own context, so the losses have to be stored there before the
    // win.
    prefs->DDAData->GetDDaContextData(c.context).loseCountInCurrentLevel = c.loses;
    Win(c.difficulty, c.items, c.context);
    EXPECT_EQ(Data().SeasonPassCollectedItems(), c.points) << c.name;
  }

  // Yields an empty text when nothing is thrown, in which find returns npos and the expectations
  // below fail. An unknown difficulty is an error only where tries are scored; the table above
  // shows a completion track giving it 0 points.
  auto message = [&](StepProgressionType type, LevelDifficulty difficulty) -> std::string {
    SetTrack(type, {100});
    try {
      Win(difficulty);
    } catch (const std::out_of_range& e) {
      return e.what();
    }
    return "";
  };
  EXPECT_NE(message(StepProgressionType::NumberOfTry, static_cast<LevelDifficulty>(5)).find("difficulty"),
            std::string::npos);
  EXPECT_NE(message(static_cast<StepProgressionType>(7), LevelDifficulty::Normal).find("StepProgressionType"),
            std::string::npos);
}

TEST_F(SeasonPassTest, PointsStopOnceTheMaximumIsReachedAndAreShownAsTheLastWin) {
  // The maximum is a gate tested before adding, not a clamp on the sum. At 48 the gate is open and
  // 48 + 9 = 57 is stored; at 57 it is shut, so the next win changes neither the total nor the
  // number shown. The single step of 100 stays unfinished throughout.
  rig.config.seasonPassMaximumCollectiveItems = 50;
  SetTrack(StepProgressionType::CollectiveItems, {100});
  StartAt(5);
  Data().SetSeasonPassCollectedItems(48);
  Win(LevelDifficulty::Normal, 9);
  EXPECT_EQ(Data().SeasonPassCollectedItems(), 57) << "the win that reaches the maximum is added whole";
  EXPECT_EQ(Data().CollectiveItemNumberToShow(), 9);
  Win(LevelDifficulty::Normal, 4);
  EXPECT_EQ(Data().SeasonPassCollectedItems(), 57);
  EXPECT_EQ(Data().CollectiveItemNumberToShow(), 9);
}

TEST_F(SeasonPassTest, PassingStepsReportsEachToTheMissionLeaguesAndTheLastOneEndsTheScoring) {
  // Both leagues run one SeasonPassStep mission (the second's event-long, so it counts without a contest day).
  app::SquidGameMission steps;
  steps.type = app::SquidGameMissionType::SeasonPassStep;
  steps.targetAmount = 10;
  steps.isStaticInfiniteMission = true;
  steps.missionId = 1;
  app::SquidGameConfig first;
  first.missions = {steps};
  app::NewSquidGameConfig second;
  second.missions = {steps};
  squid.SetPlayerPrefs(prefs.get(), &first);
  newSquid.SetPlayerPrefs(prefs.get(), &second);
  prefs->SquidGameData->LiveEventClientData().isActive = true;
  // The league state refers to the mission as 0, its position in the missions list, although its
  // missionId is 1. Both leagues are marked active as well, so that a step reported by the pass
  // finds a mission to count in.
  prefs->SquidGameData->SetMissions({0});
  prefs->SquidGameData->SetMissionsState({NewMissionState(steps, false)});
  prefs->NewSquidGameData->LiveEventClientData().isActive = true;
  prefs->NewSquidGameData->SetStaticInfiniteMissions({0});
  prefs->NewSquidGameData->SetStaticInfiniteMissionStates({NewMissionState(steps, true)});
  // References into the stored states, so the counts can be read after each step without fetching
  // them again. They are taken after the setters, which replace the contents.
  auto& firstSteps = prefs->SquidGameData->MissionsState()[0].value;
  auto& secondSteps = prefs->NewSquidGameData->StaticInfiniteMissionStates()[0].value;
  StartAt(5);
  const int reschedulesBefore = pass.reschedules;
  // Step 1 is the middle of the plain track's three, so the first call below moves to index 2, the
  // last one, and the second call has nowhere left to go.
  Data().SetSeasonPassStep(1);
  pass.GoToNextStep();
  EXPECT_EQ(Data().SeasonPassStep(), 2);
  EXPECT_EQ(firstSteps, 1);
  EXPECT_EQ(secondSteps, 1);
  EXPECT_EQ(pass.reschedules, reschedulesBefore + 1);

  pass.GoToNextStep();
  EXPECT_EQ(Data().SeasonPassStep(), 2) << "the last step stays";
  EXPECT_TRUE(Data().IsAllSeasonPassItemsCollected());
  EXPECT_EQ(firstSteps, 1);
  // Once all steps are collected, the pass no longer counts as active in its own context, even
  // though its time has not run out. That is what makes the win below score nothing.
  EXPECT_FALSE(pass.IsEventActiveInContext(CoreLevelContext::Main));
  const int points = Data().SeasonPassCollectedItems();
  Win();
  EXPECT_EQ(Data().SeasonPassCollectedItems(), points);
}

TEST_F(SeasonPassTest, TheClaimableCountCountsUnlockedCardsOfTheOwnedTracksLessTheCompletedOnes) {
  StartAt(5);
  int told = 0;
  const auto id = pass.OnCollectableRewardsNumberChanged.Add([&] { ++told; });
  // Both expected counts fit four unlocked cards on each track, that is a HUD step of 3 counted
  // from zero, and not the pass step of 2. With two normal cards claimed, 4 - 2 = 2 remain; buying
  // the ticket adds the golden track's 4 - 1 = 3, making 5.
  Data().SetSeasonPassStepHud(3);
  Data().SetSeasonPassStep(2);
  Data().SetSeasonPassTotalClaimedNormalRewards({0, 1});
  pass.CheckUncollectedRewardsNumber();
  EXPECT_EQ(Data().GetNumberOfClaimableRewards(), 2);
  Data().SetIsSeasonPassGoldenTicketPurchased(true);
  Data().SetSeasonPassTotalClaimedGoldenRewards({0});
  pass.CheckUncollectedRewardsNumber();
  EXPECT_EQ(Data().GetNumberOfClaimableRewards(), 5);
  // Each check tells its listeners, once per call here. The listener is then removed because it
  // refers to a local variable.
  EXPECT_EQ(told, 2);
  pass.OnCollectableRewardsNumberChanged.Remove(id);
}

TEST_F(SeasonPassTest, TheLeaveWarningHoldsWhenTheLevelsPointsCompleteTheStep) {
  SetTrack(StepProgressionType::CollectiveItems, {10, 10});
  StartAt(5);
  // The answer builds on the last submitted total, not on the collected one, which is still 0
  // here: 6 + 3 = 9 leaves the step of 10 open and 6 + 4 = 10 completes it.
  Data().SetSeasonPassLastSubmittedCollectedItems(6);
  EXPECT_FALSE(pass.DoesCompleteStepWithCollectedItems(LevelDifficulty::Normal, CoreLevelContext::Main, 3));
  EXPECT_TRUE(pass.DoesCompleteStepWithCollectedItems(LevelDifficulty::Normal, CoreLevelContext::Main, 4));
  EXPECT_FALSE(pass.DoesCompleteStepWithCollectedItems(LevelDifficulty::Normal, CoreLevelContext::Main, 0));
  // The submitted total is still 6, so 4 more points would complete the step as before. Only the
  // collected total having reached the maximum turns the answer to false.
  Data().SetSeasonPassCollectedItems(rig.config.seasonPassMaximumCollectiveItems);
  EXPECT_FALSE(pass.DoesCompleteStepWithCollectedItems(LevelDifficulty::Normal, CoreLevelContext::Main, 4))
      << "at the maximum nothing more is scored";
}

TEST_F(SeasonPassTest, TheCohortPicksTheListsAndAServerIndexBeyondThemFallsBackToTheFirst) {
  rig.config.listOfStepLists = {{StepProgressionType::LevelCompletion, {10}},
                                {StepProgressionType::CollectiveItems, {20, 20}}};
  // Copies of the first reward list bring their number to three, so that reward index 2 is valid
  // while there are just two step lists. The two indices are checked against different lengths.
  rig.config.listOfRewardLists.resize(3, rig.config.listOfRewardLists[0]);
  cohort.cohort = "B";
  auto block = rig.Block(1);
  // The entry for cohort B leads to 1 and 2. The other entry carries 0 and 0, so falling through
  // to it would show in the expectations.
  block.cohortIndices = {{"B", false, 1, 2}, {"", true, 0, 0}};
  rig.container.Inject(pass);
  pass.Initialize();
  prefs->CoreGameData->SetCurrentLevel(5);
  rig.Receiver().SaveLiveEventData(block);
  ASSERT_TRUE(pass.CheckEventActivation());
  EXPECT_EQ(pass.CurrentConfigIndices().stepListIndex, 1);
  EXPECT_EQ(pass.CurrentConfigIndices().rewardListIndex, 2);
  EXPECT_EQ(pass.GetStepCount(), 2);

  // A manager that has never run an event, on the same store. Its rig binds no IPlayerCohort, so
  // with the cohort lists cleared it must find the first lists without asking for a cohort.
  CountingPass fresh;
  testing::PassRig<CountingPass> freshRig{fresh, {CoreLevelContext::Main}, prefs.get()};
  freshRig.container.Inject(fresh);
  Data().SetCohortIndices({});
  EXPECT_EQ(fresh.CurrentConfigIndices().stepListIndex, 0) << "no cohort lists: the first lists";
  EXPECT_EQ(fresh.CurrentConfigIndices().rewardListIndex, 0);

  core::LogCapture log;
  block.number = 2;
  // Both indices are too high, as there are two step lists and three reward lists. Each falls back
  // to 0 by itself and leaves a log line naming its own field, which is why the capture is set up
  // before the block arrives.
  block.cohortIndices = {{"B", false, 4, 9}};
  // Event 1 is still running; it has to be finished before the block with number 2 can be
  // activated.
  pass.FinishEvent();
  rig.Receiver().SaveLiveEventData(block);
  ASSERT_TRUE(pass.CheckEventActivation());
  EXPECT_EQ(pass.CurrentConfigIndices().stepListIndex, 0);
  EXPECT_EQ(pass.CurrentConfigIndices().rewardListIndex, 0);
  EXPECT_TRUE(log.Contains("stepListIndex"));
  EXPECT_TRUE(log.Contains("rewardListIndex"));
}

TEST_F(SeasonPassTest, ThePackIsChosenAmongThePacksOfThePlayersLevelBand) {
  rig.config.packs.resize(2);
  // Wipes the plain track's "ticket" pack, whose band of 1 to 1000 would otherwise hold every
  // level used here.
  rig.config.packs[0] = {};
  rig.config.packs[0].packageId = "low";
  rig.config.packs[0].minLevel = 1;
  rig.config.packs[0].maxLevel = 20;
  rig.config.packs[1].packageId = "high";
  rig.config.packs[1].minLevel = 21;
  rig.config.packs[1].maxLevel = 40;
  StartAt(30);
  // Only "high" is offered at level 30, so the chooser returns its candidate 0. The pass has to
  // translate that back into a position in the full list, which is 1.
  EXPECT_EQ(pass.GetUserPackIndex(), 1) << "the band's pack, index 1 of the packs";
  EXPECT_EQ(pass.candidates, std::vector<std::string>{"high"});
  EXPECT_EQ(pass.GetCurrentPackIndex(), 1);

  // When no band holds the level, the chooser is offered all the packs instead of none, so
  // candidate 1 is now "high".
  prefs->CoreGameData->SetCurrentLevel(50);
  pass.pickCandidate = 1;
  EXPECT_EQ(pass.GetUserPackIndex(), 1);
  EXPECT_EQ(pass.candidates, (std::vector<std::string>{"low", "high"})) << "no band holds level 50";

  // A purchase pins the pack: the stored number 0 wins, although the chooser would still pick
  // index 1 for this level.
  Data().SetSeasPassPackNumber(0);
  Data().SetIsSeasonPassGoldenTicketPurchased(true);
  EXPECT_EQ(pass.GetCurrentPackIndex(), 0) << "the bought pack";
}

// The times below follow from Begin's block: a run of 72 hours with the discount shown from 10
// hours before the end opens at 62 hours, and its 4 hours close it at 66. The player must also
// have reached step 2.
class SeasonPassDiscountTest : public SeasonPassTest {
 protected:
  void Begin(int step) {
    auto block = rig.Block(1);
    block.duration = 72;
    // The deadline lies ten days ahead, so the 72 hours fit before it and are not shortened; the
    // window's hours would shift otherwise.
    block.endTime = block.deadline = clock.UnixSeconds() + 10 * 86400;
    block.discountHourFromEndToShow = 10;
    block.discountHourDuration = 4;
    block.discountMinStepToShow = 2;
    rig.container.Inject(pass);
    pass.Initialize();
    prefs->CoreGameData->SetCurrentLevel(5);
    rig.Receiver().SaveLiveEventData(block);
    ASSERT_TRUE(pass.CheckEventActivation());
    // Taken after activation, because the run is counted from that moment and not from the block's
    // startTime a minute earlier.
    start = clock.UtcNow();
    Data().SetSeasonPassStep(step);
  }
  // Sets an absolute offset from the start rather than advancing, so a test's moments do not add
  // up. The single Tick is what lets the pass notice the new time.
  void At(std::chrono::seconds sinceStart) {
    clock.Set(start + sinceStart);
    pass.Tick();
  }
  core::TimePoint start{};
};

TEST_F(SeasonPassDiscountTest, TheWindowOpensQuietlyNearTheEndAndClosesOnceWithAnEvent) {
  Begin(2);
  At(61h + 59min);
  EXPECT_FALSE(Data().DiscountFlag());
  At(62h);
  EXPECT_TRUE(Data().DiscountFlag());
  EXPECT_EQ(pass.DiscountRemainingTime.Value(), 4h);
  EXPECT_EQ(discountEvents, 0) << "opening raises nothing";
  At(65h);
  EXPECT_EQ(pass.DiscountRemainingTime.Value(), 1h);
  At(66h);
  EXPECT_FALSE(Data().DiscountFlag());
  EXPECT_EQ(discountEvents, 1);
  // The routine ends itself when the window closes, so the later tick finds nothing running and
  // raises no second event.
  EXPECT_FALSE(pass.IsDiscountRoutineRunning());
  At(67h);
  EXPECT_EQ(discountEvents, 1);
}

TEST_F(SeasonPassDiscountTest, BelowTheMinimumStepTheWindowNeverOpens) {
  Begin(1);
  // All three moments lie inside the 62 to 66 hour window, so the step of 1, one short of the
  // minimum, is the only thing keeping it shut.
  for (auto moment : {62h, 63h, 65h}) {
    At(moment);
    EXPECT_FALSE(Data().DiscountFlag());
  }
}

TEST_F(SeasonPassDiscountTest, BuyingTheTicketClosesTheOpenWindowWithOneEvent) {
  Begin(2);
  At(63h);
  ASSERT_TRUE(Data().DiscountFlag());
  Data().SetIsSeasonPassGoldenTicketPurchased(true);
  // The purchase by itself does not close the window; the next tick does. The second tick would
  // expose a routine that keeps raising the event.
  At(63h + 1s);
  At(63h + 2s);
  EXPECT_FALSE(Data().DiscountFlag());
  EXPECT_EQ(discountEvents, 1);
}

TEST_F(SeasonPassDiscountTest, ANewConfigurationRestartsTheOneRoutine) {
  Begin(2);
  At(63h);
  // Saved twice while the window is open, so a routine left over from either save would still be
  // running. The purchase then gives each one a reason to close the window, and two ticks give it
  // time to do so.
  pass.SaveLiveEventData(rig.Block(1));
  pass.SaveLiveEventData(rig.Block(1));
  Data().SetIsSeasonPassGoldenTicketPurchased(true);
  At(63h + 1s);
  At(63h + 2s);
  EXPECT_EQ(discountEvents, 1) << "a second routine would raise a second event";
}

TEST_F(SeasonPassTest, AnEventRunsItsPhasesOnceAndTheNextEventStartsAfresh) {
  SetTrack(StepProgressionType::LevelCompletion, {10, 20});
  auto block = rig.Block(5);
  block.preStartTime = clock.UnixSeconds() + 3600;
  block.startTime = clock.UnixSeconds() + 7200;
  block.endTime = block.deadline = clock.UnixSeconds() + 7200 + 3 * 86400;
  block.duration = 24;
  block.postActiveDuration = 6;
  rig.container.Inject(pass);
  pass.Initialize();
  prefs->CoreGameData->SetCurrentLevel(5);
  rig.Receiver().SaveLiveEventData(block);
  EXPECT_FALSE(pass.CheckEventActivation());
  EXPECT_FALSE(pass.IsEventPreActive()) << "idle before the pre-start";

  // The extra second matters because the windows exclude their bounds: after exactly one hour the
  // event would still be idle. It also carries over into the next hour's advance, putting now one
  // second past startTime.
  clock.Advance(1h + 1s);
  EXPECT_FALSE(pass.CheckEventActivation());
  EXPECT_TRUE(pass.IsEventPreActive());
  Win();
  EXPECT_EQ(Data().SeasonPassCollectedItems(), 0) << "a pre-active event scores nothing";

  clock.Advance(1h);
  pass.Tick();
  ASSERT_TRUE(pass.IsEventActive());
  Win();
  EXPECT_EQ(Data().SeasonPassCollectedItems(), 10);
  // Winning added the points but did not move the step; a single GoToNextStep leaves it at 1. The
  // test does by hand what follows a win: it submits the points, then advances.
  pass.IncreaseSubmittedCollectedItems(10);
  pass.GoToNextStep();
  EXPECT_EQ(Data().SeasonPassStep(), 1);
  Data().SetSeasPassPackNumber(0);
  Data().AddClaimedNormalReward(0);
  Data().SetHasPostEventRewards(true);
  Data().AddPostEventNormalReward(0);

  // A restart: a new data store on the same folder and a new manager resume the run.
  clock.Advance(2h);
  {
    // Nothing above asks for a save, so the values read back here show that the setters and the
    // pass had already written them to disk.
    storage::PlayerPrefsManager restartedPrefs(security, nullptr);
    CountingPass restarted;
    testing::PassRig<CountingPass> restartedRig{restarted, {CoreLevelContext::Main}, &restartedPrefs};
    // The new rig starts with the plain three-step track; the copy gives the restarted pass the
    // same steps, 10 and 20, as the running one.
    restartedRig.config = rig.config;
    restartedRig.container.Inject(restarted);
    // No block is handed to the restarted pass. It resumes from the stored server and client data
    // alone, two hours into a run of 24, which leaves 22.
    restarted.Initialize();
    restarted.Tick();
    EXPECT_TRUE(restarted.IsEventActive());
    EXPECT_EQ(restarted.GetSeasonPassStep(), 1);
    EXPECT_EQ(restartedPrefs.SeasonPassData->SeasonPassCollectedItems(), 10);
    EXPECT_EQ(restartedPrefs.SeasonPassData->SeasonPassClaimedNormalRewards(), std::vector<int>{0});
    EXPECT_EQ(restarted.liveEventClientData.lastEventNumber, 5);
    EXPECT_EQ(restarted.RemainingTime.Value(), 22h) << "from the saved start";
  }

  // With the two hours before the restart this makes exactly 24 since activation, so reaching the
  // end of the run already counts as post-active.
  clock.Advance(22h);
  pass.Tick();
  ASSERT_TRUE(pass.IsEventPostActive());
  Win();
  EXPECT_EQ(Data().SeasonPassCollectedItems(), 10) << "post-active: nothing is added";
  EXPECT_EQ(Data().SeasonPassStep(), 1) << "the state stays readable";

  const int changesBefore = stateChanges;
  const int reschedulesBefore = pass.reschedules;
  // The block's postActiveDuration runs out. Closing the event raises one state change and one
  // reschedule, measured against the baselines so that earlier phases do not count.
  clock.Advance(6h);
  pass.Tick();
  EXPECT_FALSE(pass.IsEventActive() || pass.IsEventPreActive() || pass.IsEventPostActive());
  EXPECT_EQ(Data().LiveEventClientData().lastEventNumber, 5);
  EXPECT_EQ(stateChanges, changesBefore + 1);
  EXPECT_EQ(pass.reschedules, reschedulesBefore + 1);

  rig.Receiver().SaveLiveEventData(rig.Block(5));
  EXPECT_FALSE(pass.CheckEventActivation()) << "the same number never returns";

  // A new number wipes the progress of the run: step, points, submitted points and claimed cards.
  rig.Receiver().SaveLiveEventData(rig.Block(6));
  ASSERT_TRUE(pass.CheckEventActivation());
  EXPECT_EQ(Data().SeasonPassStep(), 0);
  EXPECT_EQ(Data().SeasonPassCollectedItems(), 0);
  EXPECT_EQ(Data().SeasonPassLastSubmittedCollectedItems(), 0);
  EXPECT_TRUE(Data().SeasonPassClaimedNormalRewards().empty());
  EXPECT_EQ(Data().SeasPassPackNumber(), 0) << "the pack number is kept";
  EXPECT_TRUE(Data().HasPostEventRewards()) << "the last event's rewards are kept";
  EXPECT_EQ(Data().SeasonPassPostEventNormalRewards(), std::vector<int>{0});
}

TEST_F(SeasonPassTest, DeveloperParametersApplyInOrderUntilOneDoesNotParse) {
  StartAt(5);
  // An unknown key such as "other" is skipped without an error, even with a value that is no
  // number. The flag is accepted as "True", while "yes" is refused below.
  pass.SaveCustomParameters({{"step", "2"}, {"collectedItems", "35"}, {"isPurchased", "True"}, {"packNumber", "1"},
                             {"other", "x"}});
  EXPECT_EQ(Data().SeasonPassStep(), 2);
  EXPECT_EQ(Data().SeasonPassCollectedItems(), 35);
  EXPECT_TRUE(Data().IsSeasonPassGoldenTicketPurchased());
  EXPECT_EQ(Data().SeasPassPackNumber(), 1);
  // Applied in the map's order: "collectedItems" before "lastSubmittedCollectedItems" before "step".
  EXPECT_THROW(pass.SaveCustomParameters({{"collectedItems", "7"}, {"lastSubmittedCollectedItems", "x"}, {"step", "0"}}),
               std::invalid_argument);
  // There is no rollback: the 7 applied before the failing entry stays, and "step", which comes
  // after it, is never reached and keeps its 2.
  EXPECT_EQ(Data().SeasonPassCollectedItems(), 7);
  EXPECT_EQ(Data().SeasonPassStep(), 2);
  EXPECT_THROW(pass.SaveCustomParameters({{"isPurchased", "yes"}}), std::invalid_argument);
}

TEST_F(SeasonPassTest, WithoutAConfigurationTheEventNeverActivates) {
  CountingPass bare;
  di::DiContainer c;
  // Only the data store is bound, with neither configuration nor receivers, so the block is handed
  // over directly. Its window holds now, which means the schedule is not what refuses activation.
  // The calls after it must answer 0 or do nothing instead of failing.
  c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
  c.Inject(bare);
  bare.Initialize();
  bare.SaveLiveEventData(rig.Block(1));
  EXPECT_FALSE(bare.CheckEventActivation());
  EXPECT_FALSE(bare.IsEventActiveInContext(CoreLevelContext::Main));
  bare.ProgressionTypeHandler(CoreLevelContext::Main, LevelDifficulty::Normal, 3);
  EXPECT_EQ(bare.GetUserPackIndex(), 0);
  EXPECT_EQ(bare.GetAggregatedCollectedItemsInStep(3), 0);
}

TEST(SeasonPassConfigsTest, TheShippedTrackIsPlayableInTheMainLevels) {
  const auto config = app::ConfigAssets::Load<app::SeasonPassConfigs>();
  EXPECT_EQ(config.activeContexts, std::vector<CoreLevelContext>{CoreLevelContext::Main});
  EXPECT_EQ(config.packs.size(), 2u);
  // A maximum below this sum would stop the scoring before the last step could be filled: a track
  // of 10, 10 and 10 needs at least 30.
  int total = 0;
  for (int step : config.listOfStepLists.at(0).stepsToReceiveReward) total += step;
  EXPECT_GE(config.seasonPassMaximumCollectiveItems, total) << "the maximum lets the whole track be filled";
  EXPECT_EQ(config.listOfRewardLists.at(0).reward.size(), config.listOfStepLists.at(0).stepsToReceiveReward.size());
}

TEST(SeasonPassConfigsTest, AnUnusableTrackFailsTheLoadNamingTheField) {
  const std::string path(app::ConfigAssets::PathOf<app::SeasonPassConfigs>());
  const json::Json shipped = *json::Parse(*engine::Resources::LoadText(path));
  struct Case {
    const char* field;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*edit)(json::Json&);
  };
  const Case cases[] = {
      {"listOfStepLists", [](json::Json& j) { j["listOfStepLists"] = json::Json::array(); }},
      {"listOfStepLists[0].stepsToReceiveReward",
       [](json::Json& j) { j["listOfStepLists"][0]["stepsToReceiveReward"] = json::Json::array(); }},
      {"listOfStepLists[0].stepsToReceiveReward[1]", [](json::Json& j) { j["listOfStepLists"][0]["stepsToReceiveReward"][1] = 0; }},
      {"listOfStepLists[0].stepProgressionType", [](json::Json& j) { j["listOfStepLists"][0]["stepProgressionType"] = 3; }},
      {"listOfRewardLists", [](json::Json& j) { j["listOfRewardLists"] = json::Json::array(); }},
      {"rewardType", [](json::Json& j) { j["listOfRewardLists"][0]["reward"][0]["normalReward"]["rewardType"] = 4; }},
      {"activeContexts", [](json::Json& j) { j["activeContexts"][0] = 9; }},
      {"packs", [](json::Json& j) { j["packs"] = json::Json::array(); }},
      {"listOfRewardLists[0].reward[2].goldenRewards",
       [](json::Json& j) { j["listOfRewardLists"][0]["reward"][2]["goldenRewards"].erase(1); }},
      {"listOfRewardLists[0].reward", [](json::Json& j) { j["listOfRewardLists"][0]["reward"].erase(19); }},
      {"listOfRewardLists[0].reward[14].normalReward.scenarioNumber",
       [](json::Json& j) { j["listOfRewardLists"][0]["reward"][14]["normalReward"]["scenarioNumber"] = 1; }},
      {"listOfRewardLists[0].reward[3].goldenRewards[1].scenarioNumber",
       [](json::Json& j) {
         // The error has to name scenarioNumber, so reward type 1 must get through its own check
         // and leave the negative number as the fault.
         j["listOfRewardLists"][0]["reward"][3]["goldenRewards"][1]["rewardType"] = 1;
         j["listOfRewardLists"][0]["reward"][3]["goldenRewards"][1]["scenarioNumber"] = -1;
       }},
      {"listOfRewardLists[0].reward[0].normalReward.resourceType",
       [](json::Json& j) { j["listOfRewardLists"][0]["reward"][0]["normalReward"]["resourceType"] = 14; }},
      {"listOfRewardLists[0].reward[1].goldenRewards[0].resourceType",
       [](json::Json& j) { j["listOfRewardLists"][0]["reward"][1]["goldenRewards"][0]["resourceType"] = -1; }},
  };
  for (const Case& c : cases) {
    // Each case edits a fresh copy, so exactly one fault is present at a time and the error can
    // only come from that case.
    json::Json edited = shipped;
    c.edit(edited);
    try {
      app::ConfigAssets::Parse<app::SeasonPassConfigs>(edited.dump(), path);
      // Reached only when the faulty text loads. An exception of another type is not caught here
      // and fails the test as well.
      ADD_FAILURE() << c.field << " loaded";
    } catch (const app::ConfigLoadError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
    }
  }
}


// The ids are not checked explicitly: an exception while installing or resolving either shipped
// configuration fails the test, and the pack counts show that each pass got its own.
TEST(SeasonPassConfigsTest, TheShippedPassesSellOnlyPackagesOfTheShippedShop) {
  di::DiContainer container;
  app::SeasonPassInstaller seasonPass(container);
  app::RewardPassInstaller rewardPass(container);
  seasonPass.InstallBindings();
  rewardPass.InstallBindings();
  EXPECT_EQ(container.Resolve<app::SeasonPassConfigs>().packs.size(), 2u);
  EXPECT_EQ(container.Resolve<app::RewardPassConfigs>().packs.size(), 1u);
}

template <class Pass>
void ExpectUnknownPackagesFailTheLoad(const std::vector<std::string>& fields) {
  const std::string path(app::ConfigAssets::PathOf<Pass>());
  const json::Json shipped = *json::Parse(*engine::Resources::LoadText(path));
  const auto shop = app::ConfigAssets::Load<app::ShippedShopCatalogue>(app::ShippedShopCatalogue::Path);
  for (const std::string& at : fields) {
    // Splits a name of the form "packs[N].field". For "packs[1].secondPackageId", "]." is found at
    // position 7, so the one character from position 6 gives pack 1, and the text from position 9
    // is the field. A name in another form would not split correctly.
    const auto dot = at.find("].");
    const int pack = std::stoi(at.substr(6, dot - 6));
    const std::string field = at.substr(dot + 2);
    for (const char* id : {"sp_ticket_huge", ""}) {
      json::Json edited = shipped;
      edited["packs"][pack][field] = id;
      // Kept outside the try on purpose: the edited text has to parse, since an unknown package
      // shows only against the shop. A ConfigLoadError thrown here would escape and fail the test.
      const auto record = app::ConfigAssets::Parse<Pass>(edited.dump(), path);
      try {
        record.CheckPackageIds(path, shop);
        ADD_FAILURE() << path << ": " << at << " = \"" << id << "\" loaded";
      } catch (const app::ConfigLoadError& e) {
        EXPECT_EQ(e.Source(), path);
        EXPECT_EQ(e.Field(), at) << e.what();
        // A string without characters is found in any message, so that search would prove nothing.
        if (*id) {
          EXPECT_NE(std::string(e.what()).find(id), std::string::npos) << e.what();
        }
      }
    }
  }
}

TEST(SeasonPassConfigsTest, APackSellingAPackageTheShopLacksFailsTheLoadNamingTheField) {
  // An empty id is also a fault here: every shipped pack has a second package and a discount window.
  ExpectUnknownPackagesFailTheLoad<app::SeasonPassConfigs>(
      {"packs[0].packageId", "packs[1].secondPackageId", "packs[1].discountedPackageId",
       "packs[0].discountedSecondPackageId"});
  ExpectUnknownPackagesFailTheLoad<app::RewardPassConfigs>(
      {"packs[0].packageId", "packs[0].secondPackageId", "packs[0].discountedPackageId",
       "packs[0].discountedSecondPackageId"});
}

}  // namespace
}  // namespace tilvane::live_events
