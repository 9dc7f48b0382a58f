/*
 * Picks the clock that offer times count from and reduces either source to whole Unix seconds, so
 * the two are in the same unit.
 */
#include "economy/offers/OfferTime.h"

#include <chrono>
#include <cmath>

#include "app/services/ServerTimeManager.h"
#include "platform/core/Clock.h"

namespace tilvane::economy {

std::int64_t OfferNowUnixSeconds(app::ServerTimeManager* serverTime) {
  if (serverTime != nullptr && serverTime->IsInitialized()) {
    // An initialized manager may still return no time; the device clock then answers.
    if (auto now = serverTime->GetDateTime(false)) return static_cast<std::int64_t>(std::floor(now->ToUnixSeconds()));
  }
  const auto now = core::Clock::Current().UtcNow();
  return std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
}

}  // namespace tilvane::economy
