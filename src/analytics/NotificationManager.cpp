/*
 * Turns the providers' candidates into a timed plan and hands it to the device adapter. Tick,
 * ScheduleNotificationsNow and Dispose lead to ScheduleNotifications, which takes the current time
 * as the session's stop and calls Plan. Plan feeds the candidates by priority to one Planner,
 * whose record of placed ids, hours and section counts lets earlier candidates limit later ones.
 * In the Planner, control runs from TryPlace through DayWindows and Offer to PlaceInSections, with
 * hours counted from the session's stop. Initialize has to run first, since it stores the session
 * start that relative ranges use.
 */
#include "analytics/NotificationManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <utility>

#include "analytics/NotificationAdapter.h"
#include "analytics/NotificationProvider.h"
#include "analytics/TestNotificationProvider.h"
#include "app/services/IsolateModeManager.h"
#include "app/services/LogHelper.h"
#include "platform/core/Clock.h"
#include "platform/core/Time.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {
namespace {

using app::NotificationInstant;
using Seconds = std::chrono::seconds;

Seconds HoursToSeconds(double hours) { return Seconds(std::llround(hours * 3600.0)); }

double HoursBetween(NotificationInstant from, NotificationInstant to) {
  return std::chrono::duration<double, std::ratio<3600>>(to - from).count();
}

NotificationInstant LocalNow() {
  return std::chrono::floor<Seconds>(core::Clock::Current().LocalNow());
}

// The working state of one run: what is placed so far, its hours and the count of every section.
class Planner {
 public:
  Planner(NotificationInstant sessionStart, NotificationInstant sessionStop, float hardLimitDay)
      : _sessionStart(sessionStart), _sessionStop(sessionStop), _hardLimitHours(24.0 * hardLimitDay) {}

  // Narrows the candidate's allowed span, then offers it day by day until a window takes it or a
  // limit ends the search. An id that could not be placed stays open for a later candidate that
  // shares it.
  void TryPlace(const NotificationInfo& info, float runMinInitialDelay) {
    if (info.config == nullptr || info.cohortConfig == nullptr) return;
    if (_placedIds.contains(info.config->id)) return;
    const app::NotificationTimeConstraints& constraints = info.config->timeConstraints;
    const app::NotificationGroupConfig& group = *info.cohortConfig;

    // The group's delay shrinks by the ignored share, but the run's own minimum still holds: a 2 h
    // delay with an ignorance of 0.5 gives 1 h, and with an ignorance of 1 only the run's minimum
    // is left.
    const double initialDelay = std::max(
        static_cast<double>((1.0f - constraints.initialDelayLimitIgnorance) * group.minInitialDelay),
        static_cast<double>(runMinInitialDelay));
    _allowedStart = _sessionStop + HoursToSeconds(initialDelay);
    _intervalCoefficient = 1.0 - constraints.notificationIntervalLimitIgnorance;

    NotificationInstant start = constraints.timeRange.GetStartDateTime(_sessionStart, _sessionStop);
    NotificationInstant stop = constraints.timeRange.GetStopDateTime(_sessionStart, _sessionStop);
    if (info.startConstraint && start < *info.startConstraint) start = *info.startConstraint;
    if (info.stopConstraint && stop > *info.stopConstraint) stop = *info.stopConstraint;
    if (start < _allowedStart) start = _allowedStart;
    if (start > stop) return;

    // Begins at midnight rather than at start, because windows are built from whole days and
    // clipped to the span afterwards.
    for (NotificationInstant day = std::chrono::floor<std::chrono::days>(start); day <= stop; day += std::chrono::days(1)) {
      for (const auto& [from, to] : DayWindows(day, constraints.hourRanges)) {
        if (from > stop || start > to) continue;
        if (Offer(info, std::max(from, start), std::min(to, stop)) == Answer::Stop) return;
      }
    }
  }

  std::vector<NotificationManager::Placement> TakePlacements() { return std::move(_placed); }

