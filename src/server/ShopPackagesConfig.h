// The shop's packages by type and cohort, and the bundles' display names and badges.
#pragma once
#include <vector>

#include "app/config/ShopPackagesInstaller.h"
#include "platform/json/JsonRecord.h"
#include "server/ConfigAsset.h"
#include "storage/CustomLocalizedString.h"

namespace tilvane::server {

struct ShopBundleInfo {
  storage::CustomLocalizedString localizedName;
  bool isMostValue = false;
  bool isMostPopular = false;
};
TILVANE_JSON_RECORD(ShopBundleInfo) {
  f("localizedName", r.localizedName);
  f("isMostValue", r.isMostValue);
  f("isMostPopular", r.isMostPopular);
}

struct ShopPackagesConfig : BaseConfig {
  std::vector<app::ShopPackagesOfTypeCohort> cohortPackages;
  std::vector<ShopBundleInfo> shopBundles;
};
TILVANE_JSON_RECORD(ShopPackagesConfig) {
  f("allowConfigCache", r.allowConfigCache);
  f("cohortPackages", r.cohortPackages);
  f("shopBundles", r.shopBundles);
}

// The SibApp store's product id of each shop SKU; a family of the SibApp build only.
struct SibAppIdsConfig : BaseConfig {
  std::vector<app::SibAppSkuID> sibAppSkuIds;
};
TILVANE_JSON_RECORD(SibAppIdsConfig) {
  f("allowConfigCache", r.allowConfigCache);
  f("sibAppSkuIds", r.sibAppSkuIds);
}

}  // namespace tilvane::server
