/*
 * Carries two documents from backend storage to the objects that use them. Initialize subscribes
 * the configuration selection and starts FetchEverything, which waits for the connection, moves to
 * the main thread and sends two independent reads. Each answer lands in its own handler, where a
 * std::optional separates an absent document (empty optional) from a parsed one. Pending work
 * holds a copy of the shared _alive flag and tests it before touching the manager.
 */
#include "server/LiveGeneralConfigManager.h"

#include <exception>
#include <optional>

#include "app/config/BuildConfigs.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/LogHelper.h"
#include "app/services/ProjectData.h"
#include "app/services/UpdateManager.h"
#include "platform/async/Task.h"
#include "platform/di/Injector.h"
#include "server/GeneralConfigContainer.h"
#include "server/LiveEventConfigReceivers.h"
#include "server/PellionInfoConfig.h"
#include "server/RPCFunctionManager.h"
#include "server/RemoteConfigSelectionManager.h"
#include "server/ServerData.h"
#include "server/ServerStorageManager.h"
#include "storage/NetworkData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/RecordJson.h"
#include "storage/StorageItem.h"

namespace tilvane::server {

// Pending callbacks own the flag jointly with the manager, so they can still read it after the
// manager is gone and then stop.
LiveGeneralConfigManager::~LiveGeneralConfigManager() { *_alive = false; }

void LiveGeneralConfigManager::Inject(di::Injector& in) {
  in(_storageManager)(_playerPrefsManager)(_serverData)(_buildConfigs)(_updateManager)(_projectData)(
      _coroutineHandler)(_rpcFunctionManager)(_remoteConfigSelection)(_liveEvents);
}

void LiveGeneralConfigManager::Initialize() {
  // A second call ends here, so the handler below is not added twice and neither document is read
  // again. The flag is never reset, so a failed read is not retried in this run.
  if (_fetchStarted) return;
  _fetchStarted = true;
  // Subscribed before the fetch starts, so a reply that comes back at once is still heard.
  OnBackendConfigsReceived.Add([selection = _remoteConfigSelection](const PellionInfoConfig& config, bool fromBackend) {
    // The selection pointer is copied when the handler is added, so Inject has to run before
    // Initialize.
    selection->OnReceivedConfig(config, fromBackend);
  });
  FetchEverything();
}

std::string LiveGeneralConfigManager::GetGeneralConfigKey() const {
  return std::string("general_") + app::ToString(_buildConfigs->market);
}

void LiveGeneralConfigManager::FetchEverything() {
  // The manager and the flag are passed as parameters, not captured: the lambda object is a
  // temporary that dies at the end of this statement, while a coroutine keeps its parameters in
  // its own frame across the wait.
  [](LiveGeneralConfigManager* self, std::shared_ptr<bool> alive) -> async::Task<> {
    if (!self->_serverData->IsConnected()) co_await self->_serverData->WaitToConnect();
    // The manager may have been destroyed during the wait, so the flag is tested before self is
    // used again.
    if (!*alive) co_return;
    self->_coroutineHandler->RunInMainThread([self, alive] {
      if (!*alive) return;
      // Asked only so the server clock is fresh; its answer is not used here.
      self->_rpcFunctionManager->GetRemoteServerTime([](app::DateTime, std::int64_t) {}, [] {});
      // Neither read waits for the other, so OnGeneralConfigRead and OnCohortConfigRead must not
      // rely on which one runs first.
      self->_storageManager->ReadPublicData(self->GetGeneralConfigKey(), ConfigCollection,
                                            [self, alive](storage::StorageItem item) {
                                              if (*alive) self->OnGeneralConfigRead(item);
                                            });
      self->_storageManager->ReadPublicData(CohortConfigKey, ConfigCollection, [self, alive](storage::StorageItem item) {
        if (*alive) self->OnCohortConfigRead(item);
      });
    });
  }(this, _alive)
                                                        .Forget();
}

void LiveGeneralConfigManager::OnGeneralConfigRead(const storage::StorageItem& item) {
  const std::string source = std::string(ConfigCollection) + "/" + GetGeneralConfigKey();
  std::optional<PellionInfoConfig> config;
  try {
    // Empty JSON leaves the optional empty without an error, and the code below then stores that
    // emptiness. Text that fails to parse throws and returns before anything is overwritten.
    if (!item.JsonValue.empty()) config = ReadConfigRecord<PellionInfoConfig>(item.JsonValue, source);
  } catch (const std::exception& e) {
    app::LogHelper::WriteError(std::string("[LiveGeneralConfigManager]: kept the previous configuration: ") + e.what());
    return;
  }
  // The steps in this block are not rolled back. If SaveLiveEventData throws, for example, both
  // stored copies are already replaced, while the update prompt and the announcement are skipped.
  try {
    _playerPrefsManager->NetworkData->SetBackendGeneralConfigData(config);
    _serverData->BackendGeneralConfigData = config;
    if (!config) return;
    // The events get their blocks before the announcement, so a handler of
    // OnBackendConfigsReceived runs after the schedules were handed out.
    _liveEvents->SaveLiveEventData(*config);
    SetupUpdateConfig(*config);
    OnBackendConfigsReceived.Invoke(*config, true);
  } catch (const std::exception& e) {
    app::LogHelper::WriteError(std::string("[LiveGeneralConfigManager]: ") + source + ": " + e.what());
  }
}

void LiveGeneralConfigManager::SetupUpdateConfig(const PellionInfoConfig& config) {
  // The splash already offered the prompt when it found a configuration of an earlier run.
  if (!_projectData->IsUpdatePromptEncounteredNull) return;
  const auto& update = config.updateData;
  if (_updateManager->IsSplashUpdatePromptAvailable(update.promptLastVersionCode,
                                                    update.promptLastSupportedVersionCode)) {
    _updateManager->ShowUpdatePrompt({}, {});
  }
}

void LiveGeneralConfigManager::OnCohortConfigRead(const storage::StorageItem& item) {
  try {
    std::optional<PellionCohortConfig> config;
    if (!item.JsonValue.empty()) {
      // A parse error jumps past the store below, so the kept cohort configuration stays. An empty
      // document skips only the parse and stores an empty optional.
      config = ReadConfigRecord<PellionCohortConfig>(item.JsonValue, std::string(ConfigCollection) + "/" + CohortConfigKey);
    }
    _playerPrefsManager->NetworkData->SetBackendCohortConfigData(config);
  } catch (const std::exception& e) {
    app::LogHelper::WriteError(std::string("[LiveGeneralConfigManager]: ") + e.what());
  }
}

}  // namespace tilvane::server
