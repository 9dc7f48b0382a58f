// Application-wide object of the server connection, accounts and remote configuration.
// Its behaviour arrives with its feature: until then it names its family's id and holds no record.
#pragma once
#include "server/ConfigContainer.h"

namespace tilvane::server {

class ShopPackagesConfigContainer : public ConfigContainer {
 public:
  std::string GetConfigID() const override { return "ShopPackages"; }
  std::shared_ptr<const BaseConfig> GetConfig() const override { return nullptr; }
  void FromConfigAsset(const ConfigAsset*) override {}
  bool FromJson(std::string_view) override { return false; }
  std::string ToJson() const override { return {}; }
  const std::type_info& GetConfigType() const override { return typeid(ShopPackagesConfigContainer); }
  const std::type_info& GetConfigAssetType() const override { return typeid(ShopPackagesConfigContainer); }
};

}  // namespace tilvane::server
