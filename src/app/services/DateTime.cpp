/*
 * Converts between ticks, calendar fields, Unix seconds and the 64-bit binary form in integer
 * arithmetic, leaving the calendar itself to std::chrono. Zone offsets come from the current
 * core::Clock through OffsetTicksAt, which takes a UTC instant, so a conversion from local time
 * has to look the offset up twice. Where an offset or a Unix time could push a date out of range,
 * Clamp holds it to 0..MaxTicks. ToBinary instead wraps a negative UTC instant, and FromBinary
 * undoes the wrap.
 */
#include "app/services/DateTime.h"

#include <cstdio>
#include <stdexcept>

namespace tilvane::app {
namespace {

constexpr std::int64_t kTicksMask = 0x3FFFFFFFFFFFFFFFll;
// MaxTicks is about 3.16e18, below this 2^62, so a date's ticks fit in the low 62 bits and the top
// two are free for the kind.
constexpr std::int64_t kTicksCeiling = 0x4000000000000000ll;
constexpr std::uint64_t kUtcBit = 0x4000000000000000ull;
constexpr std::uint64_t kLocalBit = 0x8000000000000000ull;

using Days = std::chrono::sys_days;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

std::int64_t UtcTicksOf(core::TimePoint point) {
  const auto hundredNs = std::chrono::duration_cast<Ticks>(point.time_since_epoch());
  return DateTime::UnixEpochTicks + hundredNs.count();
}

core::TimePoint PointOf(std::int64_t utcTicks) {
  // The system clock counts finer than ticks and so spans only about 1678 to 2262; dates beyond that (a
  // stored year 9999, say) look up the zone at the nearest instant it can hold.
  const Ticks limit = std::chrono::duration_cast<Ticks>(core::TimePoint::duration::max()) - Ticks(1);
  // The clamp has to come before the cast to the clock's finer unit, where a far date would
  // overflow.
  const Ticks since = std::clamp(Ticks(utcTicks - DateTime::UnixEpochTicks), -limit, limit);
  return core::TimePoint(std::chrono::duration_cast<core::TimePoint::duration>(since));
}

std::int64_t OffsetTicksAt(std::int64_t utcTicks) {
  return core::Clock::Current().LocalOffset(PointOf(utcTicks)).count() * DateTime::TicksPerSecond;
}

std::int64_t Clamp(std::int64_t ticks) { return std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks); }

std::chrono::year_month_day CalendarOf(std::int64_t ticks) {
  // Division rounds toward zero, so a time before 1970 with part of a day left over needs one day
  // less: one tick before the epoch gives 0 - 1 = -1, which is 1969-12-31.
  const std::int64_t daysSinceEpoch = (ticks - DateTime::UnixEpochTicks) / DateTime::TicksPerDay -
                                      ((ticks - DateTime::UnixEpochTicks) % DateTime::TicksPerDay < 0 ? 1 : 0);
  return std::chrono::year_month_day(Days(std::chrono::days(daysSinceEpoch)));
}

std::int64_t TimeOfDayTicks(std::int64_t ticks) { return ticks % DateTime::TicksPerDay; }

}  // namespace

