/*
 * Each Tick compares the saved charge start with the clock, credits the whole charge periods gone
 * by and publishes the wait for the next flower. Count and start time live in
 * ProgressionEventsData, which CatEventManager::ConsumeFlower also writes.
 */
#include "live_events/CatEventFlowersTimerManager.h"

#include <algorithm>

#include "app/config/ProgressionEventsConfig.h"
#include "live_events/framework/LiveEventTime.h"
#include "platform/core/Clock.h"
#include "platform/di/Injector.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ProgressionEventsData.h"

namespace tilvane::live_events {

void CatEventFlowersTimerManager::Inject(di::Injector& in) { in.Optional(_playerPrefsManager).Optional(_config); }

void CatEventFlowersTimerManager::Tick() {
  if (!_playerPrefsManager || !_playerPrefsManager->ProgressionEventsData || !_config) return;
  auto& data = *_playerPrefsManager->ProgressionEventsData;
  const std::chrono::seconds charge = app::TimeStruct::GetTimeSpan(_config->flowersChargeTime);
  const int full = _config->catEventFlowersCount;
  // The test for a charge of zero or less also guards the division by `charge` below.
  if (!data.CatLiveEventClientData().isActive || charge <= std::chrono::seconds::zero() ||
      data.CatEventFlowers() >= full) {
    if (RemainingTime.Value() != std::chrono::seconds::zero()) RemainingTime.SetValue(std::chrono::seconds::zero());
    return;
  }
  const core::TimePoint now = core::Clock::Current().UtcNow();
  core::TimePoint start = FromBinaryDate(data.CatEventFlowersChargeStartTime());
  if (start > now) start = now;  // a clock set back: the wait starts again from now
  const auto elapsed = WholeSeconds(now - start);
  const auto refills = elapsed / charge;
  if (refills >= 1) {
    // Capped as a 64-bit number before the cast, since a very old start time can give a huge
    // refill count.
    const int flowers = static_cast<int>(std::min<std::int64_t>(full, data.CatEventFlowers() + refills));
    // Moving the start by whole periods keeps the remainder: with a 600 s charge, 1 of 5 flowers
    // and 1500 s elapsed, 2 flowers come back, the start moves 1200 s and 300 s are left to wait.
    const core::TimePoint restart = flowers >= full ? now : start + refills * charge;
    data.SetCatEventFlowersChargeStartTime(ToBinaryDate(restart));
    data.SetCatEventFlowers(flowers);
    start = restart;
  }
  const auto left = data.CatEventFlowers() >= full ? std::chrono::seconds::zero()
                                                   : charge - WholeSeconds(now - start);
  if (RemainingTime.Value() != left) RemainingTime.SetValue(left);
}

}  // namespace tilvane::live_events
