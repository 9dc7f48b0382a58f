// A duration written in configuration records. Year and Month are carried but not part of the duration.
#pragma once
#include <chrono>

#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct TimeStruct {
  int Year = 0;
  int Month = 0;
  int Day = 0;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;

  static std::chrono::seconds GetTimeSpan(const TimeStruct& time) {
    return std::chrono::hours(24LL * time.Day) + std::chrono::hours(time.Hour) + std::chrono::minutes(time.Minute) +
           std::chrono::seconds(time.Second);
  }
};

TILVANE_JSON_RECORD(TimeStruct) {
  f("Year", r.Year);
  f("Month", r.Month);
  f("Day", r.Day, json::Check::NonNegative);
  f("Hour", r.Hour, json::Check::NonNegative);
  f("Minute", r.Minute, json::Check::NonNegative);
  f("Second", r.Second, json::Check::NonNegative);
}

}  // namespace tilvane::app
