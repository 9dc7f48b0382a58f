/*
 * Reports the application's opening to the emitters, with the first-open event before it while the
 * saved flag is unset.
 */
#include "analytics/TechnicalEventEmitter.h"

#include "analytics/ForwardToAll.h"
#include "analytics/ITechnicalEventEmitter.h"
#include "storage/AnalyticsData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::analytics {

void TechnicalEventEmitter::Inject(di::Injector& in) { in(_emitters)(_playerPrefsManager); }

void TechnicalEventEmitter::AppOpenEvent() {
  storage::AnalyticsData& data = *_playerPrefsManager.Get().AnalyticsData;
  GuardFamilyOperation("Technical.AppOpenEvent", [&] {
    if (!data.IsFirstAppOpenDone()) {
      for (ITechnicalEventEmitter* emitter : _emitters) emitter->OnFirstAppOpen();
      // An exception in the loop above leaves the guarded block, so the flag stays unset and
      // OnAppOpen is skipped for this start too.
      data.SetIsFirstAppOpenDone(true);
    }
    for (ITechnicalEventEmitter* emitter : _emitters) emitter->OnAppOpen();
  });
}

}  // namespace tilvane::analytics
