/*
 * Stamps each new lock with the engine clock's time, so a lock that was never released still
 * reports a usable tick.
 */
#include "board/model/data/LockState.h"

#include <chrono>

#include "platform/core/Clock.h"

namespace tilvane::board {

namespace {
constexpr std::int64_t kTicksAtUnixEpoch = 621355968000000000LL;
}

LockState::LockState() : _lastReleasedTick(UtcNowTicks()) {}

std::int64_t LockState::UtcNowTicks() {
  const auto since = core::Clock::Current().UtcNow().time_since_epoch();
  // The cast drops fractions of a tick: 1.5 s becomes 15,000,000.
  const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>>(since);
  return kTicksAtUnixEpoch + ticks.count();
}

}  // namespace tilvane::board
