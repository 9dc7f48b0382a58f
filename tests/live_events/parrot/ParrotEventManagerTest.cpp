// The parrot's streak over the cohort's jars (clamped to the cohort, reset by a loss, reported to both
// mission leagues), the permanent cohorts, the restore parameter, its analytics, and the island treasure's
// level ranges and opening.
#include <gtest/gtest.h>

#include <chrono>

#include "../PlayerPrefsFixture.h"
#include "analytics/RecordedParrotEventEmitter.h"
#include "app/config/ConfigAssets.h"
#include "app/config/ConfigLoadError.h"
#include "app/config/ShopPackages.h"
#include "live_events/framework/LiveEventTime.h"
#include "live_events/parrot/IslandTreasureManager.h"
#include "live_events/parrot/ParrotEventManager.h"
#include "platform/core/Clock.h"
#include "platform/di/DiContainer.h"
#include "platform/services/AnalyticsRecorder.h"
#include "server/LiveEventConfigReceivers.h"
#include "storage/AnalyticsClientSideData.h"
#include "storage/CoreGameData.h"
#include "storage/GameData.h"
#include "storage/IPlayerCohort.h"
#include "storage/ProgressionEventsData.h"

namespace tilvane::live_events {
namespace {

using app::CoreLevelContext;

// Runs the parrot manager inside a container with a real player store, a cohort the tests can
// switch and an analytics recorder, then checks both what the manager answers and what it saved.
// The parrot fixture fills the config and the bindings first, and only then resolves and
// initializes the manager. A test hands a block to the receiver and asks for activation through
// Start. A cohort change counts once the new name is set and OnCohortSet is invoked, in that
// order. The second fixture does the same for the island treasure, whose range comes from the shop
// packages and whose level comes from the store.
class SetCohort final : public storage::IPlayerCohort {
 public:
  std::string GetCohort() override { return cohort; }
  // Writing this field raises no event, so a test that changes it after Initialize must also
  // invoke OnCohortSet.
  std::string cohort = "A";
};

// Numbers the jar names from 1 and the moves from 0: Cohort("B", 3) holds jar1, jar2 and jar3 with
// moves 0, 1 and 2. The distinct names let a test tell which index GetStep answered with.
app::ParrotCohort Cohort(std::string name, int steps, bool permanent = false) {
  app::ParrotCohort row;
  row.cohort = std::move(name);
  row.isPermanentlyActive = permanent;
  for (int i = 0; i < steps; ++i) {
    app::ParrotProgressionEventStep jar;
    jar.jarJam = "jar" + std::to_string(i + 1);
    jar.move = i;
    row.steps.push_back(jar);
  }
  return row;
}

// Records each parrot call by its operation, as the attribution service's place in the list.
struct RecordedParrot final : analytics::RecordedParrotEventEmitter {
  // The name is the key the tests later read back with EventsOf("Adjust"); the two must stay
  // equal.
  RecordedParrot() : RecordedParrotEventEmitter("Adjust") {}
};

class ParrotEventManagerTest : public testing::PlayerPrefsFixture {
 protected:
  ParrotEventManagerTest() {
    config.unlockLevelNumber = 10;
    config.cohorts = {Cohort("A", 5), Cohort("B", 3), Cohort("Forever", 4, true)};
    config.cohorts[0].useInDefaultCohort = true;
    // Well past the unlock level of 10, so a test that finds the event inactive does not find it
    // so because of the level.
    prefs->CoreGameData->SetCurrentLevel(20);
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<app::ParrotConfig>().FromInstance(config);
    c.Bind<storage::IPlayerCohort>().FromInstance(cohort);
    c.Bind<services::AnalyticsRecorder>().FromInstance(recorder);
    c.Bind<analytics::IParrotEventEmitter>().To<RecordedParrot>().AsSingle();
    c.Bind<server::LiveEventConfigReceivers>().AsSingle();
    c.Bind<ParrotEventManager>().AsSingle();
    receivers = &c.Resolve<server::LiveEventConfigReceivers>();
    parrot = &c.Resolve<ParrotEventManager>();
    parrot->Initialize();
  }
  // Runs while the container, the receivers and the bound objects still exist, since members are
  // destroyed only after the destructor's body.
  ~ParrotEventManagerTest() override { parrot->Dispose(); }

