// The player's cohort as stored in the network data, else the build's default cohort: the level scene's
// cohort until the server layer's cohort manager answers for it.
#pragma once
#include <string>

#include "storage/IPlayerCohort.h"

namespace tilvane::app {
struct BuildConfigs;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {

class PlayerPrefsManager;

class StoredPlayerCohort final : public IPlayerCohort {
 public:
  void Inject(di::Injector& in);
  std::string GetCohort() override;

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
};

}  // namespace tilvane::storage
