/*
 * Rolls the stored session record forward in two steps: Awake settles the dates, and Start, which
 * relies on the first-open date being set by then, derives the count and age.
 */
#include "app/composition/SessionController.h"

#include "analytics/AnalyticsEventEmitter.h"
#include "analytics/TechnicalEventEmitter.h"
#include "app/services/DateTime.h"
#include "platform/di/Injector.h"
#include "platform/engine/Screen.h"
#include "storage/AnalyticsData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::app {

void SessionController::Inject(di::Injector& in) { in(_analyticsEventManager)(_playerPrefsManager); }

void SessionController::Awake() {
  storage::AnalyticsData& data = *_playerPrefsManager->AnalyticsData;
  if (data.FirstOpenDate() == NoFirstOpenDate) data.SetFirstOpenDate(DateTime::Now().ToBinary());
  // Must run before the current start time is overwritten, or the previous session's start would
  // be lost.
  data.SetLastSessionStartTime(data.CurrentSessionStartTime());
  data.SetCurrentSessionStartTime(DateTime::Now().ToBinary());
  engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
}

void SessionController::Start() {
  _analyticsEventManager->Technical().AppOpenEvent();
  storage::AnalyticsData& data = *_playerPrefsManager->AnalyticsData;
  data.SetSession(data.Session() + 1);
  // Both times are converted to UTC before subtracting: 47 hours after the first open gives age 1,
  // 5 hours before it gives 0.
  const DateTime firstOpen = DateTime::FromBinary(data.FirstOpenDate());
  // Whole days, the fraction dropped (toward zero, also for a device clock set before the first open).
  data.SetAge(static_cast<int>((DateTime::Now().ToUniversalTime().Ticks - firstOpen.ToUniversalTime().Ticks) /
                               DateTime::TicksPerDay));
}

}  // namespace tilvane::app
