// Conversions between the stored forms of the live events' moments (Unix seconds of the server records,
// 64-bit binary dates of the saved records) and clock instants.
#pragma once
#include <chrono>
#include <cstdint>

#include "platform/core/Clock.h"

namespace tilvane::live_events {

inline core::TimePoint FromUnixSeconds(std::int64_t seconds) { return core::TimePoint{std::chrono::seconds{seconds}}; }
std::int64_t ToUnixSeconds(core::TimePoint moment);
// The moment as a local binary date, as the saved records keep it; 0 stays 0 (no moment).
std::int64_t ToBinaryDate(core::TimePoint moment);
// A stored binary date (outside input: brought into the calendar's range).
core::TimePoint FromBinaryDate(std::int64_t binary);
// Whole seconds of a span, rounded towards zero.
inline std::chrono::seconds WholeSeconds(core::TimePoint::duration span) {
  return std::chrono::duration_cast<std::chrono::seconds>(span);
}

}  // namespace tilvane::live_events
