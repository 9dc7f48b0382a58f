// The one source of calendar time. The game uses SystemClock; tests install a ManualClock.
#pragma once
#include <chrono>
#include <memory>
#include <mutex>
#include <string>

namespace tilvane::core {

using TimePoint = std::chrono::system_clock::time_point;

class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimePoint UtcNow() const = 0;
  // Offset of the local zone from UTC at the given instant.
  virtual std::chrono::seconds LocalOffset(TimePoint at) const = 0;
  virtual std::string LocalZoneName() const = 0;

  TimePoint LocalNow() const { return UtcNow() + LocalOffset(UtcNow()); }
  std::int64_t UnixSeconds() const;
  std::int64_t UnixMilliseconds() const;

  // The clock in force; SystemClock until another is installed.
  static Clock& Current();
  // Installs a clock (nullptr restores the system clock). The caller keeps it alive while installed.
  static void Install(Clock* clock);
};

class SystemClock final : public Clock {
 public:
  TimePoint UtcNow() const override;
  std::chrono::seconds LocalOffset(TimePoint at) const override;
  std::string LocalZoneName() const override;
};

// A clock that moves only when told. Thread-safe: a server a test runs reads it on its own threads while
// the test moves it.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(TimePoint start = TimePoint{std::chrono::seconds{1767225600}},  // 2026-01-01 UTC
                       std::chrono::seconds offset = std::chrono::seconds{0}, std::string zone = "UTC");
  TimePoint UtcNow() const override;
  std::chrono::seconds LocalOffset(TimePoint) const override;
  std::string LocalZoneName() const override;

  void Set(TimePoint now);
  void SetUnixSeconds(std::int64_t seconds) { Set(TimePoint{std::chrono::seconds{seconds}}); }
  void Advance(std::chrono::milliseconds by);
  void AdvanceSeconds(double seconds);
  void SetLocalOffset(std::chrono::seconds offset, std::string zone);

 private:
  mutable std::mutex _mutex;
  TimePoint _now;
  std::chrono::seconds _offset;
  std::string _zone;
};

// Installs a clock for the lifetime of the scope.
class ScopedClock {
 public:
  explicit ScopedClock(Clock& clock) { Clock::Install(&clock); }
  ~ScopedClock() { Clock::Install(nullptr); }
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;
};

}  // namespace tilvane::core
