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
};

}  // namespace tilvane::storage
