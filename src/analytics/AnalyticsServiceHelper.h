// Figures the analytics services and the segmenting of offers and adverts share.
#pragma once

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

class AnalyticsServiceHelper {
 public:
  void Inject(di::Injector& in);

  // The player's purchase total used for segmenting: the purchase value in the foreign edition, the user
  // purchase amount in the domestic one.
  int GetUserPurchase() const;

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
};

}  // namespace tilvane::analytics
