// An installment offer that no feature reads.
#pragma once
#include <vector>

#include "app/config/MonetizationFormula.h"
#include "app/config/PurchasablePackage.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Maps a list of purchasable packages, a formula and three plain numbers to JSON keys. None of the
// numbers has a Check, so negative values are not ruled out here, and the two lengths state no
// unit.
struct InstallmentOfferConfig {
  std::vector<PurchasablePackage> installmentOffers;
  MonetizationFormula monetizationFormula;
  int unlockLevel = 0;
  int postActivationLength = 0;
  int sessionLength = 0;
};

TILVANE_JSON_RECORD(InstallmentOfferConfig) {
  f("installmentOffers", r.installmentOffers);
  f("monetizationFormula", r.monetizationFormula);
  f("unlockLevel", r.unlockLevel);
  f("postActivationLength", r.postActivationLength);
  f("sessionLength", r.sessionLength);
}

}  // namespace tilvane::app
