/*
 * Drives GeneralLiveEvent through a subclass that keeps its local data, config and build info in
 * public fields, so a test can seed stored state and read back what the event wrote. The fixture
 * swaps in a manual clock; Online passes the server time and then a remote configuration, from
 * which the event picks its run. After that a test moves the clock and calls UpdateTimer to push
 * the event through its phases. The closing test covers how modules are made from registered
 * slots.
 */
#include "live_events/framework/GeneralLiveEvent.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/config/LiveEventModulesConfig.h"
#include "live_events/framework/LiveEventModuleFactory.h"

namespace tilvane::live_events {
namespace {

using std::chrono::hours;
using EventRun = GeneralLiveEventRemoteData;
using Remote = server::GeneralLiveEventsRemoteData<EventRun>;

// Both terms are multiples of 86400, so Now0 falls on midnight UTC.
constexpr std::int64_t Now0 = 1767225600 + 100 * 86400;
constexpr std::int64_t Day = 86400;

class TestEvent final : public GeneralLiveEvent<EventRun> {
 public:
  using GeneralLiveEvent::GeneralLiveEvent;
  const LocalData& GetLocalData() override { return local; }
  void SetLocalData(LocalData data) override { local = std::move(data); }
  const app::GeneralLiveEventConfig& GetConfig() override { return config; }
  const app::BuildConfigs* GetBuildConfigs() override { return &build; }
  LiveEventType GetEventType() const override { return LiveEventType::SuperBall; }

