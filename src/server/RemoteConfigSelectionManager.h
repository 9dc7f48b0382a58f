// Chooses the one live general configuration a run applies, of two sources: the backend's and the
// analytics service's. The backend's wins when it arrives within WaitDurationOnBackendConfig seconds of
// start; after that wait the analytics service's is applied when it came (at once if it comes later), and
// whatever arrives after one was applied is ignored. Applying hands the shop part to the shop, then the
// update part to the update manager. The wait runs in game time on the coroutine handler. Main thread only.
#pragma once
#include <memory>
#include <optional>

#include "app/services/CoroutineHandler.h"
#include "platform/di/Lifecycle.h"
#include "server/PellionInfoConfig.h"

namespace tilvane::app {
class UpdateManager;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::server {

class ILiveShopConfigStore;

class RemoteConfigSelectionManager : public di::IInitializable {
 public:
  static constexpr float WaitDurationOnBackendConfig = 60;

  ~RemoteConfigSelectionManager() override;
  void Inject(di::Injector& in);
  // Starts the wait for the backend's configuration.
  void Initialize() override;

  void OnReceivedConfig(const PellionInfoConfig& config, bool hasReceivedBackendConfig);

  bool HasReceivedConfigs() const { return _hasReceivedConfigs; }

 private:
  void OnTimeOut();
  void Apply(const PellionInfoConfig& config);

  ILiveShopConfigStore* _shopManager = nullptr;
  app::UpdateManager* _updateManager = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  bool _hasReceivedConfigs = false;
  std::optional<PellionInfoConfig> _analyticsServiceConfig;
  float _waitDurationOnBackendConfig = WaitDurationOnBackendConfig;
  bool _waitTimeExceed = false;
  app::Coroutine _timeOutRoutine;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tilvane::server
