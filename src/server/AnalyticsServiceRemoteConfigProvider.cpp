/*
 * Waits for the analytics service's remote values, takes one text out of them and passes the
 * record read from it to the selection. Initialize connects the selection first, then either reads
 * at once or subscribes for a single update. ReadConfig does the rest for both paths, and Inject
 * has to come before either.
 */
#include "server/AnalyticsServiceRemoteConfigProvider.h"

#include <exception>

#include "app/config/BuildConfigs.h"
#include "app/services/LogHelper.h"
#include "platform/di/Injector.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "server/GeneralConfigContainer.h"
#include "server/IAnalyticsRemoteConfig.h"
#include "server/PellionInfoConfig.h"
#include "server/RemoteConfigSelectionManager.h"

namespace tilvane::server {

AnalyticsServiceRemoteConfigProvider::~AnalyticsServiceRemoteConfigProvider() {
  *_alive = false;
  if (_subscription != 0 && _remoteConfig) _remoteConfig->OnRemoteConfigsUpdated.Remove(_subscription);
}

void AnalyticsServiceRemoteConfigProvider::Inject(di::Injector& in) { in(_remoteConfig)(_selection)(_buildConfigs); }

std::string AnalyticsServiceRemoteConfigProvider::GetConfigKey() const {
  return std::string("live_") + app::ToString(_buildConfigs->market);
}

void AnalyticsServiceRemoteConfigProvider::Initialize() {
  if (_initialized) return;
  _initialized = true;
  // Connected before the readiness check, because ReadConfig may run inside this very call and its
  // event would otherwise reach nobody.
  OnReceivedConfig.Add([selection = _selection](const PellionInfoConfig& config, bool fromBackend) {
    selection->OnReceivedConfig(config, fromBackend);
  });
  if (_remoteConfig->IsReady()) {
    ReadConfig();
    return;
  }
  _subscription = _remoteConfig->OnRemoteConfigsUpdated.Add([this, alive = _alive] {
    if (!*alive) return;
    // Only the first update counts; zeroing the id tells the destructor that nothing is left to
    // remove.
    _remoteConfig->OnRemoteConfigsUpdated.Remove(_subscription);
    _subscription = 0;
    ReadConfig();
  });
}

void AnalyticsServiceRemoteConfigProvider::ReadConfig() {
  const auto values = json::Parse(_remoteConfig->GetRemoteConfigsContentAsJson());
  if (!values || !values->is_object()) return;
  // The value is itself JSON held as a string, so it is parsed a second time below.
  const std::string text = json::GetString(*values, GetConfigKey());
  if (text.empty()) return;
  try {
    const PellionInfoConfig config = ReadConfigRecord<PellionInfoConfig>(text, "analytics/" + GetConfigKey());
    OnReceivedConfig.Invoke(config, false);
  } catch (const std::exception& e) {
    app::LogHelper::WriteError(std::string("[AnalyticsServiceRemoteConfigProvider]: ") + e.what());
  }
}

}  // namespace tilvane::server
