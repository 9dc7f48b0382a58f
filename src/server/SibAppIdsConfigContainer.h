// The SibApp product ids family: its id, the asset the build ships and the container the hybrid configuration fills.
#pragma once
#include "server/GeneralConfigContainer.h"
#include "server/ShopPackagesConfig.h"

namespace tilvane::server {

struct SibAppIdsConfigId : ConfigIdContainer {
  std::string GetConfigID() const override { return "SibAppIds"; }
};
class SibAppIdsConfigAsset : public GeneralConfigAsset<SibAppIdsConfig, SibAppIdsConfigId> {};
class SibAppIdsConfigContainer : public GeneralConfigContainer<SibAppIdsConfig, SibAppIdsConfigId, SibAppIdsConfigAsset> {};

}  // namespace tilvane::server
