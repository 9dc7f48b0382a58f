// A two-card offer in a price segment.
#pragma once
#include <string>

#include "app/config/PurchasablePackage.h"
#include "app/config/ShopPackage.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct DoublePurchasablePackage : PurchasablePackage {
  std::string packageAId;
  std::string packageBId;

  // The larger discount percentage of the two packages.
  static int GetMaxDiscount(const ShopPackage& packageA, const ShopPackage& packageB) {
    return packageA.DiscountPercentage > packageB.DiscountPercentage ? packageA.DiscountPercentage
                                                                     : packageB.DiscountPercentage;
  }
};

TILVANE_JSON_RECORD(DoublePurchasablePackage) {
  VisitPurchasablePackage(f, r);
  f("packageAId", r.packageAId);
  f("packageBId", r.packageBId);
}

}  // namespace tilvane::app