 private:
  // Stop ends the candidate's search, either because it was placed or because a limit was reached.
  enum class Answer { GoOn, Stop };
  using Window = std::pair<NotificationInstant, NotificationInstant>;
  using Range = std::pair<double, double>;

  // The hour of the day of a range's bound: its own hours, or the hour reached from the session's start or stop.
  double BoundHour(const app::NotificationHourRange& range, float hours) const {
    switch (range.mode) {
      case app::NotificationTimeRangeMode::RelativeFromSessionStart:
        return app::NotificationHourRange::HourOfDay(_sessionStart + HoursToSeconds(hours));
      case app::NotificationTimeRangeMode::RelativeFromSessionStop:
        return app::NotificationHourRange::HourOfDay(_sessionStop + HoursToSeconds(hours));
      default: return hours;
    }
  }

  // The day's windows in the configured order; a range that crosses midnight gives its morning part first.
  std::vector<Window> DayWindows(NotificationInstant day, const std::vector<app::NotificationHourRange>& ranges) const {
    const NotificationInstant nextDay = day + std::chrono::days(1);
    if (ranges.empty()) return {{day, nextDay}};
    std::vector<Window> windows;
    for (const app::NotificationHourRange& range : ranges) {
      const double h1 = BoundHour(range, range.startHour);
      const double h2 = BoundHour(range, range.stopHour);
      // A range of 22 to 6 gives 00:00-06:00 and 22:00-24:00 of the same day; the rest of the
      // night comes with the next day's windows.
      if (h2 < h1) {
        windows.emplace_back(day, day + HoursToSeconds(h2));
        windows.emplace_back(day + HoursToSeconds(h1), nextDay);
      } else {
        windows.emplace_back(day + HoursToSeconds(h1), day + HoursToSeconds(h2));
      }
    }
    return windows;
  }

  // The period whose spacing applies near hour p; -1 without periods.
  static int ClosestPeriodIndex(const std::vector<app::NotificationLimitPeriod>& periods, double p) {
    // The periods must be in ascending order. With 0-24 and 48-72, hour 30 lies in the gap and
    // takes the second; hour 24 does too, since a stop hour is exclusive; hour 80 falls back to
    // the last.
    if (periods.empty()) return -1;
    if (p < periods.front().periodStartHour) return 0;
    for (std::size_t i = 0; i < periods.size(); ++i)
      if (periods[i].periodStopHour > p) return static_cast<int>(i);
    return static_cast<int>(periods.size()) - 1;
  }

  Answer Offer(const NotificationInfo& info, NotificationInstant a, NotificationInstant b) {
    if (b < _allowedStart) return Answer::GoOn;
    const std::vector<app::NotificationLimitPeriod>& periods = info.cohortConfig->periods;
    const double ha = HoursBetween(_sessionStop, a);
    const double hb = HoursBetween(_sessionStop, b);
    // Both limits test the window's start, and a start exactly on a limit still goes on.
    if (ha > _hardLimitHours) return Answer::Stop;
    if (!periods.empty() && ha > periods.back().periodStopHour) return Answer::Stop;
    if (hb < ha) return Answer::GoOn;

    // The parts of the window still open, in hours after the session's stop. With 2 to 20 open, an
    // earlier placement at hour 10 and a spacing of 4 h leave 2 to 6 and 14 to 20.
    std::vector<Range> free{{ha, hb}};
    for (const double p : _placedHours) {
      if (free.empty()) break;
      const int k = ClosestPeriodIndex(periods, p);
      if (k == -1) break;
      // The spacing comes from the candidate's own group and coefficient, not from those of the
      // notification placed earlier.
      const double m = _intervalCoefficient * periods[static_cast<std::size_t>(k)].minInterval;
      // No spacing excludes nothing (the bounds are inclusive). Cutting the ranges at p anyway would double
      // every range that touches p, once per placement at that hour.
      if (m <= 0.0) continue;
      const double lo = p - m;
      const double hi = p + m;
      std::vector<std::size_t> removed;
      // Taken before the loop, so the right halves that a split appends are not visited again for
      // the same p.
      const std::size_t count = free.size();
      for (std::size_t i = 0; i < count; ++i) {
        // This must be a copy: free[i] is overwritten, and emplace_back may move the storage,
        // before e is last read.
        const auto [s, e] = free[i];
        if (lo < s && hi > e) {
          removed.push_back(i);
        } else if (lo >= s && hi <= e) {
          free[i] = {s, lo};
          free.emplace_back(hi, e);
        } else if (lo >= s) {
          free[i] = {s, std::min(e, lo)};
        } else if (hi <= e) {
          free[i] = {std::max(hi, s), e};
        }
      }
      // Erasing from the highest index down keeps the remaining indexes valid.
      for (auto it = removed.rbegin(); it != removed.rend(); ++it) free.erase(free.begin() + static_cast<std::ptrdiff_t>(*it));
    }

    bool lastSectionFull = false;
    for (const auto& [s, e] : free)
      if (PlaceInSections(info, s, e, lastSectionFull)) return Answer::Stop;
    return lastSectionFull ? Answer::Stop : Answer::GoOn;
  }

