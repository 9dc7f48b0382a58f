/*
 * Checks the phases of a scheduled event, from pre-active through active and post-active to
 * finished, on a clock that the tests set by hand. JournalManager supplies the hooks the framework
 * calls: it counts them and keeps the saved records in memory. A test saves a schedule first,
 * since activation works from it, and then either asks for activation or ticks the manager at a
 * chosen time. The saved schedule and the client data together carry the state of a run, so
 * copying both into a second manager acts as a restart.
 */
#include "live_events/framework/BaseLiveEventManager.h"

#include <gtest/gtest.h>

#include "live_events/framework/LiveEventManager.h"

namespace tilvane::live_events {
namespace {

using std::chrono::hours;
using std::chrono::seconds;

constexpr std::int64_t T = 1767225600 + 10 * 86400;  // the run's start
constexpr int Day = 86400;

// A manager that journals its hooks and keeps its records in memory.
class JournalManager final : public LiveEventManager<LiveEventServerData> {
 public:
  void Initialize() override { Setup(stored, client); }
  // A schedule without a start or an end is dropped and the stored one stays. Otherwise the
  // current client data is passed back to Setup, so a new schedule doesn't wipe the progress or
  // the last event number.
  void SaveLiveEventData(const LiveEventServerData& data) override {
    if (data.startTime <= 0 || data.endTime <= 0) return;
    stored = data;
    Setup(stored, liveEventClientData);
  }
  void SaveCustomParameters(const std::map<std::string, std::string>& parameters) override { custom = parameters; }
  void SetActivationData() override { ++activations; }
  void SaveData() override { client = liveEventClientData; }
  // The event's own veto, which a test can switch to refuse activation although the schedule would
  // allow it.
  bool CanActiveEvent() override { return allowActive; }
  bool CanPreActiveEvent() override { return true; }
  void OnEventStart() override { ++starts; }
  void OnEventPostActive() override { ++postActives; }
  void OnEventFinished() override { ++finishes; }
  LiveEventType GetEventType() const override { return LiveEventType::RocketCannon; }
  bool IsEventActiveInContext(app::CoreLevelContext) const override { return IsEventActive(); }
  bool IsActiveInCoreGame(app::CoreLevelContext context, bool) const override { return IsEventActiveInContext(context); }
  void ScheduleNotificationsNow() override { ++reschedules; }

