// Time stamps kept as a universal file time: 100-nanosecond units since 1601-01-01 00:00 UTC.
#pragma once
#include <cstdint>
#include <optional>

#include "app/services/DateTime.h"

namespace tilvane::storage {

struct FileTime {
  // Ticks (since the year 1) of 1601-01-01 00:00.
  static constexpr std::int64_t EpochTicks = 504'911'232'000'000'000;

  static std::int64_t ToFileTimeUtc(const app::DateTime& date) { return date.ToUniversalTime().Ticks - EpochTicks; }
  static std::int64_t UtcNow() { return ToFileTimeUtc(app::DateTime::UtcNow()); }
  // The UTC date of a stored file time; nothing for a value no calendar date has (saved data is outside
  // input).
  static std::optional<app::DateTime> FromFileTimeUtc(std::int64_t fileTime) {
    if (fileTime < 0 || fileTime > app::DateTime::MaxTicks - EpochTicks) return std::nullopt;
    return app::DateTime{fileTime + EpochTicks, app::DateTimeKind::Utc};
  }
};

}  // namespace tilvane::storage
