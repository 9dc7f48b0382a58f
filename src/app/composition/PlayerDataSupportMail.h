// The support mail's view of the saved data. The team's name stays empty (no team) until the teams'
// general data carries the player's team.
#pragma once
#include "app/services/ISupportMailData.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::app {

struct BuildConfigs;

class PlayerDataSupportMail final : public ISupportMailData {
 public:
  void Inject(di::Injector& in);

  SupportMailFacts Facts() const override;
  std::string TeamName() const override { return {}; }

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  BuildConfigs* _buildConfigs = nullptr;
};

}  // namespace tilvane::app
