/*
 * Takes one market's text out of the analytics service's remote values, keeps it, and passes the
 * record read from it to the handlers of OnGAConfigsReceived. Initialize first subscribes the
 * selection manager to that event, then either reads at once or waits for the service's update.
 * Dispose and the destructor both end in StopListening.
 */
#include "analytics/GameAnalyticsRemoteConfigProvider.h"

#include <exception>

#include "app/config/BuildConfigs.h"
#include "app/services/LogHelper.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "server/GeneralConfigContainer.h"
#include "server/IAnalyticsRemoteConfig.h"
#include "server/PellionInfoConfig.h"
#include "server/RemoteConfigSelectionManager.h"

namespace tilvane::analytics {
namespace {

constexpr const char* kPrefix = "[GameAnalyticsRemoteConfigProvider]: ";

// The engine's console, which shows in every build.
void Console(const std::string& line) { core::Log::Write(core::LogLevel::Warning, line); }

}  // namespace

// The flag is cleared before unsubscribing, so an update handler that still runs from an already
// taken list finds false and leaves the provider alone. The handler shares ownership of the flag,
// which therefore outlives this object.
GameAnalyticsRemoteConfigProvider::~GameAnalyticsRemoteConfigProvider() {
  *_alive = false;
  StopListening();
}

void GameAnalyticsRemoteConfigProvider::Inject(di::Injector& in) { in(_remoteConfig)(_selection)(_buildConfigs); }

std::string GameAnalyticsRemoteConfigProvider::GetConfigName() const {
  return std::string("live_") + app::ToString(_buildConfigs->market);
}

server::PellionInfoConfig GameAnalyticsRemoteConfigProvider::GetRemoteConfigValue() const {
  return server::ReadConfigRecord<server::PellionInfoConfig>(_configValue, "analytics/" + GetConfigName());
}

void GameAnalyticsRemoteConfigProvider::Initialize() {
  if (_initialized) return;
  _initialized = true;
  // Must come before Update, which returns early when the event has no handlers; otherwise a value
  // that is ready now would not reach the selection.
  _selectionSubscription = OnGAConfigsReceived.Add(
      [selection = _selection](const server::PellionInfoConfig& config, bool fromBackend) {
        selection->OnReceivedConfig(config, fromBackend);
      });
  if (_remoteConfig->IsReady()) {
    Update();
    app::LogHelper::WriteLog(kPrefix + std::string("Remote config value for '") + GetConfigName() + "': " + _configValue);
    return;
  }
  app::LogHelper::WriteLog(kPrefix + std::string("Remote configs not ready. Subscribing to update event."));
  _updateSubscription = _remoteConfig->OnRemoteConfigsUpdated.Add([this, alive = _alive] {
    if (*alive) Update();
  });
}

void GameAnalyticsRemoteConfigProvider::Update() {
  const auto values = json::Parse(_remoteConfig->GetRemoteConfigsContentAsJson());
  // The stored text is replaced even when the new content is no JSON object, so an earlier value
  // does not survive a bad update.
  _configValue = values && values->is_object() ? json::GetString(*values, GetConfigName()) : std::string();
  if (_configValue.empty()) {
    Console(kPrefix + std::string("Config value is empty!"));
    return;
  }
  app::LogHelper::WriteLog(kPrefix + std::string("Updated remote config value for '") + GetConfigName() + "': " +
                           _configValue);
  if (!OnGAConfigsReceived.HasHandlers()) return;
  // The record is read before any handler is called. Exceptions from the reading and from the
  // handlers both end here, not in the service's update.
  try {
    OnGAConfigsReceived.Invoke(GetRemoteConfigValue(), false);
  } catch (const std::exception& e) {
    Console(kPrefix + std::string("Exception in invoking the OnGAConfigsReceived event!"));
    Console(e.what());
  }
}

// Zero means not subscribed. Clearing both ids makes a second call harmless, as when Dispose is
// followed by the destructor.
void GameAnalyticsRemoteConfigProvider::StopListening() {
  if (_updateSubscription != 0 && _remoteConfig != nullptr) _remoteConfig->OnRemoteConfigsUpdated.Remove(_updateSubscription);
  _updateSubscription = 0;
  if (_selectionSubscription != 0) OnGAConfigsReceived.Remove(_selectionSubscription);
  _selectionSubscription = 0;
}

void GameAnalyticsRemoteConfigProvider::Dispose() { StopListening(); }

}  // namespace tilvane::analytics
