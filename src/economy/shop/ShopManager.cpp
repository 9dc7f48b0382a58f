#include "economy/shop/ShopManager.h"

#include <algorithm>

#include "app/config/BuildConfigs.h"
#include "platform/di/Injector.h"
#include "server/HybridConfigManager.h"
#include "server/PellionInfoConfig.h"
#include "server/ShopPackagesConfig.h"

namespace tilvane::economy {

void ShopManager::Inject(di::Injector& in) { in(_buildConfigs)(_hybridConfigManager); }

void ShopManager::SaveLiveConfig(const server::ShopConfig& shopConfig) {
  const auto& targets = shopConfig.targetVersion;
  const bool namesThisBuild = std::ranges::find(targets, -1) != targets.end() ||
                              std::ranges::find(targets, _buildConfigs->versionCode) != targets.end();
  if (namesThisBuild && shopConfig.isShopDeactivated) _isShopDeactivated = true;
}

std::shared_ptr<const server::ShopPackagesConfig> ShopManager::GetCohortPackagesContainer() const {
  return _hybridConfigManager->GetConfig<server::ShopPackagesConfig>();
}

std::shared_ptr<const server::SibAppIdsConfig> ShopManager::GetSibIdsContainer() const {
  return _hybridConfigManager->GetConfig<server::SibAppIdsConfig>();
}

}  // namespace tilvane::economy
