// Time stamps of the saved models in the platform's 64-bit binary date form (see app::DateTime).
#pragma once
#include <cstdint>

#include "app/services/DateTime.h"

namespace tilvane::storage {

struct BinaryDate {
  static constexpr std::int64_t Second = app::DateTime::TicksPerSecond;
  static constexpr std::int64_t Minute = 60 * Second;
  static constexpr std::int64_t Day = app::DateTime::TicksPerDay;

  // The local time `ticksBefore` ticks before now, as a binary date.
  static std::int64_t LocalNow(std::int64_t ticksBefore = 0) {
    const app::DateTime now = app::DateTime::Now();
    return app::DateTime{now.Ticks - ticksBefore, app::DateTimeKind::Local}.ToBinary();
  }

  // The date of a stored binary date. Stored dates are outside input: a local one beyond the clock's reach
  // (about 285 years either side of 1970) is first brought to that edge, since the zone lookup cannot take it.
  static app::DateTime ToDateTime(std::int64_t binary);
};

}  // namespace tilvane::storage
