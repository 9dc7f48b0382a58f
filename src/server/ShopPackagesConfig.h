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

// Every package is a store package: it needs its SKU, and a UniqueId that no other package of another
// group or of the same row has (the same package may repeat in other cohorts' rows of its group).
struct ShopPackagesConfig : BaseConfig {
  std::vector<app::ShopPackagesOfTypeCohort> cohortPackages;
  std::vector<ShopBundleInfo> shopBundles;

  template <class Reader>
  friend void CheckRecord(Reader& reader, const ShopPackagesConfig& config) {
    for (std::size_t g = 0; g < config.cohortPackages.size(); ++g) {
      const auto& group = config.cohortPackages[g];
      for (std::size_t c = 0; c < group.cohorts.size(); ++c) {
        const auto& packages = group.cohorts[c].packages;
        for (std::size_t p = 0; p < packages.size(); ++p) {
          const std::string at = "cohortPackages[" + std::to_string(g) + "].cohorts[" + std::to_string(c) + "].packages[" +
                                 std::to_string(p) + "]";
          const app::ShopPackage& package = packages[p];
          if (package.UniqueId.empty()) reader.FailAt(at + ".UniqueId", "a package has no UniqueId");
          if (package.SKU.empty() && package.foreignSku.empty()) reader.FailAt(at + ".SKU", "a store package has no SKU");
          for (std::size_t q = 0; q < p; ++q)
            if (packages[q].UniqueId == package.UniqueId)
              reader.FailAt(at + ".UniqueId", "\"" + package.UniqueId + "\" is repeated in its row");
          for (std::size_t h = 0; h < g; ++h)
            for (const auto& row : config.cohortPackages[h].cohorts)
              for (const app::ShopPackage& other : row.packages)
                if (other.UniqueId == package.UniqueId)
                  reader.FailAt(at + ".UniqueId", "\"" + package.UniqueId + "\" is also a package of another group");
        }
      }
    }
  }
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
