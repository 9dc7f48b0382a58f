// The shop's switches and packages as the live and hybrid configurations give them. The live general
// configuration can switch the shop off for chosen builds (version codes, -1 for every build); the packages
// and the SibApp market's product ids come from the hybrid configuration. Application-wide; main thread.
#pragma once
#include <memory>

#include "platform/di/Interfaces.h"
#include "server/ILiveShopConfigStore.h"

namespace tilvane::app {
struct BuildConfigs;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class HybridConfigManager;
struct ShopPackagesConfig;
struct SibAppIdsConfig;
}  // namespace tilvane::server

namespace tilvane::economy {

class ShopManager : public server::ILiveShopConfigStore {
 public:
  using Interfaces = di::Interfaces<server::ILiveShopConfigStore>;

  void Inject(di::Injector& in);

  // Switches the shop off when the configuration names this build (or every build) and deactivates it;
  // a configuration that does not name this build leaves the switch as it was.
  void SaveLiveConfig(const server::ShopConfig& shopConfig) override;
  bool IsShopDeactivated() const { return _isShopDeactivated; }
  // Whether the map tells the player once of the alternative way to pay: only where the market offers one.
  // Until payments arrive with their feature, what a test or tool sets.
  bool CanShowAlternativePaymentNotif() const { return AlternativePaymentAvailable; }
  bool AlternativePaymentAvailable = false;

  std::shared_ptr<const server::ShopPackagesConfig> GetCohortPackagesContainer() const;
  // Null outside the SibApp market, whose build registers no such configuration.
  std::shared_ptr<const server::SibAppIdsConfig> GetSibIdsContainer() const;

 private:
  const app::BuildConfigs* _buildConfigs = nullptr;
  server::HybridConfigManager* _hybridConfigManager = nullptr;
  bool _isShopDeactivated = false;
};

}  // namespace tilvane::economy
