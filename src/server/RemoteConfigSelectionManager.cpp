/*
 * Lets three paths lead to Apply: the backend's arrival, a late arrival from the analytics
 * service, and the timeout. A latch set before each call keeps them to one application between
 * them. An early analytics configuration is stored until the timeout decides.
 */
#include "server/RemoteConfigSelectionManager.h"

#include "app/services/UpdateManager.h"
#include "platform/di/Injector.h"
#include "server/ILiveShopConfigStore.h"

namespace tilvane::server {

RemoteConfigSelectionManager::~RemoteConfigSelectionManager() { *_alive = false; }

void RemoteConfigSelectionManager::Inject(di::Injector& in) {
  in(_updateManager)(_coroutineHandler);
  // A build whose shop does not take live switches still applies the update part.
  in.Optional(_shopManager);
}

void RemoteConfigSelectionManager::Initialize() {
  // A repeated call must not start a second wait.
  if (_timeOutRoutine) return;
  _timeOutRoutine = _coroutineHandler->ActionAfterDelay(_waitDurationOnBackendConfig, [this, alive = _alive] {
    if (*alive) OnTimeOut();
  });
}

void RemoteConfigSelectionManager::OnReceivedConfig(const PellionInfoConfig& config, bool hasReceivedBackendConfig) {
  if (_hasReceivedConfigs) return;
  if (hasReceivedBackendConfig) {
    _hasReceivedConfigs = true;
    if (_timeOutRoutine) _coroutineHandler->DisposeCoroutine(_timeOutRoutine);
    Apply(config);
    return;
  }
  // A newer one replaces the stored one, so the last before the timeout counts.
  _analyticsServiceConfig = config;
  if (_waitTimeExceed) {
    _hasReceivedConfigs = true;
    Apply(config);
  }
}

void RemoteConfigSelectionManager::OnTimeOut() {
  _waitTimeExceed = true;
  // With nothing stored, the flag set above lets the next arrival apply at once.
  if (_hasReceivedConfigs || !_analyticsServiceConfig) return;
  _hasReceivedConfigs = true;
  Apply(*_analyticsServiceConfig);
}

void RemoteConfigSelectionManager::Apply(const PellionInfoConfig& config) {
  if (_shopManager) _shopManager->SaveLiveConfig(config.shopConfig);
  _updateManager->SaveUpdateData(config.updateData);
}

}  // namespace tilvane::server