  LocalData local;
  app::GeneralLiveEventConfig config;
  app::BuildConfigs build;
};

// Times are Unix seconds. The pre-active phase opens one day before start, and end equals the
// deadline. With intervalDays 0 the run does not repeat.
EventRun MakeRun(int number, std::int64_t start, std::int64_t deadline, int intervalDays = 0) {
  EventRun run;
  run.number = number;
  run.eventTiming.preStart = start - Day;
  run.eventTiming.start = start;
  run.eventTiming.end = deadline;
  run.eventTiming.deadline = deadline;
  run.eventTiming.durationHours = 48;
  run.eventTiming.postActiveDurationHours = 2;
  run.intervalDays = intervalDays;
  return run;
}

// The cohort key must match the "A" that Online passes. Runs in these tests are numbered from 1,
// so the default forced number 0 reaches none of them.
Remote OneCohort(std::vector<EventRun> runs, int forceDeactivateMaxNumber = 0) {
  Remote remote;
  remote.forceDeactivateMaxNumber = forceDeactivateMaxNumber;
  remote.cohorts.push_back({"A", true, std::move(runs)});
  return remote;
}

class GeneralLiveEventTest : public ::testing::Test {
 protected:
  GeneralLiveEventTest() { clock.SetUnixSeconds(Now0); }
  void Online(TestEvent& event, const Remote& remote) {
    // The server time goes in first because UpdateRemoteConfig already settles run and state; the
    // tests read both straight after this call.
    event.SetServerTime(clock.UtcNow());
    event.UpdateRemoteConfig(&remote, "A");
  }
  core::ManualClock clock;
  // Must follow clock, which it refers to. The constructor body sets Now0 only once every member,
  // event included, has been built.
  core::ScopedClock scoped{clock};
  TestEvent event;
};

TEST_F(GeneralLiveEventTest, ARecurringRunMovesOnByWholePeriodsAndTheEarliestDeadlineWins) {
  // Ten days past its deadline, repeating weekly: iteration 2, deadline four days ahead.
  const EventRun weekly = MakeRun(7, Now0 - 15 * Day, Now0 - 10 * Day, 7);
  const EventRun single = MakeRun(8, Now0 - Day, Now0 + 6 * Day);
  // One period moves the weekly deadline to Now0 - 3 days, still past; the second gives Now0 + 4
  // days, which beats the single run's + 6. The start moves along, from - 15 to - 1 day. Listing
  // single first shows that the deadline decides, not the position.
  Online(event, OneCohort({single, weekly}));
  ASSERT_TRUE(event.CurrentRun());
  EXPECT_EQ(event.CurrentRun()->number, 7);
  EXPECT_EQ(event.CurrentIteration(), 2);
  const auto timing = event.GetTiming();
  ASSERT_TRUE(timing);
  EXPECT_EQ(ToUnixSeconds(timing->deadline), Now0 + 4 * Day);
  EXPECT_EQ(event.GetEventState(), EventState::Active) << "its shifted window is open";
  EXPECT_EQ(event.GetEventIteration(), 2);
}

TEST_F(GeneralLiveEventTest, RunsWithoutAComingDeadlineOrWithBadTimingAreDropped) {
  EventRun negative = MakeRun(2, Now0 - Day, Now0 + Day, -1);
  EventRun backwards = MakeRun(3, Now0 - Day, Now0 + Day);
  backwards.eventTiming.end = backwards.eventTiming.start - 1;
  const EventRun passed = MakeRun(4, Now0 - 3 * Day, Now0 - Day);
  // The first two runs have a deadline one day ahead, so the negative interval and the end one
  // second before the start are what drop them. The third does not repeat, so its past deadline is
  // final.
  Online(event, OneCohort({negative, backwards, passed}));
  EXPECT_FALSE(event.CurrentRun());
  EXPECT_EQ(event.GetEventState(), EventState::None);
}

TEST_F(GeneralLiveEventTest, AStoredRunAtTheForcedDeactivationNumberIsDropped) {
  event.local.lastActiveRemoteData = MakeRun(5, Now0 - Day, Now0 + Day);
  event.local.lastEventNumber = 5;
  event.local.eventState = EventState::Active;
  event.local.activationStartTime = ToBinaryDate(clock.UtcNow());
  // The forced number is inclusive: 5 deactivates run 5. The same run is offered again here, and
  // lastEventNumber 5 marks it as already seen.
  Online(event, OneCohort({MakeRun(5, Now0 - Day, Now0 + Day)}, 5));
  EXPECT_EQ(event.local.activationStartTime, 0);
  EXPECT_FALSE(GeneralLiveEvent<EventRun>::HasActiveRun(event.local));
  EXPECT_NE(event.GetEventState(), EventState::Active) << "run 5 is not new, so it does not start again";
}

TEST_F(GeneralLiveEventTest, OnlineOnlyEventHasNoRunWithoutRemoteConfiguration) {
  event.config.isOnlineOnly = true;
  event.local.lastActiveRemoteData = MakeRun(5, Now0 - Day, Now0 + Day);
  event.local.eventState = EventState::Active;
  event.Initialize();
  EXPECT_FALSE(event.CurrentRun());

  TestEvent offline;
  // Copied after the first Initialize, so this also shows that the online-only event withholds its
  // stored run without erasing it from the local data.
  offline.local = event.local;
  offline.Initialize();
  ASSERT_TRUE(offline.CurrentRun()) << "an event that may run offline keeps its stored run";
  EXPECT_EQ(offline.CurrentRun()->number, 5);
}

TEST_F(GeneralLiveEventTest, VersionAndMarketPreconditions) {
  // The window from 0 to 1 is long over, yet the check passes: it does not look at timing. Empty
  // market lists restrict nothing, while a non-empty allowed list must contain the build's market.
  EventRun run = MakeRun(1, 0, 1);
  app::BuildConfigs build;
  build.versionCode = 10;
  build.market = app::Market::Myket;
  EXPECT_TRUE(CheckRunPreconditions(run, build));
  run.minVersion = 11;
  EXPECT_FALSE(CheckRunPreconditions(run, build));
  run.minVersion = 0;
  run.blockedMarkets = {app::Market::Myket};
  EXPECT_FALSE(CheckRunPreconditions(run, build));
  run.blockedMarkets.clear();
  run.allowedMarkets = {app::Market::GooglePlay};
  EXPECT_FALSE(CheckRunPreconditions(run, build));
  run.allowedMarkets.push_back(app::Market::Myket);
  EXPECT_TRUE(CheckRunPreconditions(run, build));
}

// A module that holds activation until released, as the ready-to-activate popup does.
class HoldingModule final : public LiveEventModule {
 public:
  std::string_view TypeName() const override { return "HoldingModule"; }
  bool CanActivate() override { return !hold; }
  void OnStateChange(EventState state, bool isNew) override { seen.push_back({state, isNew}); }
  bool hold = true;
  std::vector<std::pair<EventState, bool>> seen;
};

TEST_F(GeneralLiveEventTest, PhasesFollowTheClockAndAModuleCanHoldActivation) {
  auto module = std::make_unique<HoldingModule>();
  // Ownership moves to the event on the next line, so this borrowed pointer is valid as long as
  // the event keeps the module.
  HoldingModule* holding = module.get();
  event.AddModule(std::move(module), app::LiveEventModuleConfig{true, ""});
  std::vector<EventState> states;
  // Subscribed before the configuration arrives, so the list compared at the end holds the
  // transitions in order. The initial None is no change and does not appear.
  event.OnStateChanged.Add([&](EventState s) { states.push_back(s); });

  // Deadline before activation + 48 h: the active phase ends at the deadline.
  const EventRun run = MakeRun(1, Now0 + Day, Now0 + 2 * Day);
  // The pre-active phase opens at start - 1 day, which is Now0, so ten seconds earlier there is no
  // phase yet. While pre-active, the remaining time counts to the start.
  clock.SetUnixSeconds(Now0 - 10);
  Online(event, OneCohort({run}));
  EXPECT_EQ(event.GetEventState(), EventState::None);
  clock.SetUnixSeconds(Now0 + 1);
  event.UpdateTimer();
  EXPECT_EQ(event.GetEventState(), EventState::PreActive);
  EXPECT_EQ(event.GetRemainingTime(), hours(24) - std::chrono::seconds(1));

  clock.SetUnixSeconds(Now0 + Day + 60);
  event.UpdateTimer();
  EXPECT_EQ(event.GetEventState(), EventState::ReadyToActivate) << "the module holds activation";
  // Activation happens here, an hour after the start. 48 h from now would end at Now0 + 3 days 1
  // h, but the deadline is Now0 + 2 days, which leaves 23 h.
  clock.SetUnixSeconds(Now0 + Day + 3600);
  holding->hold = false;
  event.UpdateTimer();
  ASSERT_EQ(event.GetEventState(), EventState::Active);
  EXPECT_EQ(event.GetRemainingTime(), hours(23)) << "cut at the deadline, not 48 h";
  EXPECT_TRUE(holding->seen.back().second) << "a fresh activation is new to the modules";

  // A restart keeps the activation moment.
  TestEvent restarted;
  restarted.local = event.local;
  restarted.SetServerTime(clock.UtcNow());
  // With no remote configuration, the run and its activation moment can come only from the copied
  // local data.
  restarted.UpdateRemoteConfig(nullptr, "A");
  ASSERT_EQ(restarted.GetEventState(), EventState::Active);
  EXPECT_EQ(restarted.GetRemainingTime(), hours(23));

  clock.SetUnixSeconds(Now0 + 2 * Day + 3 * 3600);  // past the deadline and the 2 h post-active phase
  // One update crosses both the deadline and the end of the post-active phase, and listeners still
  // get PostActive before Finished. The event number outlives the run.
  event.UpdateTimer();
  EXPECT_EQ(event.GetEventState(), EventState::Finished);
  EXPECT_EQ(states, (std::vector<EventState>{EventState::PreActive, EventState::ReadyToActivate, EventState::Active,
                                             EventState::PostActive, EventState::Finished}));
  EXPECT_FALSE(GeneralLiveEvent<EventRun>::HasActiveRun(event.local));
  EXPECT_EQ(event.GetEventNumber(), 1);
}

TEST_F(GeneralLiveEventTest, ModuleDataIsKeptPerModuleType) {
  event.SetModuleData("LiveEventLeaderboardModule", "{\"tournamentId\":\"x\"}");
  event.SetModuleData("LiveEventScenarioModule", "{}");
  EXPECT_EQ(event.GetModuleData("LiveEventLeaderboardModule"), "{\"tournamentId\":\"x\"}");
  EXPECT_EQ(event.GetModuleData("Missing", "none"), "none");
}

TEST(LiveEventModuleFactoryTest, MakesOnlyRegisteredSlots) {
  LiveEventModuleFactory factory;
  EXPECT_THROW((void)factory.Create("popup"), std::invalid_argument);
  factory.Register("popup", [] { return std::make_unique<HoldingModule>(); });
  EXPECT_EQ(factory.Create("popup")->TypeName(), "HoldingModule");

  // An event makes its enabled, registered modules only.
  TestEvent event(&factory);
  event.config.modules.popup = app::LiveEventModuleConfig{true, ""};
  event.config.modules.scenario = app::LiveEventModuleConfig{true, ""};  // no maker: skipped
  event.config.modules.hudButton = app::LiveEventModuleConfig{false, ""};
  // Create throws for an unknown slot, but the event passes over an enabled slot without a maker.
  // Of three configured slots only popup is both enabled and registered.
  event.Initialize();
  EXPECT_EQ(event.Modules().size(), 1u);
  EXPECT_NE(event.GetModule<HoldingModule>(), nullptr);
}

}  // namespace
}  // namespace tilvane::live_events
