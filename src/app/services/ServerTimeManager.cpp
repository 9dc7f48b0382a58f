/*
 * Pairs each fetched server time with the engine clock's reading at its arrival, and answers
 * GetDateTime by adding the seconds elapsed since. Initialize starts a loop that ends with the
 * first success; from then on GetDateTime itself starts the refetches, so they happen only while
 * someone asks for the time. Both paths go through InitializeDateTime.
 */
#include "app/services/ServerTimeManager.h"

#include <cmath>
#include <exception>
#include <string>

#include "app/services/AsyncManager.h"
#include "app/services/IServerTimeSource.h"
#include "app/services/LogHelper.h"
#include "platform/core/Time.h"
#include "platform/di/Injector.h"

namespace tilvane::app {

namespace {

DateTime PlusSeconds(DateTime date, double seconds) {
  date.Ticks += static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(DateTime::TicksPerSecond)));
  return date;
}

}  // namespace

void ServerTimeManager::Inject(di::Injector& in) {
  in(_source);
  in(_asyncManager);
}

void ServerTimeManager::Initialize() {
  if (_initializeCalled) return;
  _initializeCalled = true;
  _initializeLoop.emplace(InitializeLoop());
}

async::Task<bool> ServerTimeManager::InitializeDateTime() {
  // Set before the wait, so a failed refetch also puts the next one off by 600 seconds. The
  // start-up loop does not look at this window.
  _lastUpdateAttemptDateTime = DateTime::UtcNow();
  _nextUpdateAttemptDateTime = PlusSeconds(_lastUpdateAttemptDateTime, UpdateIntervalSeconds);
  const std::optional<DateTime> serverTime = co_await _source->FetchServerTime();
  if (!serverTime) co_return false;
  // Read before the assignment below, which would otherwise hide that this is the first success.
  const bool hadServerTime = _lastServerDateTime.has_value();
  _lastClientTime = core::Time::RealtimeSinceStartup();
  _lastServerDateTime = *serverTime;
  if (!hadServerTime) {
    // A throwing handler is only logged, so the fetch still counts as a success and the start-up
    // loop ends.
    try {
      OnInitialized.Invoke();
    } catch (const std::exception& e) {
      LogHelper::WriteError(std::string("[ServerTimeManager]: Exception caught invoking OnInitialized: ") + e.what());
    }
  }
  co_return true;
}

async::Task<> ServerTimeManager::InitializeLoop() {
  for (;;) {
    const bool fetched = co_await InitializeDateTime();
    if (fetched) co_return;
    co_await _asyncManager->Delay(FailDelayMilliseconds);
  }
}

// The flag keeps GetDateTime from replacing `_update`, and so destroying its task, while this
// fetch is still waiting.
async::Task<> ServerTimeManager::UpdateDateTime() {
  _updatingDateTime = true;
  co_await InitializeDateTime();
  _updatingDateTime = false;
}

std::optional<DateTime> ServerTimeManager::GetDateTime(bool localTime) {
  const DateTime now = DateTime::UtcNow();
  // The second test catches a clock set back; without it the refetch would wait until the clock
  // had caught up again.
  const bool due = now >= _nextUpdateAttemptDateTime || now < _lastUpdateAttemptDateTime;
  // Before the first success the start-up loop owns the fetching.
  if (due && !_updatingDateTime && IsInitialized()) _update.emplace(UpdateDateTime());
  if (!IsInitialized()) return std::nullopt;
  // Fetched at engine second 100 and asked at 160, the answer is the fetched time plus 60 seconds.
  const DateTime serverNow = PlusSeconds(*_lastServerDateTime, core::Time::RealtimeSinceStartup() - *_lastClientTime);
  return localTime ? serverNow.ToLocalTime() : serverNow;
}

}  // namespace tilvane::app
