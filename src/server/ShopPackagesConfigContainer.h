// The shop packages family: its id, the asset the build ships and the container the hybrid configuration fills.
#pragma once
#include "server/GeneralConfigContainer.h"
#include "server/ShopPackagesConfig.h"

namespace tilvane::server {

struct ShopPackagesConfigId : ConfigIdContainer {
  std::string GetConfigID() const override { return "ShopPackages"; }
};
class ShopPackagesConfigAsset : public GeneralConfigAsset<ShopPackagesConfig, ShopPackagesConfigId> {};
class ShopPackagesConfigContainer : public GeneralConfigContainer<ShopPackagesConfig, ShopPackagesConfigId, ShopPackagesConfigAsset> {};

}  // namespace tilvane::server