  // The window opened 60 seconds ago and closes 86400 seconds ahead, so the present lies inside it
  // for the whole test.
  LiveEventServerData Block(int number) const {
    const std::int64_t now = ToUnixSeconds(core::Clock::Current().UtcNow());
    LiveEventServerData block;
    block.number = number;
    block.startTime = now - 60;
    block.endTime = now + 86400;
    block.deadline = now + 86400;
    block.duration = 24;
    return block;
  }
  // The block goes to the receiver before the activation check, which needs it to find a running
  // window. A second run in the same test passes another number.
  bool Start(int number = 1) {
    receivers->parrot.SaveLiveEventData(Block(number));
    return parrot->CheckEventActivation();
  }
  // Reads the raw saved value, which can differ from CurrentStep because that one clamps.
  int Saved() const { return prefs->ProgressionEventsData->ParrotStep(); }

  app::ParrotConfig config;
  SetCohort cohort;
  services::AnalyticsRecorder recorder{harness.DataDir() / "analytics.jsonl"};
  // Declared after the config, the cohort and the recorder, so it is destroyed before the objects
  // bound into it.
  di::DiContainer c;
  server::LiveEventConfigReceivers* receivers = nullptr;
  ParrotEventManager* parrot = nullptr;
};

TEST_F(ParrotEventManagerTest, WinsFillTheJarsUpToTheCohortsCountAndALossEmptiesThem) {
  ASSERT_TRUE(Start());
  EXPECT_FALSE(parrot->IsActiveInCoreGame(CoreLevelContext::Main, false)) << "no jar filled yet";
  // Seven wins against five jars: the first five raise the streak from 1 to 5 and the last two
  // leave it there.
  for (int i = 0; i < 7; ++i) parrot->IncrementStep();
  EXPECT_EQ(parrot->CurrentStep(), 5);
  EXPECT_EQ(Saved(), 5) << "a win at the last jar reports nothing and keeps the streak";
  EXPECT_TRUE(parrot->IsActiveInCoreGame(CoreLevelContext::Main, false));
  EXPECT_FALSE(parrot->IsActiveInCoreGame(CoreLevelContext::NL, false));
  // The streak counts from 1 and GetStep from 0, so streak 5 is index 4. Index 5 is one past the
  // end and falls back to jar5, and -3 falls back to jar1.
  EXPECT_EQ(parrot->GetStep(parrot->CurrentStep() - 1).jarJam, "jar5");
  EXPECT_EQ(parrot->GetStep(parrot->TotalSteps()).jarJam, "jar5") << "an index past the end gives the last jar";
  EXPECT_EQ(parrot->GetStep(-3).jarJam, "jar1");

  parrot->ResetStep();
  EXPECT_EQ(Saved(), 0);
}

TEST_F(ParrotEventManagerTest, TheSavedStreakReadsClampedAndACohortChangeSavesTheClamp) {
  ASSERT_TRUE(Start());
  // The store takes any number, so the clamp has to happen on reading: 7 reads as 5 and -2 as 0.
  prefs->ProgressionEventsData->SetParrotStep(7);
  EXPECT_EQ(parrot->CurrentStep(), 5);
  prefs->ProgressionEventsData->SetParrotStep(-2);
  EXPECT_EQ(parrot->CurrentStep(), 0);

  // Five fits cohort A but not B with its three jars. Here the clamped 3 is also written back, so
  // the store itself is checked.
  prefs->ProgressionEventsData->SetParrotStep(5);
  cohort.cohort = "B";
  cohort.OnCohortSet.Invoke();
  EXPECT_EQ(parrot->TotalSteps(), 3);
  EXPECT_EQ(Saved(), 3);
}

TEST_F(ParrotEventManagerTest, AnInactiveEventOrOneWithoutJarsCountsNothing) {
  // Initialize has run but no block was given, so this win meets an inactive event.
  parrot->IncrementStep();
  EXPECT_EQ(Saved(), 0);
  // The manager works on this same config object, yet picks its row again only through the cohort
  // event. The event can still start without jars; wins then add nothing and GetStep gives an
  // empty step.
  config.cohorts.clear();
  cohort.OnCohortSet.Invoke();
  ASSERT_TRUE(Start());
  parrot->IncrementStep();
  EXPECT_EQ(parrot->TotalSteps(), 0);
  EXPECT_EQ(parrot->CurrentStep(), 0);
  EXPECT_TRUE(parrot->GetStep(0).items.empty());
  EXPECT_FALSE(parrot->IsActiveInCoreGame(CoreLevelContext::Main, false));
}

TEST_F(ParrotEventManagerTest, APermanentCohortRunsPastTheUnlockLevelWithoutATimer) {
  cohort.cohort = "Forever";
  cohort.OnCohortSet.Invoke();
  // The limit is strict: level 10 equals the unlock level and is refused, while 11 is accepted.
  prefs->CoreGameData->SetCurrentLevel(10);
  EXPECT_FALSE(parrot->CheckEventActivation()) << "at the unlock level exactly";
  prefs->CoreGameData->SetCurrentLevel(11);
  EXPECT_TRUE(parrot->CheckEventActivation()) << "no schedule is needed";
  // The largest time span stands for "no end", so a timer tick must leave it at that value.
  parrot->HandleTimer();
  EXPECT_EQ(parrot->RemainingTime.Value(), BaseLiveEventManager::TimeSpan::max());
}

TEST_F(ParrotEventManagerTest, TheStepParameterRestoresTheStreakAndIgnoresAnythingElse) {
  ASSERT_TRUE(Start());
  parrot->SaveCustomParameters({{"step", "3"}});
  EXPECT_EQ(Saved(), 3);
  // The whole text must be an integer. A lenient parse would turn "2.5" into 2 or "4x" into 4, and
  // the saved 3 would change.
  for (const char* bad : {"three", "2.5", "", "4x"}) {
    parrot->SaveCustomParameters({{"step", bad}});
    EXPECT_EQ(Saved(), 3) << bad;
  }
  parrot->SaveCustomParameters({{"other", "1"}});
  EXPECT_EQ(Saved(), 3);
}

TEST_F(ParrotEventManagerTest, ARunStartsEmptyAndItsFinishReportsTheStreakAndItsStarts) {
  ASSERT_TRUE(Start());
  ASSERT_EQ(recorder.EventsOf("Adjust").size(), 1u);
  EXPECT_EQ(recorder.EventsOf("Adjust")[0].name, "OnStart");
  parrot->IncrementStep();
  parrot->IncrementStep();
  prefs->AnalyticsClientSideData->IncreaseParrotStepFrequency(2);
  prefs->AnalyticsClientSideData->IncreaseParrotStepFrequency(2);
  // The finish must report the streak before clearing it: the event carries 2, while the store
  // reads 0 afterwards.
  parrot->FinishEvent();
  const auto events = recorder.EventsOf("Adjust");
  // The two wins in between added no record under this name, which leaves just the start and the
  // finish.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].name, "OnFinish");
  EXPECT_EQ(std::get<std::int64_t>(events[1].Parameter("currentIteration")), 2) << "the streak reached";
  EXPECT_EQ(Saved(), 0);

  // A leftover streak is planted so that the zero after the second start proves a reset and not
  // just an untouched store.
  prefs->ProgressionEventsData->SetParrotStep(4);
  ASSERT_TRUE(Start(2));
  EXPECT_EQ(Saved(), 0) << "a new run starts with empty jars";
  EXPECT_TRUE(prefs->AnalyticsClientSideData->ParrotStepsFrequency().empty());
}

TEST_F(ParrotEventManagerTest, ABlockWithoutStartTimeIsIgnored) {
  auto block = Block(1);
  block.startTime = 0;
  receivers->parrot.SaveLiveEventData(block);
  // The same block is offered by both ways in, the receiver and the manager itself. The stored
  // number stays 0 instead of 1, so neither way saved it.
  parrot->SaveLiveEventData(block);
  EXPECT_FALSE(parrot->CheckEventActivation());
  EXPECT_EQ(prefs->ProgressionEventsData->ParrotLiveEventServerData().number, 0);
}

TEST(ParrotConfigTest, ShippedAndBadRecords) {
  const app::ParrotConfig shipped = app::ConfigAssets::Load<app::ParrotConfig>();
  ASSERT_FALSE(shipped.cohorts.empty());
  EXPECT_EQ(shipped.cohorts[0].steps.size(), 5u);
  // Pairs a broken record with the field name its error message must contain; the message must
  // name the config file too.
  const std::pair<const char*, const char*> bad[] = {
      {R"({"cohorts":[{"cohort":"A"}]})", "cohorts"},
      {R"({"cohorts":[{"useInDefaultCohort":true,"steps":[{"items":[{"explosiveItemType":19}]}]}]})", "explosiveItemType"},
      {R"({"cohorts":[{"useInDefaultCohort":true,"steps":[{"move":-1}]}]})", "move"},
  };
  for (const auto& [text, field] : bad) {
    // The failure line is reached only if Parse accepts the record, because a throw skips it.
    try {
      app::ConfigAssets::Parse<app::ParrotConfig>(text, "config/app/ParrotConfig.json");
      ADD_FAILURE() << text;
    } catch (const app::ConfigLoadError& error) {
      EXPECT_NE(std::string(error.what()).find(field), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find("ParrotConfig.json"), std::string::npos) << error.what();
    }
  }
}

class IslandTreasureManagerTest : public testing::PlayerPrefsFixture {
 protected:
  IslandTreasureManagerTest() {
    app::IslandTreasureData treasure;
    treasure.Id = "cove";
    treasure.StartLevelNumber = 100;
    treasure.Steps = 10;
    packages.IslandTreasures = {treasure};
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<app::ShopPackages>().FromInstance(packages);
    c.Bind<IslandTreasureManager>().AsSingle();
    manager = &c.Resolve<IslandTreasureManager>();
  }
  app::ShopPackages packages;
  di::DiContainer c;
  IslandTreasureManager* manager = nullptr;
};

TEST_F(IslandTreasureManagerTest, TheRangeHoldsBothEndsAndTheFlagsStartDown) {
  // The start is 100 and the steps are 10, so the last level inside is 100 + 10 = 110, and the
  // range covers eleven levels.
  for (const auto& [level, found] : {std::pair{99, false}, {100, true}, {110, true}, {111, false}}) {
    prefs->CoreGameData->SetCurrentLevel(level);
    EXPECT_EQ(manager->GetCurrentTreasureData() != nullptr, found) << "level " << level;
  }
  // Both flags are raised by hand so that Initialize has something to lower.
  manager->IsActiveAtMap = manager->ShouldUnlockCurrentTreasure = true;
  manager->Initialize();
  EXPECT_FALSE(manager->IsIslandTreasureActiveAtMeta());
  EXPECT_FALSE(manager->ShouldUnlockCurrentTreasure);

  prefs->CoreGameData->SetCurrentLevel(110);
  // OpenTreasure works on the current treasure, so it is set first. The level saved is the
  // player's 110, not the treasure's start of 100.
  manager->CurrentTreasureData = manager->GetCurrentTreasureData();
  manager->OpenTreasure();
  EXPECT_EQ(prefs->GameData->LastUnlockedIslandTreasureLevelNumber(), 110);
  manager->ResetTreasureData();
  EXPECT_EQ(manager->CurrentTreasureData, nullptr);
}

}  // namespace
}  // namespace tilvane::live_events
