// Starts the game-analytics service once the player has accepted the terms: the player's cohort as custom
// dimension 1 and the build's store number as dimension 2. Runs once per process, from its object under the
// application's context.
#pragma once
#include <memory>
#include <cstdint>
#include <optional>

#include "platform/engine/Component.h"

namespace tilvane::app {
struct BuildConfigs;
class ProjectData;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class CohortManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::analytics {

class GameAnalyticsHelper;

class GAInitializer : public engine::Component {
 public:
  // The build name the service's settings give first.
  static constexpr const char* BuildName = "tilvane";

  ~GAInitializer() override;
  void Inject(di::Injector& in);
  void Awake() override;

 private:
  void Initialize();

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  app::ProjectData* _projectData = nullptr;
  server::CohortManager* _cohortManager = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
  GameAnalyticsHelper* _helper = nullptr;
  std::optional<std::uint64_t> _termsSubscription;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  bool _initialized = false;
};

}  // namespace tilvane::analytics
