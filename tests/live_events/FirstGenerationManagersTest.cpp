// The prize-in-box, fashion and missions events on the first generation's lifecycle: the schedule reaches
// each manager through its block's receiver, the activation rules and the per-event state each one resets,
// and what each one answers the map and the levels.
#include <gtest/gtest.h>

#include "PlayerPrefsFixture.h"
#include "app/config/FashionGameConfig.h"
#include "app/config/MissionsConfigs.h"
#include "app/config/PrizeInBoxConfig.h"
#include "live_events/FashionGameManager.h"
#include "live_events/ILiveEventScreens.h"
#include "live_events/MissionsManager.h"
#include "live_events/PrizeInBoxManager.h"
#include "live_events/framework/LiveEventTime.h"
#include "platform/core/Clock.h"
#include "platform/di/DiContainer.h"
#include "server/LiveEventConfigReceivers.h"
#include "storage/CoreGameData.h"
#include "storage/DDAData.h"
#include "storage/FashionData.h"
#include "storage/LiveOpsData.h"
#include "storage/MonetizationEventsData.h"
#include "storage/ProgressionEventsData.h"
#include "storage/ResourcesData.h"

namespace tilvane::live_events {
namespace {

using app::CoreLevelContext;
using namespace std::chrono_literals;

// Stands in for the map, which is open at all times here. A plain scenario task finishes at once,
// while a mission task is recorded and left unfinished until the test runs the stored callback.
struct MapScreens final : ILiveEventScreens {
  bool IsInMapState() const override { return true; }
  void ShowLiveEventPopup() override {}
  void QueueLiveEventPopupNext() override {}
  void ShowLiveEventInfoPopup() override {}
  void PlayScenarioTask(int, std::function<void()> onDone) override { onDone(); }
  void PlayMissionScenarioTask(int taskNumber, std::function<void()> onDone) override {
    played.push_back(taskNumber);
    // Kept instead of called, so a test can look at the state between the start of a mission
    // scenario and its end.
    pending = std::move(onDone);
  }
  void SetMapDefaultState() override {}
  std::vector<int> played;
  std::function<void()> pending;
};

class FirstGenerationManagersTest : public testing::PlayerPrefsFixture {
 protected:
  // Fills the configurations first, then binds them, then resolves and initializes the managers.
  // Managers come from the container as singletons, so the pointers kept here are the same objects
  // on every later resolve.
  FirstGenerationManagersTest() {
    // Indexed by the rounds already played, the last entry serving for anything beyond: 1 gives
    // 100, 2 gives 250 and 7 still gives 250.
    prizeConfig.anotherRoundCost = {0, 100, 250};
    prizeConfig.jesterPenalties = {1};
    // One day of recharge, the 24 hours that the free-round test counts down.
    prizeConfig.rechargeTime.Day = 1;
    prizeConfig.minActivationLevel = 20;
    fashionConfig.initialCashAmount = 50;
    missionsConfig.minUnlockLevelNumber = 10;
    fashionConfig.fashionGameUnlockLevel = 18;
    // A single mission of three steps, so index 2 is the final step. Each step has its own target
    // type and its own reward type, which lets a test tell from the answers which step is current.
    missionsConfig.missions.resize(1);
    auto& steps = missionsConfig.missions[0].steps;
    steps.resize(3);
    // A streak step: three wins without a loss between them, and a reported amount of 0 breaks it.
    steps[0] = {app::MissionTargetType::PassLevelWithoutLoosing, 3, app::MissionRewardType::Normal, {}, 0, "", false, {}, {}};
    // 77 is the scenario task of the decoration, the number the map is later asked to play.
    steps[1] = {app::MissionTargetType::CollectStar, 2, app::MissionRewardType::Decoration, {}, 77, "", false, {}, {}};
    steps[2] = {app::MissionTargetType::PassLevel, 1, app::MissionRewardType::Box, {}, 0, "", false, {}, {}};

    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<app::PrizeInBoxConfig>().FromInstance(prizeConfig);
    c.Bind<app::FashionGameConfig>().FromInstance(fashionConfig);
    c.Bind<app::MissionsConfigs>().FromInstance(missionsConfig);
    c.Bind<ILiveEventScreens>().FromInstance(screens);
    c.Bind<server::LiveEventConfigReceivers>().AsSingle();
    c.Bind<PrizeInBoxManager>().AsSingle();
    c.Bind<FashionGameManager>().AsSingle();
    c.Bind<MissionsManager>().AsSingle();
    // Level 30 is above the three unlock levels (20, 18 and 10), so a test fails to activate for
    // its level only when it lowers the level itself.
    prefs->CoreGameData->SetCurrentLevel(30);
    receivers = &c.Resolve<server::LiveEventConfigReceivers>();
    prize = &c.Resolve<PrizeInBoxManager>();
    fashion = &c.Resolve<FashionGameManager>();
    missions = &c.Resolve<MissionsManager>();
    prize->Initialize();
    fashion->Initialize();
    missions->Initialize();
  }
  // Builds a run that is already open: started a minute ago and ending in three days. The duration
  // of 48 hours is the tighter limit, so after the clock moves 48 hours the event is over although
  // endTime is still a day ahead. Times are taken from the manual clock at the call, so a block
  // built after an advance is fresh again.
  LiveEventServerData Block(int number) const {
    const std::int64_t now = clock.UnixSeconds();
    LiveEventServerData block;
    block.number = number;
    block.preStartTime = now - 7200;
    block.startTime = now - 60;
    block.endTime = now + 3 * 86400;
    block.duration = 48;
    block.deadline = now + 3 * 86400;
    block.postActiveDuration = 0;
    return block;
  }

