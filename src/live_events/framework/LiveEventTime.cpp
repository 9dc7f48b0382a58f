#include "live_events/framework/LiveEventTime.h"

#include <algorithm>
#include <cmath>

#include "app/services/DateTime.h"
#include "storage/BinaryDate.h"

namespace tilvane::live_events {

std::int64_t ToUnixSeconds(core::TimePoint moment) {
  return std::chrono::duration_cast<std::chrono::seconds>(moment.time_since_epoch()).count();
}

std::int64_t ToBinaryDate(core::TimePoint moment) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count();
  return app::DateTime::FromUnixSeconds(static_cast<double>(ms) / 1000.0, app::DateTimeKind::Local).ToBinary();
}

core::TimePoint FromBinaryDate(std::int64_t binary) {
  // The clock counts nanoseconds, so a stored date far from now (an unset one is the year 1) is held to a
  // century either side of 1970, where instants and their differences still fit.
  constexpr double Century = 100.0 * 365.25 * 24 * 3600;
  const double seconds = std::clamp(storage::BinaryDate::ToDateTime(binary).ToUnixSeconds(), -Century, Century);
  return core::TimePoint{std::chrono::milliseconds{static_cast<std::int64_t>(std::llround(seconds * 1000.0))}};
}

}  // namespace tilvane::live_events
