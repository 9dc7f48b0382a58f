/*
 * Builds the attribution client from a recorder, then lets Initialize decide, possibly more than
 * once, whether it may start. While the terms are pending, Initialize hooks itself to the
 * acceptance event and is run again by it. The constructor with arguments or Inject must come
 * first, because Initialize reads through the service and the preferences straight away.
 */
#include "analytics/AdjustEventEmitter.h"

#include "app/config/BuildConfigs.h"
#include "app/services/LogHelper.h"
#include "app/services/ProjectData.h"
#include "platform/di/Injector.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"

namespace tilvane::analytics {

AdjustEventEmitter::AdjustEventEmitter(storage::PlayerPrefsManager& prefs, app::ProjectData& projectData,
                                       const app::BuildConfigs& buildConfigs, services::AnalyticsRecorder& recorder)
    : _prefs(&prefs), _projectData(&projectData), _buildConfigs(&buildConfigs),
      _service(std::make_unique<services::AttributionService>(recorder)) {}

// The subscribed callback captures this, so it must be removed before the object goes.
AdjustEventEmitter::~AdjustEventEmitter() { Unsubscribe(); }

void AdjustEventEmitter::Inject(di::Injector& in) {
  services::AnalyticsRecorder* recorder = nullptr;
  in(_prefs)(_projectData)(_buildConfigs)(recorder);
  // Replaces any earlier client together with its started state, so injection belongs before
  // Initialize.
  if (recorder != nullptr) _service = std::make_unique<services::AttributionService>(*recorder);
}

void AdjustEventEmitter::Initialize() {
  // Makes repeated calls harmless: a running service is not started twice.
  if (_service->IsStarted()) return;
  // The acceptance callback passes this check too, so the terms flag must already be set when the
  // event is announced; otherwise the call only keeps waiting. The inner test prevents a second
  // subscription.
  if (!_prefs->SettingsData->IsTermsShown()) {
    if (!_subscription) _subscription = _projectData->OnTermsAccepted.Add([this] { Initialize(); });
    return;
  }
  Unsubscribe();
  // The subscription is already gone here, so a later acceptance does not retry; only another
  // Initialize call does. _warned keeps such calls from repeating the warning.
  if (_buildConfigs->adjustAppToken.empty()) {
    if (!_warned) app::LogHelper::WriteWarning("[Adjust]: no adjustAppToken setting; the service is not started");
    _warned = true;
    return;
  }
  app::LogHelper::WriteLog("[Adjust] Initialization");
  _service->Start(_buildConfigs->adjustAppToken, "production");
}

void AdjustEventEmitter::Dispose() { Unsubscribe(); }

void AdjustEventEmitter::Unsubscribe() {
  if (_subscription && _projectData != nullptr) _projectData->OnTermsAccepted.Remove(*_subscription);
  // Clearing the id lets Dispose and the destructor both run without removing the handler twice.
  _subscription.reset();
}

}  // namespace tilvane::analytics
