// The time arithmetic of the notification records: hybrid times (an offset in the relative modes, a date in the
// absolute one), time ranges and daily hour windows. Instants are UTC-free calendar instants
// (std::chrono::sys_seconds); the caller gives them in the zone it plans in.
#pragma once
#include <chrono>
#include <cmath>

#include "platform/json/JsonRecord.h"

namespace tilvane::app {

using NotificationInstant = std::chrono::sys_seconds;

enum class NotificationTimeRangeMode { None = 0, RelativeFromSessionStart = 1, RelativeFromSessionStop = 2, Absolute = 3 };

// In the relative modes only day and hour count (an offset); in Absolute all four give a date and a fractional
// hour of it.
struct NotificationHybridTime {
  int year = 0;
  int month = 0;
  int day = 0;
  float hour = 0.0f;

  // day days plus the whole hours, minutes and seconds of hour; year and month are ignored.
  std::chrono::seconds GetTimeSpan() const {
    const double h = std::floor(static_cast<double>(hour));
    const double minutes = std::floor((hour - h) * 60.0);
    const double seconds = std::floor(((hour - h) * 60.0 - minutes) * 60.0);
    return std::chrono::days(day) + std::chrono::hours(static_cast<int>(h)) +
           std::chrono::minutes(static_cast<int>(minutes)) + std::chrono::seconds(static_cast<int>(seconds));
  }

  // The date year-month-day at midnight plus hour hours.
  NotificationInstant GetDateTime() const {
    const std::chrono::sys_days date{std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)) /
                                     std::chrono::day(static_cast<unsigned>(day))};
    return NotificationInstant(date) + std::chrono::seconds(std::llround(static_cast<double>(hour) * 3600.0));
  }

  double GetHours() const { return static_cast<double>(hour) + 24.0 * day; }
};

TILVANE_JSON_RECORD(NotificationHybridTime) {
  f("year", r.year);
  f("month", r.month);
  f("day", r.day);
  f("hour", r.hour);
}

struct NotificationTimeRange {
  NotificationTimeRangeMode mode = NotificationTimeRangeMode::None;
  NotificationHybridTime start;
  NotificationHybridTime stop;

  // Mode None: from the session stop to one year later.
  NotificationInstant GetStartDateTime(NotificationInstant sessionStart, NotificationInstant sessionStop) const {
    return mode == NotificationTimeRangeMode::None ? sessionStop : GetDateTime(sessionStart, sessionStop, start);
  }
  NotificationInstant GetStopDateTime(NotificationInstant sessionStart, NotificationInstant sessionStop) const {
    return mode == NotificationTimeRangeMode::None ? sessionStop + std::chrono::years(1)
                                                   : GetDateTime(sessionStart, sessionStop, stop);
  }
  NotificationInstant GetDateTime(NotificationInstant sessionStart, NotificationInstant sessionStop,
                                  const NotificationHybridTime& time) const {
    switch (mode) {
      case NotificationTimeRangeMode::RelativeFromSessionStart: return sessionStart + time.GetTimeSpan();
      case NotificationTimeRangeMode::RelativeFromSessionStop: return sessionStop + time.GetTimeSpan();
      default: return time.GetDateTime();
    }
  }
};

TILVANE_JSON_RECORD(NotificationTimeRange) {
  f("mode", r.mode);
  f("start", r.start);
  f("stop", r.stop);
}

// A daily window. In None or Absolute the hours are hours of the day; in the relative modes each is the hour of
// the day reached by adding that many hours to the session's start or stop. A stop before the start runs over
// midnight.
struct NotificationHourRange {
  NotificationTimeRangeMode mode = NotificationTimeRangeMode::None;
  float startHour = 0.0f;
  float stopHour = 0.0f;

  // Whether an instant's hour of the day lies in the window (start inclusive, stop exclusive).
  bool Admits(NotificationInstant time, NotificationInstant sessionStart, NotificationInstant sessionStop) const {
    const double from = WindowHour(startHour, sessionStart, sessionStop);
    const double to = WindowHour(stopHour, sessionStart, sessionStop);
    const double h = HourOfDay(time);
    return from <= to ? (h >= from && h < to) : (h >= from || h < to);
  }

  static double HourOfDay(NotificationInstant time) {
    const auto sinceMidnight = time - std::chrono::floor<std::chrono::days>(time);
    return std::chrono::duration<double, std::ratio<3600>>(sinceMidnight).count();
  }

  private:
  double WindowHour(float hours, NotificationInstant sessionStart, NotificationInstant sessionStop) const {
    const auto offset = std::chrono::seconds(std::llround(static_cast<double>(hours) * 3600.0));
    switch (mode) {
      case NotificationTimeRangeMode::RelativeFromSessionStart: return HourOfDay(sessionStart + offset);
      case NotificationTimeRangeMode::RelativeFromSessionStop: return HourOfDay(sessionStop + offset);
      default: return hours;
    }
  }
};

TILVANE_JSON_RECORD(NotificationHourRange) {
  f("mode", r.mode);
  f("startHour", r.startHour);
  f("stopHour", r.stopHour);
}

struct NotificationTimeSpan {
  float hour = 0.0f;
};

TILVANE_JSON_RECORD(NotificationTimeSpan) {
  f("hour", r.hour);
}

}  // namespace tilvane::app

TILVANE_JSON_ENUM_RANGE(tilvane::app::NotificationTimeRangeMode, 0, 3)