  // Puts the candidate into the first section that overlaps s to e and has room, and tells whether
  // it did. A group without periods has no sections, so its candidates are never placed.
  bool PlaceInSections(const NotificationInfo& info, double s, double e, bool& lastSectionFull) {
    const std::vector<app::NotificationLimitPeriod>& periods = info.cohortConfig->periods;
    const bool ignoreLimit = info.config->timeConstraints.ignoreSectionCountLimit;
    for (std::size_t i = 0; i < periods.size(); ++i) {
      const app::NotificationLimitPeriod& period = periods[i];
      // A section length of zero or less has to be skipped, because the section loop would never
      // reach the period's end.
      if (e < period.periodStartHour || s >= period.periodStopHour || period.sectionDurationHours <= 0.0f ||
          period.periodStartHour >= period.periodStopHour)
        continue;
      float sectionStart = period.periodStartHour;
      for (int j = 0;; ++j) {
        const float sectionEnd = sectionStart + period.sectionDurationHours;
        if (s < sectionEnd && e >= sectionStart) {
          // Indexing creates a zero on first use. The key holds the period's position and the
          // section's number but not the group, so candidates of different groups share these
          // counts.
          int& count = _sectionCounts[static_cast<int>(i)][j];
          if (!ignoreLimit && count >= period.notificationsPerSection) {
            if (i + 1 == periods.size() && period.periodStopHour <= sectionEnd) lastSectionFull = true;
          } else {
            // The earliest hour inside both the range and the section. For a range of 4 to 10 and
            // 8 h sections from hour 0, a full first section moves the placement to hour 8.
            const double t = std::max(s, static_cast<double>(sectionStart));
            _placed.push_back({info, _sessionStop + HoursToSeconds(t)});
            _placedIds.insert(info.config->id);
            _placedHours.push_back(t);
            // Counted even for a candidate that ignores the limit, so it takes room from later
            // ones.
            ++count;
            return true;
          }
        }
        if (sectionEnd >= period.periodStopHour) break;
        sectionStart += period.sectionDurationHours;
      }
    }
    return false;
  }

  NotificationInstant _sessionStart;
  NotificationInstant _sessionStop;
  double _hardLimitHours;
  // Of the candidate being placed.
  NotificationInstant _allowedStart{};
  double _intervalCoefficient = 1.0;

  std::vector<NotificationManager::Placement> _placed;
  std::vector<double> _placedHours;
  std::map<int, std::map<int, int>> _sectionCounts;
  std::set<int> _placedIds;
};

}  // namespace

void NotificationManager::Inject(di::Injector& in) {
  in(_notificationProviders)(_notificationAdapter)(_notificationsConfig)
      .Optional(_isolateModeManager)
      .Optional(_testNotificationProvider);
}

void NotificationManager::Initialize() { _sessionStart = LocalNow(); }

