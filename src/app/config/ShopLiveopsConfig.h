// The double-coin event of the shop.
#pragma once
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Holds three whole numbers read from JSON by key; the unlock level is checked as zero or more,
// the coefficient as above zero, the scenario number not at all.
struct ShopLiveopsConfig {
  int doubleCoinUnlockLevel = 0;
  int doubleCoinCoefficient = 2;
  int doubleCoinInitialScenarioNumber = 0;
};

TILVANE_JSON_RECORD(ShopLiveopsConfig) {
  f("doubleCoinUnlockLevel", r.doubleCoinUnlockLevel, json::Check::NonNegative);
  f("doubleCoinCoefficient", r.doubleCoinCoefficient, json::Check::Positive);
  f("doubleCoinInitialScenarioNumber", r.doubleCoinInitialScenarioNumber);
}

}  // namespace tilvane::app