DateTime DateTime::Create(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // date.ok() turns away days such as 30 February, and the year limits keep the result within
  // 0..MaxTicks.
  if (year < 1 || year > 9999 || !date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
      second > 59) {
    throw std::out_of_range("[DateTime]: the date is not a valid calendar date");
  }
  const std::int64_t days = Days(date).time_since_epoch().count();
  const std::int64_t ticks = UnixEpochTicks + days * TicksPerDay +
                             (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * TicksPerSecond;
  return {ticks, kind};
}

DateTime DateTime::FromUnixSeconds(double seconds, DateTimeKind kind) {
  const auto ticks = static_cast<std::int64_t>(seconds * static_cast<double>(TicksPerSecond));
  DateTime utc{Clamp(UnixEpochTicks + ticks), DateTimeKind::Utc};
  return kind == DateTimeKind::Local ? utc.ToLocalTime() : utc;
}

DateTime DateTime::UtcNow() { return {UtcTicksOf(core::Clock::Current().UtcNow()), DateTimeKind::Utc}; }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

// In a zone two hours ahead, local 12:00 first finds +2 h at 12:00 UTC, looks again at 10:00 UTC
// and ends as 10:00.
DateTime DateTime::ToUniversalTime() const {
  if (Kind == DateTimeKind::Utc) return *this;
  // The zone's offset at the local wall time is looked up at the instant it would have as UTC; the two
  // differ only around a change of the zone's offset.
  const std::int64_t offset = OffsetTicksAt(Ticks - OffsetTicksAt(Ticks));
  return {Clamp(Ticks - offset), DateTimeKind::Utc};
}

DateTime DateTime::ToLocalTime() const {
  if (Kind == DateTimeKind::Local) return *this;
  return {Clamp(Ticks + OffsetTicksAt(Ticks)), DateTimeKind::Local};
}

double DateTime::ToUnixSeconds() const {
  // The epoch is subtracted while both are integers, because present-day ticks are far past 2^53,
  // up to which a double holds every integer exactly.
  return static_cast<double>(ToUniversalTime().Ticks - UnixEpochTicks) / static_cast<double>(TicksPerSecond);
}

int DateTime::Year() const { return static_cast<int>(CalendarOf(Ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarOf(Ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarOf(Ticks).day())); }
int DateTime::Hour() const { return static_cast<int>(TimeOfDayTicks(Ticks) / (TicksPerSecond * 3600)); }
int DateTime::Minute() const { return static_cast<int>(TimeOfDayTicks(Ticks) / (TicksPerSecond * 60) % 60); }
int DateTime::Second() const { return static_cast<int>(TimeOfDayTicks(Ticks) / TicksPerSecond % 60); }

std::string DateTime::ToString() const {
  const int hour = Hour();
  // Hours 0 and 12 both show as 12, so 00:05 is 12:05 AM and 13:05 is 1:05 PM.
  const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
  char text[48];
  std::snprintf(text, sizeof text, "%d/%d/%04d %d:%02d:%02d %s", Month(), Day(), Year(), hour12, Minute(), Second(),
                hour < 12 ? "AM" : "PM");
  return text;
}

std::int64_t DateTime::ToBinary() const {
  if (Kind == DateTimeKind::Local) {
    // ToUniversalTime would clamp an instant before year 1 to 0 and lose the offset, so the same
    // lookup is done here without the clamp.
    std::int64_t ticks = Ticks - OffsetTicksAt(Ticks - OffsetTicksAt(Ticks));
    // Local 0001-01-01 00:00 in a zone two hours ahead is -72,000,000,000 ticks; adding 2^62 makes
    // it positive and keeps bits 62 and 63 clear.
    if (ticks < 0) ticks += kTicksCeiling;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | kLocalBit);
  }
  if (Kind == DateTimeKind::Utc) return static_cast<std::int64_t>(static_cast<std::uint64_t>(Ticks) | kUtcBit);
  return Ticks;
}

DateTime DateTime::FromBinary(std::int64_t binary) {
  const auto bits = static_cast<std::uint64_t>(binary);
  if ((bits & kLocalBit) != 0) {
    std::int64_t ticks = binary & kTicksMask;
    // Stored UTC ticks close to the ceiling were a negative instant before the offset was taken.
    if (ticks > kTicksCeiling - TicksPerDay) ticks -= kTicksCeiling;
    // The offset is the one in force when the value is read, so a date written in another zone
    // keeps its instant but may show a different wall time.
    return {Clamp(ticks + OffsetTicksAt(ticks)), DateTimeKind::Local};
  }
  const std::int64_t ticks = binary & kTicksMask;
  const DateTimeKind kind = (bits & kUtcBit) != 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified;
  return {Clamp(ticks), kind};
}

}  // namespace tilvane::app
