// The shop's packages by type and cohort and the SibApp product ids, read through the shop manager (an asset,
// not an installer).
#pragma once
#include <string>
#include <vector>

#include "app/config/CohortEntity.h"
#include "app/config/ShopPackage.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Nests the shop's packages by type, then cohort, and keeps beside them a flat list pairing a sku
// with a sibAppID. Each struct's visitor names that struct's own fields, so a new field also needs
// a line in its visitor to be read.
struct ShopPackageCohort : CohortEntity {
  std::vector<ShopPackage> packages;
};

TILVANE_JSON_RECORD(ShopPackageCohort) {
  // Inherited cohort fields are visited only through this call; the line below covers just the
  // packages.
  VisitCohortEntity(f, r);
  f("packages", r.packages);
}

struct ShopPackagesOfTypeCohort {
  PackageType type = PackageType::None;
  std::vector<ShopPackageCohort> cohorts;
};

TILVANE_JSON_RECORD(ShopPackagesOfTypeCohort) {
  f("type", r.type);
  f("cohorts", r.cohorts);
}

// Also the "config" of ShippedConfigFamily, so renaming its key changes what both records read.
struct CohortPackagesContainer {
  std::vector<ShopPackagesOfTypeCohort> cohortPackages;
};

TILVANE_JSON_RECORD(CohortPackagesContainer) {
  f("cohortPackages", r.cohortPackages);
}

struct SibAppSkuID {
  std::string sku;
  std::string sibAppID;
};

TILVANE_JSON_RECORD(SibAppSkuID) {
  f("sku", r.sku);
  f("sibAppID", r.sibAppID);
}

struct SibAppIdsContainer {
  std::vector<SibAppSkuID> sibAppSkuIds;
};

TILVANE_JSON_RECORD(SibAppIdsContainer) {
  f("sibAppSkuIds", r.sibAppSkuIds);
}

struct ShopPackagesInstaller {
  CohortPackagesContainer cohortPackagesContainer;
  SibAppIdsContainer sibAppIdsContainer;
};

TILVANE_JSON_RECORD(ShopPackagesInstaller) {
  f("cohortPackagesContainer", r.cohortPackagesContainer);
  f("sibAppIdsContainer", r.sibAppIdsContainer);
}

}  // namespace tilvane::app
