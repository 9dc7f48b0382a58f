// Reads the live general configuration of the build's market ("config" / "general_" + market) and the
// level cohort configuration ("config" / "level_cohorts") once per run, as soon as the backend is
// reachable. The general configuration is kept in the network data and in ServerData, each live event gets
// its block, the update prompt is offered when the splash could not, and OnBackendConfigsReceived
// announces the configuration to the choice between the backend's and the analytics service's.
//
// An absent document clears the kept configuration and announces nothing; a document that does not read
// (not JSON, a field of the wrong type) keeps the previous configuration and announces nothing. Main thread.
#pragma once
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::app {
struct BuildConfigs;
class CoroutineHandler;
class ProjectData;
class UpdateManager;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
struct StorageItem;
}  // namespace tilvane::storage

namespace tilvane::server {

class LiveEventConfigReceivers;
class RemoteConfigSelectionManager;
class RPCFunctionManager;
class ServerData;
class ServerStorageManager;
struct PellionInfoConfig;

class LiveGeneralConfigManager : public di::IInitializable {
 public:
  static constexpr const char* ConfigCollection = "config";
  static constexpr const char* CohortConfigKey = "level_cohorts";

  ~LiveGeneralConfigManager() override;
  void Inject(di::Injector& in);
  void Initialize() override;

  std::string GetGeneralConfigKey() const;

  // The configuration, and true when it came from the backend.
  core::Event<const PellionInfoConfig&, bool> OnBackendConfigsReceived;

 private:
  void FetchEverything();
  void OnGeneralConfigRead(const storage::StorageItem& item);
  void OnCohortConfigRead(const storage::StorageItem& item);
  void SetupUpdateConfig(const PellionInfoConfig& config);

  ServerStorageManager* _storageManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  ServerData* _serverData = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
  app::UpdateManager* _updateManager = nullptr;
  app::ProjectData* _projectData = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  RPCFunctionManager* _rpcFunctionManager = nullptr;
  RemoteConfigSelectionManager* _remoteConfigSelection = nullptr;
  LiveEventConfigReceivers* _liveEvents = nullptr;
  bool _fetchStarted = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tilvane::server
