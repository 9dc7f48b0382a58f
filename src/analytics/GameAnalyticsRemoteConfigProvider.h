// The game-analytics service's copy of the live general configuration: its remote value "live_" + the build's
// market, a JSON text of the same record as the backend's document. Every non-empty update is read and handed
// to the choice of configuration as not the backend's (which keeps it as the fallback); an empty value or one
// that does not read is written to the console and handed to no one. The service may raise its update on any
// thread; the handler list is swapped whole, never locked.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/di/Lifecycle.h"
#include "server/LockFreeEvent.h"

namespace tilvane::app {
struct BuildConfigs;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class IAnalyticsRemoteConfig;
class RemoteConfigSelectionManager;
struct PellionInfoConfig;
}

namespace tilvane::analytics {

class GameAnalyticsRemoteConfigProvider : public di::IInitializable, public di::IDisposable {
 public:
  ~GameAnalyticsRemoteConfigProvider() override;
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;

  // "live_" + the build's market: live_GooglePlay for a GooglePlay build.
  std::string GetConfigName() const;
  // The last remote text read as the configuration; throws when it does not read.
  server::PellionInfoConfig GetRemoteConfigValue() const;

  // The configuration, and false: it is not the backend's.
  server::LockFreeEvent<const server::PellionInfoConfig&, bool> OnGAConfigsReceived;

 private:
  void Update();
  void StopListening();

  server::IAnalyticsRemoteConfig* _remoteConfig = nullptr;
  server::RemoteConfigSelectionManager* _selection = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
  std::string _configValue;
  std::uint64_t _updateSubscription = 0;
  std::uint64_t _selectionSubscription = 0;
  bool _initialized = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tilvane::analytics
