// The local-notification plan: hour windows, spacing, sections and ids, then when runs happen and what
// reaches the device.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "analytics/NotificationAdapter.h"
#include "analytics/NotificationManager.h"
#include "analytics/NotificationProvider.h"
#include "analytics/TestNotificationProvider.h"
#include "app/services/IsolateModeManager.h"
#include "app/services/LogHelper.h"
#include "platform/core/Time.h"
#include "platform/di/Context.h"
#include "platform/services/LocalNotificationService.h"
#include "platform/di/Injector.h"
#include "support/Harness.h"

namespace tilvane::analytics {
namespace {

using namespace std::chrono;
using app::NotificationInstant;

// 2026-01-01, a Thursday, at the given hour.
NotificationInstant At(double hour) {
  // Rounded to whole seconds, so fractions of an hour work too: 0.5 becomes 1800 seconds after
  // midnight.
  return NotificationInstant(sys_days(year(2026) / January / 1)) + seconds(std::llround(hour * 3600.0));
}

double HoursAfter(NotificationInstant from, NotificationInstant to) { return duration<double, std::ratio<3600>>(to - from).count(); }

app::NotificationLimitPeriod Period(float start, float stop, float minInterval, float section, int perSection) {
  return {start, stop, minInterval, section, perSection};
}

// Has one content variation, because a notification without content is planned but not posted. The
// title carries the id.
app::NotificationConfig Notification(int id, int priority = 0) {
  app::NotificationConfig config;
  config.id = id;
  config.priority = priority;
  app::NotificationContent content;
  content.title.defaultValue = "Title " + std::to_string(id);
  content.body.defaultValue = "Body";
  config.contentVariations.push_back(content);
  return config;
}

NotificationInfo Candidate(const app::NotificationConfig& config, const app::NotificationGroupConfig& group,
                           std::optional<NotificationInstant> start = {}, std::optional<NotificationInstant> stop = {}) {
  // The info keeps the addresses of the configuration and the group, so both must outlive the
  // candidate and a plan made from it. Passing a temporary would leave a dangling pointer.
  NotificationInfo info;
  info.config = &config;
  info.cohortConfig = &group;
  info.startConstraint = start;
  info.stopConstraint = stop;
  return info;
}

// A group with no initial delay and one period of three days in sections of a day.
app::NotificationGroupConfig OpenGroup(float minInterval = 0.0f, int perSection = 10) {
  app::NotificationGroupConfig group;
  group.periods = {Period(0, 72, minInterval, 24, perSection)};
  return group;
}

// Gives the hours in the order of the plan, counted from the session stop and not from midnight.
std::vector<double> PlacedHours(const std::vector<NotificationManager::Placement>& plan, NotificationInstant stop) {
  std::vector<double> hours;
  for (const auto& placement : plan) hours.push_back(HoursAfter(stop, placement.time));
  return hours;
}

TEST(NotificationPlanTest, HourRangesGiveTheirDailyWindowsInConfiguredOrder) {
  struct Case {
    const char* name;
    std::vector<std::pair<float, float>> ranges;
    double sessionStopHour;
    double expectedHourOfDay;  // on the first day
  };
  const Case cases[] = {
      // A range over midnight gives the morning part first, then the evening part of the same day.
      {"over midnight, before 2", {{22, 2}}, 1.0, 1.0},
      {"over midnight, after 2", {{22, 2}}, 3.0, 22.0},
      // Ranges of one day are tried in their order, not by the hour.
      {"evening range listed first", {{18, 21}, {9, 12}}, 8.0, 18.0},
      {"morning range listed first", {{9, 12}, {18, 21}}, 8.0, 9.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const app::NotificationGroupConfig group = OpenGroup();
    app::NotificationConfig config = Notification(1);
    for (const auto& [from, to] : c.ranges) config.timeConstraints.hourRanges.push_back({app::NotificationTimeRangeMode::None, from, to});
    const NotificationInstant stop = At(c.sessionStopHour);
    // The second argument is the run's own delay in hours and the last one the hard limit in days.
    // Thirty days lie far beyond the group's 72 hours, so that limit plays no part here.
    const auto plan = NotificationManager::Plan({Candidate(config, group)}, 0.0f, stop, stop, 30.0f);
    ASSERT_EQ(plan.size(), 1u);
    // Counted from midnight, since the session stops at a different hour in each case.
    EXPECT_DOUBLE_EQ(HoursAfter(At(0), plan[0].time), c.expectedHourOfDay);
  }
}

// Both want hour 6 and the higher priority gets it. With an interval of 4 hours the other moves to
// exactly 10, so a distance equal to the interval is enough. An ignorance of 1 shrinks the
// interval to nothing, and both share hour 6.
TEST(NotificationPlanTest, SpacingIsInclusiveAndTheIgnoranceShrinksIt) {
  const NotificationInstant stop = At(0);
  const app::NotificationGroupConfig group = OpenGroup(4.0f);
  const app::NotificationConfig first = Notification(1, 10);
  app::NotificationConfig second = Notification(2, 5);
  app::NotificationConfig ignoring = Notification(3, 5);
  ignoring.timeConstraints.notificationIntervalLimitIgnorance = 1.0f;

  const auto spaced = NotificationManager::Plan(
      {Candidate(first, group, At(6)), Candidate(second, group, At(6))}, 0.0f, stop, stop, 30.0f);
  EXPECT_EQ(PlacedHours(spaced, stop), (std::vector<double>{6.0, 10.0}));

  const auto together = NotificationManager::Plan(
      {Candidate(first, group, At(6)), Candidate(ignoring, group, At(6))}, 0.0f, stop, stop, 30.0f);
  EXPECT_EQ(PlacedHours(together, stop), (std::vector<double>{6.0, 6.0}));
}

TEST(NotificationPlanTest, ManyNotificationsWithoutSpacingShareOneHour) {
  // Each placement without spacing used to split every free range touching its hour in two: 60 of them
  // would have needed 2^60 ranges.
  const NotificationInstant stop = At(0);
  // A hundred per section is more than the 60 candidates, so the count limit cannot push one of
  // them to another day.
  const app::NotificationGroupConfig group = OpenGroup(4.0f, 100);
  std::vector<app::NotificationConfig> configs;
  for (int id = 1; id <= 60; ++id) {
    configs.push_back(Notification(id));
    configs.back().timeConstraints.notificationIntervalLimitIgnorance = 1.0f;
  }
  std::vector<NotificationInfo> candidates;
  // A second loop, started when `configs` is complete. Candidates hold addresses into the vector,
  // and a later push_back could move its elements.
  for (const app::NotificationConfig& config : configs) candidates.push_back(Candidate(config, group, At(5)));
  const auto plan = NotificationManager::Plan(candidates, 0.0f, stop, stop, 30.0f);
  EXPECT_EQ(PlacedHours(plan, stop), std::vector<double>(60, 5.0));
}

TEST(NotificationPlanTest, SectionsRationPlacementsAndTheLimitCanBeIgnoredWhileItStillCounts) {
  const NotificationInstant stop = At(0);
  // The priorities 30, 20 and 10 fix the order of placement as a, b, c, so c is the one left over
  // when a section is full.
  const app::NotificationConfig a = Notification(1, 30);
  app::NotificationConfig b = Notification(2, 20);
  const app::NotificationConfig c = Notification(3, 10);

  // Two a day: the third lands at the start of the second day.
  const app::NotificationGroupConfig twoADay = OpenGroup(0.0f, 2);
  const auto rationed = NotificationManager::Plan({Candidate(a, twoADay), Candidate(b, twoADay), Candidate(c, twoADay)},
                                                  0.0f, stop, stop, 30.0f);
  EXPECT_EQ(PlacedHours(rationed, stop), (std::vector<double>{0.0, 0.0, 24.0}));

  // Ignoring the limit places into a full day...
  b.timeConstraints.ignoreSectionCountLimit = true;
  const app::NotificationGroupConfig oneADay = OpenGroup(0.0f, 1);
  EXPECT_EQ(PlacedHours(NotificationManager::Plan({Candidate(a, oneADay), Candidate(b, oneADay)}, 0.0f, stop, stop, 30.0f), stop),
            (std::vector<double>{0.0, 0.0}));
  // ...and the placement still counts: with two a day, the third no longer fits into the first day.
  EXPECT_EQ(PlacedHours(NotificationManager::Plan({Candidate(a, twoADay), Candidate(b, twoADay), Candidate(c, twoADay)},
                                                  0.0f, stop, stop, 30.0f),
                        stop),
            (std::vector<double>{0.0, 0.0, 24.0}));
}

TEST(NotificationPlanTest, OneIdIsPlacedOnceAndTheNextCandidateOfItIsTriedOnlyWhenTheFirstFindsNoPlace) {
  const NotificationInstant stop = At(0);
  const app::NotificationGroupConfig group = OpenGroup();
  const app::NotificationConfig high = Notification(7, 10);
  const app::NotificationConfig low = Notification(7, 1);

  // The lower priority is listed first on purpose: the choice goes by priority and not by the
  // position in the list.
  const auto both = NotificationManager::Plan({Candidate(low, group, At(30)), Candidate(high, group, At(5))}, 0.0f, stop,
                                              stop, 30.0f);
  ASSERT_EQ(both.size(), 1u);
  // Both configurations have id 7, so only the address tells which of them was placed.
  EXPECT_EQ(both[0].info.config, &high);

  // The first (by priority) has a window after the last period: dropped, so the second of its id goes in.
  const auto fallback = NotificationManager::Plan({Candidate(low, group, At(30)), Candidate(high, group, At(100))}, 0.0f,
                                                  stop, stop, 30.0f);
  ASSERT_EQ(fallback.size(), 1u);
  EXPECT_EQ(fallback[0].info.config, &low);
  EXPECT_DOUBLE_EQ(HoursAfter(stop, fallback[0].time), 30.0);
}

TEST(NotificationPlanTest, NothingIsPlacedBeforeTheInitialDelayWithoutPeriodsOrPastTheHardLimit) {
  const NotificationInstant stop = At(0);
  app::NotificationGroupConfig delayed = OpenGroup();
  delayed.minInitialDelay = 2.0f;
  app::NotificationConfig config = Notification(1);
  // Half of 2 hours leaves 1 hour. That is longer than the run's delay of one sixth of an hour,
  // and the longer of the two decides.
  config.timeConstraints.initialDelayLimitIgnorance = 0.5f;
  // The group's 2 h, half ignored, against the run's 10 minutes.
  EXPECT_EQ(PlacedHours(NotificationManager::Plan({Candidate(config, delayed)}, 1.0f / 6.0f, stop, stop, 30.0f), stop),
            (std::vector<double>{1.0}));
  // At shutdown the run's delay is 0: with no group delay a notification can sit at the session stop itself.
  const app::NotificationGroupConfig open = OpenGroup();
  EXPECT_EQ(PlacedHours(NotificationManager::Plan({Candidate(config, open)}, 0.0f, stop, stop, 30.0f), stop),
            (std::vector<double>{0.0}));

  // Without periods there is no stretch of time to place into, so the plan is empty even though
  // nothing else restricts the candidate.
  const app::NotificationGroupConfig noPeriods;
  EXPECT_TRUE(NotificationManager::Plan({Candidate(config, noPeriods)}, 0.0f, stop, stop, 30.0f).empty());

  app::NotificationGroupConfig longPeriod;
  // The period reaches to hour 1000, which leaves the hard limit as the only end. Two days are 48
  // hours, so hour 49 falls outside and hour 47 inside.
  longPeriod.periods = {Period(0, 1000, 0, 24, 5)};
  EXPECT_TRUE(NotificationManager::Plan({Candidate(config, longPeriod, At(49))}, 0.0f, stop, stop, 2.0f).empty());
  EXPECT_EQ(NotificationManager::Plan({Candidate(config, longPeriod, At(47))}, 0.0f, stop, stop, 2.0f).size(), 1u);
}

// A provider whose candidates the test sets.
class ListProvider final : public NotificationProvider {
 public:
  // Returns a copy of the current list, so a change made by a test takes effect at the next run
  // and not before.
  std::vector<NotificationInfo> GetNotifications() override { return candidates; }
  std::vector<NotificationInfo> candidates;
};

// The test notification of the one group the test sets up, whatever the cohort.
class GroupTestNotification final : public TestNotificationProvider {
 public:
  void Inject(di::Injector&) {}
  // Dereferences `group`, which must therefore be set before this is called; the fixture does so
  // before the provider is bound.
  std::vector<NotificationInfo> GetNotifications() override { return {*GetNotificationInfo(*group)}; }
  const app::NotificationGroupConfig* group = nullptr;
};

// Can be switched in the middle of a test, so that one run happens normally and a later step in
// isolate mode.
class SwitchableIsolateMode final : public app::IsolateModeManager {
 public:
  bool IsIOSIsolateModeActive() override { return on; }
  bool on = false;
};

class NotificationRunsTest : public ::testing::Test {
 protected:
  NotificationRunsTest() {
    // The service is one instance for the whole process, and without this the pending
    // notifications of one test would show up in the next. The destructor body clears it as well,
    // but the context is destroyed only after that body.
    service.Reset();
    group.periods = {Period(0, 72, 0, 24, 10)};
    config.hardLimitDay = 30;
    provider.candidates = {Candidate(first, group, At(3))};
    di::DiContainer& c = context.Container();
    c.Bind<app::NotificationsConfig>().FromInstance(config);
    c.Bind<app::IsolateModeManager>().FromInstance(isolate);
    c.Bind<NotificationProvider>().FromInstance(provider);
    testProvider.group = &group;
    c.Bind<TestNotificationProvider>().FromInstance(testProvider);
    c.Bind<NotificationAdapter>().AsSingle();
    c.BindInterfacesAndSelfTo<NotificationManager>().AsSingle();
    context.Start();
    manager = &c.Resolve<NotificationManager>();
  }
  ~NotificationRunsTest() override { service.Reset(); }

  // Frames until the engine time reaches `seconds`, ticking the scheduler each frame.
  void RunUntil(double seconds) {
    // Frames of 0.01 s add up with rounding errors. Without the small margin a sum just below the
    // target would cost one more frame, which matters to tests that look at hundredths of a
    // second.
    while (core::Time::RealtimeSinceStartup() < seconds - 1e-9) {
      harness.Frame(0.01f);
      // The tick follows the frame, so the scheduler sees the new time at once, including the
      // frame that reaches the target.
      manager->Tick();
    }
  }
  std::vector<int> PendingIds() {
    std::vector<int> ids;
    for (const auto& pending : service.Pending()) ids.push_back(pending.notification.id);
    return ids;
  }

  // Declared first and so destroyed last. The context comes after the configurations and providers
  // and goes before them, which keeps them alive while it shuts down.
  testing::Harness harness;
  services::LocalNotificationService& service = services::LocalNotificationService::Instance();
  app::NotificationsConfig config;
  app::NotificationGroupConfig group;
  app::NotificationConfig first = Notification(1);
  app::NotificationConfig second = Notification(2);
  ListProvider provider;
  GroupTestNotification testProvider;
  SwitchableIsolateMode isolate;
  di::Context context;
  NotificationManager* manager = nullptr;
};

TEST_F(NotificationRunsTest, RunsStartAtTenSecondsAndAreAtLeastATenthOfASecondApart) {
  RunUntil(5.0);
  // Asking directly does not get round the first ten seconds: the call returns without a run, and
  // the device stays empty.
  manager->ScheduleNotificationsNow();
  EXPECT_TRUE(PendingIds().empty()) << "no run in the first 10 s";

  RunUntil(10.0);
  EXPECT_EQ(PendingIds(), (std::vector<int>{1})) << "the first routine run";

  // A new candidate changes nothing by itself; it has to wait for the next run to be read.
  provider.candidates.push_back(Candidate(second, group, At(4)));
  RunUntil(10.05);
  // The last run was at 10.0 s, so at 10.05 s only half of the required 0.1 s has passed. The
  // request is kept and not dropped, and a later tick carries it out without being asked again.
  manager->ScheduleNotificationsNow();
  EXPECT_EQ(PendingIds(), (std::vector<int>{1})) << "too soon after the last run: waits for its moment";
  RunUntil(10.11);
  EXPECT_EQ(PendingIds(), (std::vector<int>{1, 2})) << "carried out by the tick 0.1 s after the run";
}

TEST_F(NotificationRunsTest, IsolateModeLeavesTheDevicesPendingNotificationsAsTheyAre) {
  RunUntil(10.0);
  ASSERT_EQ(PendingIds(), (std::vector<int>{1}));
  isolate.on = true;
  // Another candidate is offered before the shutdown, so a run that did reach the device would
  // show as id 2. Id 1 staying alone means that nothing was cancelled and nothing added.
  provider.candidates = {Candidate(second, group, At(4))};
  manager->Dispose();
  EXPECT_EQ(PendingIds(), (std::vector<int>{1}));
}

TEST_F(NotificationRunsTest, WhatReachesTheDevice) {
  std::vector<std::string> warnings;
  // Only warnings are collected, by reference into a local. The previous sink is put back ahead of
  // the first ASSERT on the results, since a failing ASSERT leaves the test at once.
  const app::LogHelper::Sink previous = app::LogHelper::SetSink([&](core::LogLevel level, std::string_view line) {
    if (level == core::LogLevel::Warning) warnings.emplace_back(line);
  });
  // Two different gaps: this one has no content at all and is not posted, while the next has
  // content with an empty title and is posted under the title "Notification".
  app::NotificationConfig silent = Notification(5);
  silent.contentVariations.clear();
  app::NotificationConfig untitled = Notification(6);
  untitled.contentVariations[0].title.defaultValue.clear();
  group.testNotification = Notification(99);
  provider.candidates = {Candidate(silent, group, At(3)), Candidate(untitled, group, At(3))};

  RunUntil(10.0);
  // Taken right before the request with no frame in between, so both use the same time. It is cut
  // to whole seconds to match the fire time.
  const auto testTime = floor<seconds>(core::Clock::Current().LocalNow()) + seconds(30);
  manager->ScheduleTestNotification(30);
  // Goes past the 0.1 s gap after the run at 10.0 s, so that a request made just now can be
  // carried out.
  RunUntil(10.2);
  app::LogHelper::SetSink(previous);

  const std::vector<services::PendingLocalNotification> pending = service.Pending();
  ASSERT_EQ(pending.size(), 2u) << "the candidate without content is placed but not posted";
  EXPECT_EQ(pending[0].notification.id, 6);
  EXPECT_EQ(pending[0].notification.title, "Notification");
  EXPECT_EQ(pending[0].notification.channelId, "morvessa_default");
  EXPECT_TRUE(pending[0].repostWhenCleared);
  EXPECT_EQ(pending[1].notification.id, 99);
  EXPECT_EQ(pending[1].notification.fireTime, testTime) << "the test notification, 30 s after it was asked for";
  ASSERT_FALSE(warnings.empty());
  EXPECT_NE(warnings.back().find("Notification with id=5 has no content"), std::string::npos);
  provider.candidates.clear();  // the shutdown run comes after this test's configurations are gone
}

}  // namespace
}  // namespace tilvane::analytics
