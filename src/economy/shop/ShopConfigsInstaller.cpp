/*
 * Loads both configurations, keeps them in the installer and binds them by reference.
 */
#include "economy/shop/ShopConfigsInstaller.h"

#include "economy/shop/AdNetworkConfig.h"
#include "economy/shop/PiggyBankConfigs.h"
#include "level_scene/LevelSceneAssetsImpl.h"
#include "platform/di/DiContainer.h"

namespace tilvane::economy {

ShopConfigsInstaller::ShopConfigsInstaller(di::DiContainer& container) : Installer(container) {}
// Defined here, where both configuration types are complete, as the owning pointers need to delete
// them.
ShopConfigsInstaller::~ShopConfigsInstaller() = default;

void ShopConfigsInstaller::InstallBindings() {
  _piggyBankConfigs =
      std::make_unique<PiggyBankConfigs>(level::LevelSceneAssets::Load<PiggyBankConfigs>(PiggyBankConfigsPath));
  _adNetworkConfig =
      std::make_unique<AdNetworkConfig>(level::LevelSceneAssets::Load<AdNetworkConfig>(AdNetworkConfigPath));
  // The container gets the installer's own object, so the installer must outlive its users.
  Container.Bind<PiggyBankConfigs>().FromInstance(*_piggyBankConfigs);
  Container.Bind<AdNetworkConfig>().FromInstance(*_adNetworkConfig);
}

}  // namespace tilvane::economy