  core::ManualClock clock;
  // Must follow the clock it refers to, because members are constructed in the order they are
  // declared.
  core::ScopedClock scoped{clock};
  app::PrizeInBoxConfig prizeConfig;
  app::FashionGameConfig fashionConfig;
  app::MissionsConfigs missionsConfig;
  MapScreens screens;
  // Declared after the configurations and the screens bound into it, so it is destroyed before
  // them and its managers do not outlive what they were given.
  di::DiContainer c;
  server::LiveEventConfigReceivers* receivers = nullptr;
  PrizeInBoxManager* prize = nullptr;
  FashionGameManager* fashion = nullptr;
  MissionsManager* missions = nullptr;
};

// Sends a different number through each receiver, then raises the level step by step so that one
// manager after another opens.
TEST_F(FirstGenerationManagersTest, EachReceiverHandsItsBlockToItsManagerWhichActivatesOnItsOwnRule) {
  // Level 15 lies between the thresholds: past the 10 of the missions, short of the 18 of fashion
  // and the 20 of the prize in box.
  prefs->CoreGameData->SetCurrentLevel(15);
  receivers->prizeInBox.SaveLiveEventData(Block(3));
  receivers->fashionGame.SaveLiveEventData(Block(4));
  receivers->missions.SaveLiveEventData(Block(5));
  EXPECT_EQ(prefs->MonetizationEventsData->PrizeInBoxLiveEventServerData().number, 3) << "stored in its record";
  EXPECT_FALSE(prize->CheckEventActivation()) << "the prize in box opens from level 20";
  EXPECT_FALSE(fashion->CheckEventActivation()) << "the fashion game opens from level 18";
  EXPECT_TRUE(missions->CheckEventActivation()) << "the missions open from level 10";

  // Exactly the unlock level, which shows that the bound is inclusive. The same holds for 20
  // below.
  prefs->CoreGameData->SetCurrentLevel(18);
  EXPECT_TRUE(fashion->CheckEventActivation()) << "from its unlock level on";
  prefs->CoreGameData->SetCurrentLevel(20);
  EXPECT_TRUE(prize->CheckEventActivation());
  EXPECT_TRUE(prefs->MonetizationEventsData->PrizeInBoxLiveEventClientData().isActive) << "saved";
  EXPECT_TRUE(prefs->ProgressionEventsData->FashionGameLiveEventClientData().isActive);
  EXPECT_TRUE(prefs->LiveOpsData->MissionLiveEventClientData().isActive);

  // A block without a start is no run, and an event that ran does not run again under the same number.
  LiveEventServerData none = Block(9);
  // The number 9 is new, so only the missing start can be the reason the block is dropped and
  // number 3 stays in the record.
  none.startTime = 0;
  receivers->prizeInBox.SaveLiveEventData(none);
  EXPECT_EQ(prefs->MonetizationEventsData->PrizeInBoxLiveEventServerData().number, 3);

  clock.Advance(48h);
  // Moving the clock changes nothing by itself in this test: the managers are ticked so that they
  // compare the new time with their run.
  prize->Tick();
  fashion->Tick();
  EXPECT_FALSE(prize->IsEventActive()) << "no post-active time: finished at its end";
  EXPECT_FALSE(fashion->ShouldGiveCash());
  // This block has current times and the level still suffices, so the refusal can only come from
  // the number 3 having been used.
  receivers->prizeInBox.SaveLiveEventData(Block(3));
  EXPECT_FALSE(prize->CheckEventActivation()) << "event 3 already ran";
}

// Follows one free round through its cycle: due at activation, played, recharging for a day, due
// again. CheckForFreePlay returns the time left and, once that is zero, also raises the saved flag
// and clears the count of paid rounds.
TEST_F(FirstGenerationManagersTest, APrizeInBoxActivationMakesTheFreeRoundDueAndTheRechargeTimesTheNext) {
  auto& data = *prefs->MonetizationEventsData;
  // Leftovers of an earlier run, set so that the resets made by the activation are visible.
  data.SetHasFreePrizeInBox(true);
  data.SetPrizeInBoxPlayAmount(4);
  prize->SaveLiveEventData(Block(1));
  ASSERT_TRUE(prize->CheckEventActivation());
  // Activation does not raise the flag itself. It writes a last free round 48 hours in the past,
  // and the next CheckForFreePlay turns that into a free round because 48 hours exceed the 24 of
  // the recharge.
  EXPECT_EQ(FromBinaryDate(data.LastFreePrizeInBoxLocalTime()), clock.UtcNow() - 48h);
  EXPECT_FALSE(data.HasFreePrizeInBox());
  EXPECT_EQ(data.PrizeInBoxPlayAmount(), 0);

  EXPECT_EQ(prize->CheckForFreePlay(), 0s) << "two days back is past the one-day recharge";
  EXPECT_TRUE(data.HasFreePrizeInBox());

  // The free round is played: the next one is a day away.
  data.SetHasFreePrizeInBox(false);
  // The time is stored in its binary form, so it goes through ToBinaryDate here and FromBinaryDate
  // when read back.
  data.SetLastFreePrizeInBoxLocalTime(ToBinaryDate(clock.UtcNow()));
  data.SetPrizeInBoxPlayAmount(2);
  EXPECT_EQ(prize->CheckForFreePlay(), 24h);
  clock.Advance(23h);
  // 23 of the 24 hours have passed, so one is left and the flag must still be down.
  EXPECT_EQ(prize->CheckForFreePlay(), 1h);
  EXPECT_FALSE(data.HasFreePrizeInBox());
  clock.Advance(1h);
  EXPECT_EQ(prize->CheckForFreePlay(), 0s);
  EXPECT_TRUE(data.HasFreePrizeInBox());
  EXPECT_EQ(data.PrizeInBoxPlayAmount(), 0) << "the paid rounds count again from the free one";

  // Covers the free first round, each listed price and a count far beyond the list, where the last
  // price is kept.
  for (const auto& [played, cost] : std::vector<std::pair<int, int>>{{0, 0}, {1, 100}, {2, 250}, {7, 250}}) {
    data.SetPrizeInBoxPlayAmount(played);
    EXPECT_EQ(prize->GetNextRoundCost(), cost) << played << " rounds played";
  }
}

// Checks that activation wipes the progress of the previous game and sets the starting cash, then
// that the payment for a win depends on the level's difficulty and on the losses counted in the
// main context.
TEST_F(FirstGenerationManagersTest, AFashionActivationStartsTheGameAfreshAndWinsPayByDifficultyAndMainLosses) {
  auto& saved = *prefs->FashionData;
  // Nonzero progress and shown flags from a previous game; each has to be back at its initial
  // value after the activation.
  saved.SetLastDoneTaskNumberInProgressBar(6);
  saved.SetLastOpenedRewardBoxTaskNumber(4);
  saved.SetIsThirdTutorialDone(true);
  saved.SetIsFashionGameActivationScenarioShown(true);
  // The 900 are replaced by the configured 50, not topped up to 950.
  prefs->ResourcesData->SetCash(900);

  app::CashLevel cash;
  // The amounts all differ, so a wrong result shows which field was picked by mistake.
  cash.cashInFirstTryNormal = 10;
  cash.cashInSecondAndSoTryNormal = 6;
  cash.cashInFirstTryHard = 20;
  cash.cashInSecondAndSoTryHard = 12;
  cash.cashInFirstTrySuperHard = 40;
  cash.cashInSecondTrySuperHard = 30;
  cash.cashInThirdAndSoTrySuperHard = 25;
  // The level is high enough here, so the zero comes from no event being active.
  EXPECT_EQ(fashion->CalculateFashionCash(cash, app::LevelDifficulty::Hard), 0) << "no cash before the event";

  fashion->SaveLiveEventData(Block(2));
  ASSERT_TRUE(fashion->CheckEventActivation());
  EXPECT_EQ(saved.LastDoneTaskNumberInProgressBar(), 0);
  EXPECT_EQ(saved.LastOpenedRewardBoxTaskNumber(), 0);
  EXPECT_FALSE(saved.IsThirdTutorialDone());
  EXPECT_FALSE(saved.IsFashionGameActivationScenarioShown());
  EXPECT_EQ(prefs->ResourcesData->Cash(), 50);

  struct Case {
    app::LevelDifficulty difficulty;
    int mainLosses;
    int cash;
  };
  // No loss means a first try. Normal and hard levels have one lower amount for every later try,
  // so three losses on a normal level pay 6. Super hard has a step between: one loss pays 30, two
  // losses pay 25.
  for (const Case& k : {Case{app::LevelDifficulty::Normal, 0, 10}, Case{app::LevelDifficulty::Normal, 3, 6},
                        Case{app::LevelDifficulty::Hard, 1, 12}, Case{app::LevelDifficulty::SuperHard, 1, 30},
                        Case{app::LevelDifficulty::SuperHard, 2, 25}}) {
    // Taken by reference, so the loss count is written into the saved data the manager reads and
    // not into a copy.
    auto& main = prefs->DDAData->GetDDaContextData(CoreLevelContext::Main);
    main.loseCountInCurrentLevel = k.mainLosses;
    EXPECT_EQ(fashion->CalculateFashionCash(cash, k.difficulty), k.cash)
        << static_cast<int>(k.difficulty) << " after " << k.mainLosses << " losses";
  }
  // Being active is not enough: the context must also be one the event takes part in, which the
  // medal race is not.
  EXPECT_TRUE(fashion->IsEventActiveInContext(CoreLevelContext::NL));
  EXPECT_FALSE(fashion->IsEventActiveInContext(CoreLevelContext::MedalRace));

  int variations = 0;
  fashion->onHasVariationChanged.Add([&] { ++variations; });
  fashion->FireOnHasVariationChanged();
  EXPECT_EQ(variations, 1);
}

// Walks the whole mission: progress towards a streak, the reward held until it is claimed, a
// reward flag restored on a restart, and a decoration that waits for the map to play its scenario.
TEST_F(FirstGenerationManagersTest, MissionStepsCountTheirTargetLeaveTheRewardAndAdvanceOnTheClaim) {
  missions->CheckStepTarget(app::MissionTargetType::PassLevelWithoutLoosing, 1);
  EXPECT_EQ(missions->CurrentStepCollectedTarget(), 0) << "nothing counts before the event";
  missions->SaveLiveEventData(Block(1));
  ASSERT_TRUE(missions->CheckEventActivation());
  EXPECT_TRUE(missions->IsMissionsActiveInContext(CoreLevelContext::NL));
  EXPECT_FALSE(missions->IsMissionsActiveInContext(CoreLevelContext::CatEvent));
  ASSERT_NE(missions->CurrentStep(), nullptr);

  missions->CheckStepTarget(app::MissionTargetType::PassLevelWithoutLoosing, 1);
  missions->CheckStepTarget(app::MissionTargetType::PassLevel, 1);  // not this step's target
  // Two matching wins with a foreign target between them give 2, so the foreign target neither
  // adds to the count nor breaks the streak.
  missions->CheckStepTarget(app::MissionTargetType::PassLevelWithoutLoosing, 1);
  EXPECT_EQ(missions->CurrentStepCollectedTarget(), 2);
  missions->CheckStepTarget(app::MissionTargetType::PassLevelWithoutLoosing, 0);
  EXPECT_EQ(missions->CurrentStepCollectedTarget(), 0) << "a loss starts the streak again";
  // Four wins against a target of three: the fourth is not counted and the step does not advance
  // by itself.
  for (int i = 0; i < 4; ++i) missions->CheckStepTarget(app::MissionTargetType::PassLevelWithoutLoosing, 1);
  EXPECT_EQ(missions->CurrentStepCollectedTarget(), 3) << "held at the target until the claim";
  EXPECT_TRUE(missions->ShouldOpenReward);
  EXPECT_FALSE(missions->IsFinalStep());

  // The reward survives a restart of the game.
  missions->ShouldOpenReward = false;
  // Clearing the flag by hand and initializing again imitates a new session, so the flag has to be
  // worked out from the saved progress.
  missions->Initialize();
  EXPECT_TRUE(missions->ShouldOpenReward);

  missions->OnRewardClaimed();
  EXPECT_EQ(missions->CurrentStepIndex(), 1);
  EXPECT_FALSE(missions->ShouldOpenReward);
  EXPECT_FALSE(missions->ShouldGetDecorativeItem()) << "a plain step earns no decoration";
  // Two stars reach the target of 2 in one call, so the claim that follows is for the decoration
  // step and moves the mission on to index 2.
  missions->CheckStepTarget(app::MissionTargetType::CollectStar, 2);
  missions->OnRewardClaimed();
  EXPECT_TRUE(missions->ShouldGetDecorativeItem()) << "the decoration step's scenario waits for the map";
  EXPECT_TRUE(missions->IsFinalStep());
  // The reward type now belongs to the box step that has become current, not to the decoration
  // just claimed.
  EXPECT_EQ(missions->CurrentStepRewardType(), 2);

  int completed = 0;
  // The flag for the decoration drops as soon as the scenario is handed to the map, while the
  // callback waits until the map reports the end.
  missions->RunDecorationScenario([&] { ++completed; });
  EXPECT_EQ(screens.played, std::vector<int>{77});
  EXPECT_FALSE(missions->ShouldGetDecorativeItem());
  EXPECT_EQ(completed, 0) << "the map plays it first";
  screens.pending();
  EXPECT_EQ(completed, 1);
}

// Starts from saved indexes that point outside the single configured mission; the activation must
// return them to the first step before anything looks a step up by them.
TEST_F(FirstGenerationManagersTest, ANewMissionsEventStartsTheMissionFromItsFirstStep) {
  auto& data = *prefs->LiveOpsData;
  data.SetMissionIndex(5);  // more missions than the configuration holds now
  data.SetMissionStepIndex(2);
  data.SetMissionStepCollectedTarget(1);
  missions->SaveLiveEventData(Block(1));
  ASSERT_TRUE(missions->CheckEventActivation());
  EXPECT_EQ(data.MissionIndex(), 0);
  EXPECT_EQ(data.MissionStepIndex(), 0);
  EXPECT_EQ(data.MissionStepCollectedTarget(), 0);

  // Built by hand and not by the container, so it has received no missions configuration.
  MissionsManager unconfigured;
  unconfigured.SaveLiveEventData(Block(2));
  EXPECT_FALSE(unconfigured.CheckEventActivation()) << "no mission to play: the event does not open";
}

}  // namespace
}  // namespace tilvane::live_events
