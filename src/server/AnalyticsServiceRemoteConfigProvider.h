// The analytics service's copy of the live general configuration: its remote value "live_" + the build's
// market, a JSON text of the same record as the backend's document. Once the service's values are ready,
// a non-empty value that reads is handed to the choice of configuration as not the backend's; a value that
// does not read is logged and handed to no one. Main thread.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/di/Lifecycle.h"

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

class AnalyticsServiceRemoteConfigProvider : public di::IInitializable {
 public:
  ~AnalyticsServiceRemoteConfigProvider() override;
  void Inject(di::Injector& in);
  void Initialize() override;

  std::string GetConfigKey() const;

  // The configuration, and false: it is not the backend's.
  core::Event<const PellionInfoConfig&, bool> OnReceivedConfig;

 private:
  void ReadConfig();

  IAnalyticsRemoteConfig* _remoteConfig = nullptr;
  RemoteConfigSelectionManager* _selection = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
  std::uint64_t _subscription = 0;
  bool _initialized = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tilvane::server
