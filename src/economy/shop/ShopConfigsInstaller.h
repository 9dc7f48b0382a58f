// Binds the shop's configuration of the build for the whole application: the piggy bank's packs and the
// advert zones. A broken asset stops the start with its AssetLoadError.
#pragma once
#include <memory>

#include "platform/di/Installer.h"

namespace tilvane::economy {

struct AdNetworkConfig;
struct PiggyBankConfigs;

class ShopConfigsInstaller final : public di::Installer {
 public:
  static constexpr const char* PiggyBankConfigsPath = "config\\economy\\PiggyBankConfigs";
  static constexpr const char* AdNetworkConfigPath = "config\\economy\\AdNetworkConfig";

  explicit ShopConfigsInstaller(di::DiContainer& container);
  ~ShopConfigsInstaller() override;
  void InstallBindings() override;

 private:
  std::unique_ptr<PiggyBankConfigs> _piggyBankConfigs;
  std::unique_ptr<AdNetworkConfig> _adNetworkConfig;
};

}  // namespace tilvane::economy