double NotificationManager::EngineTime() { return core::Time::RealtimeSinceStartup(); }

void NotificationManager::Tick() {
  const double now = EngineTime();
  if (now >= _nextPreschedulingTime) RunNowAndReschedule(now);
}

// Goes past the timing checks, so the last plan is made even right after another run.
void NotificationManager::Dispose() { ScheduleNotifications(0.0f); }

void NotificationManager::ScheduleNotificationsNow() {
  const double now = EngineTime();
  // The request can be dropped here because Tick makes its first run at this same moment.
  if (now < PreschedulingInitialDelay) return;
  if (now < _lastPreschedulingTime + PreschedulingMinInterval) {
    // After a run at 20.00 s, requests at 20.03 and 20.07 both set 20.10 and share one run.
    _nextPreschedulingTime = _lastPreschedulingTime + PreschedulingMinInterval;
    return;
  }
  RunNowAndReschedule(now);
}

void NotificationManager::ScheduleTestNotification(int timeFromNowSeconds) {
  // Fixed before the request is made, so a dropped or delayed run does not shift the time.
  _testNotifTime = LocalNow() + Seconds(timeFromNowSeconds);
  ScheduleNotificationsNow();
}

void NotificationManager::RunNowAndReschedule(double now) {
  _lastPreschedulingTime = now;
  _nextPreschedulingTime = now + PreschedulingMaxInterval;
  ScheduleNotifications(RunningMinInitialDelayHours);
}

std::vector<NotificationManager::Placement> NotificationManager::Plan(std::vector<NotificationInfo> candidates,
                                                                      float minInitialDelayHours,
                                                                      NotificationInstant sessionStart,
                                                                      NotificationInstant sessionStop,
                                                                      float hardLimitDay) {
  // Stable, so equal priorities keep the providers' order. The comparison reads config unchecked;
  // callers must filter out null ones first.
  std::stable_sort(candidates.begin(), candidates.end(), [](const NotificationInfo& a, const NotificationInfo& b) {
    return a.config->priority > b.config->priority;
  });
  Planner planner(sessionStart, sessionStop, hardLimitDay);
  for (const NotificationInfo& candidate : candidates) planner.TryPlace(candidate, minInitialDelayHours);
  return planner.TakePlacements();
}

void NotificationManager::ScheduleNotifications(float minInitialDelayHours) {
  // Returns before the cancel, so notifications already pending on the device are left as they
  // are.
  if (_isolateModeManager != nullptr && _isolateModeManager->IsIOSIsolateModeActive()) return;
  const NotificationInstant sessionStop = LocalNow();
  std::vector<NotificationInfo> candidates;
  for (NotificationProvider* provider : _notificationProviders) {
    std::vector<NotificationInfo> list = provider->GetNotifications();
    for (NotificationInfo& info : list)
      if (info.config != nullptr && info.cohortConfig != nullptr) candidates.push_back(std::move(info));
  }
  const std::vector<Placement> plan =
      Plan(std::move(candidates), minInitialDelayHours, _sessionStart, sessionStop, _notificationsConfig->hardLimitDay);

  // Must precede the loop, which would otherwise lose what it has just scheduled.
  _notificationAdapter->CancelAllNotifications();
  for (const Placement& placement : plan) {
    _notificationAdapter->ScheduleNotification(placement.info, placement.time);
    if (placement.info.config->contentVariations.empty()) {
      app::LogHelper::WriteWarning("[NotificationManager]: WARNING: Notification with id=" +
                                   std::to_string(placement.info.config->id) +
                                   " has no content (in its content variations), therefore will not be shown.");
    }
  }
  // Posted outside the plan, so neither spacing nor section counts apply to it.
  if (_testNotifTime && _testNotificationProvider != nullptr) {
    for (const NotificationInfo& test : _testNotificationProvider->GetNotifications())
      _notificationAdapter->ScheduleNotification(test, *_testNotifTime);
    _testNotifTime.reset();
  }
}

}  // namespace tilvane::analytics
