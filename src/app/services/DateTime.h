// A calendar date as the game stores it: 100-nanosecond ticks since 0001-01-01 00:00:00 and a kind that
// says whether the ticks are UTC, local time or unspecified. Local conversions use the engine clock's zone.
#pragma once
#include <chrono>
#include <cstdint>
#include <string>

#include "platform/core/Clock.h"

namespace tilvane::app {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;
  // Ticks of 1970-01-01 00:00:00.
  static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

  std::int64_t Ticks = 0;
  DateTimeKind Kind = DateTimeKind::Unspecified;

  // Throws std::out_of_range for a date the calendar cannot hold.
  static DateTime Create(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                         DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime FromUnixSeconds(double seconds, DateTimeKind kind = DateTimeKind::Utc);
  static DateTime UtcNow();
  static DateTime Now();

  // The same instant as UTC; a local or unspecified date is taken as local time.
  DateTime ToUniversalTime() const;
  // The same instant in the local zone; an unspecified date is taken as UTC.
  DateTime ToLocalTime() const;
  // Seconds since 1970-01-01 00:00:00 UTC, with fractions.
  double ToUnixSeconds() const;

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;

  // "M/d/yyyy h:mm:ss AM", the platform's default date-and-time text.
  std::string ToString() const;

  // The binary form: bit 62 marks UTC, bit 63 local; a local date stores the ticks of its UTC instant.
  std::int64_t ToBinary() const;
  static DateTime FromBinary(std::int64_t binary);

  // Compares instants of the same kind by ticks, as the game has always done.
  auto operator<=>(const DateTime& other) const { return Ticks <=> other.Ticks; }
  bool operator==(const DateTime& other) const { return Ticks == other.Ticks; }
};

}  // namespace tilvane::app
