#include "live_events/framework/LiveEventTime.h"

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
  const double seconds = storage::BinaryDate::ToDateTime(binary).ToUnixSeconds();
  return core::TimePoint{std::chrono::milliseconds{static_cast<std::int64_t>(std::llround(seconds * 1000.0))}};
}

}  // namespace tilvane::live_events