  LiveEventServerData stored;
  LiveEventClientData client;
  std::map<std::string, std::string> custom;
  bool allowActive = true;
  int activations = 0, starts = 0, postActives = 0, finishes = 0, reschedules = 0;
};

// Pre-active from a day before T, open for activation from T to T + 2 days, 24 hours long, with
// the deadline at T + 3 days.
LiveEventServerData Schedule(int postActiveHours = 6) {
  LiveEventServerData data;
  data.number = 3;
  data.preStartTime = static_cast<int>(T - Day);
  data.startTime = static_cast<int>(T);
  data.endTime = static_cast<int>(T + 2 * Day);
  data.duration = 24;
  data.deadline = static_cast<int>(T + 3 * Day);
  data.postActiveDuration = postActiveHours;
  return data;
}

class BaseLiveEventManagerTest : public ::testing::Test {
 protected:
  void At(std::int64_t unixSeconds) { clock.SetUnixSeconds(unixSeconds); }
  core::ManualClock clock;
  // Installs the manual clock for the test's lifetime. It is declared after the clock it points
  // to, so it is removed first.
  core::ScopedClock scoped{clock};
  JournalManager manager;
};

// The phases count from the moment of activation, not from the scheduled start. Activated at T + 1
// s, the event leaves Active 24 hours later, and its 6 post-active hours end 30 hours after
// activation.
TEST_F(BaseLiveEventManagerTest, RunsFromPreActiveThroughActiveAndPostActiveToFinished) {
  At(T - Day / 2);
  manager.SaveLiveEventData(Schedule());
  EXPECT_FALSE(manager.CheckEventActivation()) << "before the start the event only pre-activates";
  EXPECT_TRUE(manager.IsEventPreActive());

  At(T);
  manager.Tick();
  EXPECT_TRUE(manager.IsEventPreActive()) << "the windows are strict: at exactly the start it waits";
  EXPECT_EQ(manager.starts, 0);

  At(T + 1);
  manager.Tick();
  ASSERT_TRUE(manager.IsEventActive());
  EXPECT_EQ(manager.starts, 1);
  EXPECT_EQ(manager.reschedules, 1);
  EXPECT_EQ(manager.client.lastEventNumber, 3);
  manager.Tick();
  EXPECT_EQ(manager.RemainingTime.Value(), hours(24));
  EXPECT_EQ(manager.starts, 1) << "OnEventStart runs once";

  // This is exactly the last second of the 24 hours: the end counts as reached, although the start
  // had to be passed.
  At(T + 1 + 24 * 3600);
  manager.Tick();
  EXPECT_TRUE(manager.IsEventPostActive());
  EXPECT_EQ(manager.postActives, 1);

  At(T + 1 + 30 * 3600);
  manager.Tick();
  EXPECT_FALSE(manager.IsEventActive() || manager.IsEventPreActive() || manager.IsEventPostActive());
  EXPECT_EQ(manager.finishes, 1);
  EXPECT_EQ(manager.reschedules, 2);
  EXPECT_FALSE(manager.CheckEventActivation()) << "the same number never runs again";
}

// With zero post-active hours a single tick goes from Active to finished, and the post-active hook
// isn't called.
TEST_F(BaseLiveEventManagerTest, NoPostActiveDurationFinishesFromActive) {
  At(T + 10);
  manager.SaveLiveEventData(Schedule(0));
  ASSERT_TRUE(manager.CheckEventActivation());
  At(T + 10 + 24 * 3600);
  manager.Tick();
  EXPECT_EQ(manager.postActives, 0);
  EXPECT_EQ(manager.finishes, 1);
  EXPECT_FALSE(manager.IsEventPostActive());
}

TEST_F(BaseLiveEventManagerTest, ActiveDurationIsCutAtTheDeadline) {
  At(T + 2 * Day - 100);  // 24 h from now ends 100 s before the deadline
  auto data = Schedule();
  manager.SaveLiveEventData(data);
  ASSERT_TRUE(manager.CheckEventActivation());
  EXPECT_EQ(manager.client.duration, 24);
  // The time left is now 5.5 hours and 100 seconds, less than the 24 planned, so the duration
  // becomes 5.
  data.deadline = static_cast<int>(T + 2 * Day + 5 * 3600 + 1800);
  // Without this reset the manager would still be running number 3 and would refuse the same
  // number again.
  manager.liveEventClientData = {};
  manager.SaveLiveEventData(data);
  ASSERT_TRUE(manager.CheckEventActivation());
  EXPECT_EQ(manager.client.duration, 5) << "whole hours to the deadline, the fraction dropped";
}

// Each case breaks one condition and leaves the others fulfilled, so a refusal can come only from
// the one it names.
TEST_F(BaseLiveEventManagerTest, RefusalsKeepTheEventIdle) {
  struct Case {
    const char* name;
    std::int64_t now;
    int lastNumber;
    int minVersion;
    bool subclassAllows;
  };
  const Case cases[] = {
      {"after the end", T + 2 * Day + 1, 0, 0, true},
      {"an old number", T + 10, 3, 0, true},
      {"a newer build is needed", T + 10, 0, 5, true},
      {"the event refuses", T + 10, 0, 0, false},
  };
  for (const Case& c : cases) {
    JournalManager m;
    At(c.now);
    auto data = Schedule();
    data.minVersion = c.minVersion;
    // Set before the schedule is saved, because saving hands this client data to Setup.
    m.liveEventClientData.lastEventNumber = c.lastNumber;
    m.allowActive = c.subclassAllows;
    m.SaveLiveEventData(data);
    EXPECT_FALSE(m.CheckEventActivation()) << c.name;
    EXPECT_FALSE(m.IsEventActive()) << c.name;
    EXPECT_EQ(m.starts, 0) << c.name;
  }
}

TEST_F(BaseLiveEventManagerTest, DebuggerActivationSavesCustomParametersOnlyWhenTheEventRuns) {
  At(T + 10);
  manager.ActiveEventByDebugger(Schedule(), {{"a", "1"}});
  EXPECT_TRUE(manager.IsEventActive());
  EXPECT_EQ(manager.custom.at("a"), "1");

  JournalManager refused;
  refused.allowActive = false;
  refused.ActiveEventByDebugger(Schedule(), {{"a", "1"}});
  EXPECT_TRUE(refused.custom.empty());
}

// One hour of the 24 has passed, so 23 remain. The start hook must not run again for a run that is
// resumed.
TEST_F(BaseLiveEventManagerTest, ARestartResumesTheActivePhaseFromTheSavedStart) {
  At(T + 10);
  manager.SaveLiveEventData(Schedule());
  ASSERT_TRUE(manager.CheckEventActivation());

  JournalManager restarted;
  restarted.stored = manager.stored;
  restarted.client = manager.client;
  At(T + 10 + 3600);
  restarted.Initialize();
  restarted.Tick();
  EXPECT_TRUE(restarted.IsEventActive());
  EXPECT_EQ(restarted.RemainingTime.Value(), hours(23));
  EXPECT_EQ(restarted.starts, 0);
}

TEST_F(BaseLiveEventManagerTest, TickActionsMayRemoveThemselves) {
  int runs = 0;
  BaseLiveEventManager::ActionId id = 0;
  // The action captures the id by reference, because the id is known only once the call returns.
  // It is set by the time the first tick runs the action.
  id = manager.AddActionToBeDoneInTicks([&] {
    ++runs;
    manager.RemoveActionToBeDoneInTicks(id);
  });
  manager.Tick();
  manager.Tick();
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace tilvane::live_events
