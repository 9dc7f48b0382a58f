// The progressive discount: bundles chosen by segment whose packages follow one another as stars are collected.
#pragma once
#include <string>
#include <vector>

#include "app/config/MonetizationFormula.h"
#include "app/config/PurchasablePackage.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Holds the discount's settings: a minimum level, two sets of formula factors and the bundles,
// each with its own list of packages and their star counts. Nothing here sorts the packages or
// checks that star counts rise, so the list keeps the document's order.
struct ProgressiveDiscountedPackage {
  int StarCount = 0;
  std::string PackageSku;
  std::string PackageId;
};

TILVANE_JSON_RECORD(ProgressiveDiscountedPackage) {
  f("StarCount", r.StarCount, json::Check::NonNegative);
  f("PackageSku", r.PackageSku);
  f("PackageId", r.PackageId);
}

struct ProgressiveDiscountedPackagesBundle : PurchasablePackage {
  std::vector<ProgressiveDiscountedPackage> packages;
};

// The inherited fields are visited first on the same object, so in JSON a bundle's own purchase
// fields sit beside packages.
TILVANE_JSON_RECORD(ProgressiveDiscountedPackagesBundle) {
  VisitPurchasablePackage(f, r);
  f("packages", r.packages);
}

struct ProgressiveDiscountedPackagesConfigs {
  int minActivationLevel = 0;
  MonetizationFormula formulaFactors;
  MonetizationFormula foreignFormulaFactors;
  std::vector<ProgressiveDiscountedPackagesBundle> bundles;
};

TILVANE_JSON_RECORD(ProgressiveDiscountedPackagesConfigs) {
  f("minActivationLevel", r.minActivationLevel, json::Check::NonNegative);
  f("formulaFactors", r.formulaFactors);
  f("foreignFormulaFactors", r.foreignFormulaFactors);
  f("bundles", r.bundles);
}

}  // namespace tilvane::app
