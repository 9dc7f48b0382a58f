// The game-analytics service's client (the stand-in that records every call) with the two figures its
// events and other features use: the level suffix of item ids and the player's purchase total.
#pragma once
#include <memory>
#include <string>

#include "platform/services/AnalyticsServiceStandIns.h"

namespace tilvane::app {
struct BuildConfigs;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::analytics {

class GameAnalyticsHelper {
 public:
  void Inject(di::Injector& in);

  // "match" on level 37 is "match-37".
  std::string ConcatLevelNumber(const std::string& str) const;
  // The purchase value in the foreign edition, the purchase amount in the domestic one.
  int GetUserPurchase() const;

  services::GameAnalyticsService& Service() { return *_service; }

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
  std::unique_ptr<services::GameAnalyticsService> _service;
};

}  // namespace tilvane::analytics
