// The shop packages the build ships: the "ShopPackages" family of the hybrid configuration asset, the
// catalogue the shop sells from until the server sends its own. Records that name a package are checked
// against it when they load, so a mistyped id stops start-up instead of failing at the player's first tap.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "app/config/ShopPackagesInstaller.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// One entry of the asset's "configs"; only the shop's family has packages.
struct ShippedConfigFamily {
  std::string configId;
  CohortPackagesContainer config;
};

TILVANE_JSON_RECORD(ShippedConfigFamily) {
  f("configId", r.configId);
  f("config", r.config);
}

struct ShippedShopCatalogue {
  static constexpr std::string_view Path = "config/app/HybridConfigsConfig.json";
  static constexpr std::string_view ShopFamilyId = "ShopPackages";

  std::vector<ShippedConfigFamily> configs;

  // True when some cohort of some package group of the shop's family has a package with this UniqueId.
  bool HasPackage(std::string_view id) const {
    for (const auto& family : configs) {
      if (family.configId != ShopFamilyId) continue;
      for (const auto& group : family.config.cohortPackages)
        for (const auto& cohort : group.cohorts)
          for (const auto& package : cohort.packages)
            if (package.UniqueId == id) return true;
    }
    return false;
  }
};

TILVANE_JSON_RECORD(ShippedShopCatalogue) {
  f("configs", r.configs);
}

}  // namespace tilvane::app
