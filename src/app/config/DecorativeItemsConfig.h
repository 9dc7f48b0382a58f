// Decorative item packs that dress up the map objects of story tasks.
#pragma once
#include <string>
#include <vector>

#include "app/config/LocalizedFields.h"
#include "app/config/MonetizationFormula.h"
#include "app/config/PurchasablePackage.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct DecorativeItemsPack {
  std::string name;
  LocalizationEntry localizedName;
  std::string cardImage;
  std::vector<int> taskNumbers;
  float value = 0.0f;
};

// The quoted keys are the file's contract: after renaming one, the old key in a file is ignored as
// unknown and the field silently keeps its default.
TILVANE_JSON_RECORD(DecorativeItemsPack) {
  f("name", r.name);
  f("localizedName", r.localizedName);
  f("cardImage", r.cardImage);
  f("taskNumbers", r.taskNumbers);
  f("value", r.value, json::Check::NonNegative);
}

struct DecorativeItemsConfig {
  std::vector<DecorativeItemsPack> packs;
  float pricingCoefficient = 1.0f;
  MonetizationFormula monetizationFormula;
  MonetizationFormula foreignMonetizationFormula;
  std::vector<PurchasablePackage> shopPackages;
  int activationScenarioNumber = 0;
  int scenarioNumber = 0;
  int activationMinLevel = 0;
};

TILVANE_JSON_RECORD(DecorativeItemsConfig) {
  f("packs", r.packs);
  // Zero passes this check and -0.5 fails the load; a missing key keeps 1, not 0.
  f("pricingCoefficient", r.pricingCoefficient, json::Check::NonNegative);
  f("monetizationFormula", r.monetizationFormula);
  f("foreignMonetizationFormula", r.foreignMonetizationFormula);
  f("shopPackages", r.shopPackages);
  // Neither scenario number has a range check, so -1 loads as written, while activationMinLevel
  // below must be 0 or more.
  f("activationScenarioNumber", r.activationScenarioNumber);
  f("scenarioNumber", r.scenarioNumber);
  f("activationMinLevel", r.activationMinLevel, json::Check::NonNegative);
}

}  // namespace tilvane::app
