/*
 * Supplies UTC time, Unix stamps and the local zone through one process-wide pointer that
 * Clock::Current reads, with null standing for the system clock. The Unix stamps are derived from
 * the virtual UtcNow, so they follow whichever clock they are called on. ManualClock keeps its
 * instant, offset and zone under one mutex.
 */
#include "platform/core/Clock.h"

#include <atomic>
#include <ctime>

namespace tilvane::core {
namespace {

SystemClock& TheSystemClock() {
  static SystemClock clock;
  return clock;
}

// Read by any thread (a test's server reads the test's clock).
std::atomic<Clock*>& Installed() {
  static std::atomic<Clock*> clock{nullptr};
  return clock;
}

}  // namespace

std::int64_t Clock::UnixSeconds() const {
  // The cast drops the fraction towards zero: 1767225600.9 s gives 1767225600.
  return std::chrono::duration_cast<std::chrono::seconds>(UtcNow().time_since_epoch()).count();
}

std::int64_t Clock::UnixMilliseconds() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(UtcNow().time_since_epoch()).count();
}

Clock& Clock::Current() {
  // Loaded once, so an Install on another thread cannot turn the pointer null between the test and
  // its use.
  Clock* clock = Installed().load();
  return clock ? *clock : TheSystemClock();
}

void Clock::Install(Clock* clock) { Installed().store(clock); }

TimePoint SystemClock::UtcNow() const { return std::chrono::system_clock::now(); }

std::chrono::seconds SystemClock::LocalOffset(TimePoint at) const {
  std::time_t t = std::chrono::system_clock::to_time_t(at);
  std::tm local{};
  localtime_r(&t, &local);
  // Seconds east of UTC, with daylight saving as it stands at that instant: 7200 for UTC+2.
  return std::chrono::seconds{local.tm_gmtoff};
}

std::string SystemClock::LocalZoneName() const {
  std::time_t t = std::chrono::system_clock::to_time_t(UtcNow());
  std::tm local{};
  localtime_r(&t, &local);
  return local.tm_zone ? std::string(local.tm_zone) : std::string("UTC");
}

ManualClock::ManualClock(TimePoint start, std::chrono::seconds offset, std::string zone)
    : _now(start), _offset(offset), _zone(std::move(zone)) {}

TimePoint ManualClock::UtcNow() const {
  std::lock_guard lock(_mutex);
  return _now;
}

std::chrono::seconds ManualClock::LocalOffset(TimePoint) const {
  std::lock_guard lock(_mutex);
  return _offset;
}

std::string ManualClock::LocalZoneName() const {
  std::lock_guard lock(_mutex);
  return _zone;
}

void ManualClock::Set(TimePoint now) {
  std::lock_guard lock(_mutex);
  _now = now;
}

void ManualClock::Advance(std::chrono::milliseconds by) {
  std::lock_guard lock(_mutex);
  _now += by;
}

void ManualClock::AdvanceSeconds(double seconds) {
  std::lock_guard lock(_mutex);
  // Converted to the clock's own tick, so fractions count: 1.5 moves it by 1500 ms, and a negative
  // value moves it back.
  _now += std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
}

void ManualClock::SetLocalOffset(std::chrono::seconds offset, std::string zone) {
  std::lock_guard lock(_mutex);
  _offset = offset;
  _zone = std::move(zone);
}

}  // namespace tilvane::core
