// The chain offer: packs of cards chosen by segment, bought bronze, silver then gold, and one group of texts and
// scenarios per run.
#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "app/config/LocalizedFields.h"
#include "app/config/MonetizationFormula.h"
#include "app/config/PurchasablePackage.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// The range at the foot of the file admits 0 to 2; a further card type needs that bound raised as
// well.
enum class ChainOfferCardType { Bronze = 0, Silver = 1, Gold = 2 };

struct ChainOfferCardConfig {
  std::string shopPackageId;
  ChainOfferCardType cardType = ChainOfferCardType::Bronze;
};

TILVANE_JSON_RECORD(ChainOfferCardConfig) {
  f("shopPackageId", r.shopPackageId);
  f("cardType", r.cardType);
}

struct ChainOfferCardsPackConfig : PurchasablePackage {
  std::vector<ChainOfferCardConfig> cardsConfigs;
};

TILVANE_JSON_RECORD(ChainOfferCardsPackConfig) {
  // The base's fields have to be visited explicitly, because a record handles just what its body
  // names.
  VisitPurchasablePackage(f, r);
  f("cardsConfigs", r.cardsConfigs);
}

struct ChainOfferGroup {
  int firstScenarioNumber = 0;
  int finalScenarioNumber = 0;
  std::string buttonIcon;
  std::string mapItemIcon;
  LocalizationEntry chainOfferPreviewTitle;
  LocalizationEntry chainOfferPreviewDescription;
  LocalizationEntry itemCardText;
  LocalizationEntry captionText;
  float previewZoom = 2.7f;
};

TILVANE_JSON_RECORD(ChainOfferGroup) {
  f("firstScenarioNumber", r.firstScenarioNumber);
  f("finalScenarioNumber", r.finalScenarioNumber);
  f("buttonIcon", r.buttonIcon);
  f("mapItemIcon", r.mapItemIcon);
  f("chainOfferPreviewTitle", r.chainOfferPreviewTitle);
  f("chainOfferPreviewDescription", r.chainOfferPreviewDescription);
  f("itemCardText", r.itemCardText);
  f("captionText", r.captionText);
  f("previewZoom", r.previewZoom, json::Check::Positive);
}

struct ChainOfferConfigs {
  int unlockLevelNumber = 0;
  MonetizationFormula formulaFactors;
  MonetizationFormula foreignFormulaFactors;
  // CheckRecord does not look at this list, so code that picks a pack must allow for there being
  // none.
  std::vector<ChainOfferCardsPackConfig> packsConfigs;
  std::vector<ChainOfferGroup> chainOfferGroups;

  // The group of run i (from 0); runs past the list use the last group. The list is never empty (checked at load).
  const ChainOfferGroup& GetChainOfferGroup(int run) const {
    // A negative run is raised to 0 before the cast; cast directly, -1 would become a huge index
    // and select the last group instead of the first. With three groups, run 1 gives the second
    // and run 7 the third.
    const auto i = static_cast<std::size_t>(std::max(run, 0));
    // back() is undefined on an empty vector, so a default-built ChainOfferConfigs, which has no
    // groups and has not been through the load check, must not be asked for one.
    return i < chainOfferGroups.size() ? chainOfferGroups[i] : chainOfferGroups.back();
  }

  // ConfigAssets::Parse finds this function through a requires test once the fields are read. If
  // its name or parameters change so that the test no longer matches, the code still compiles but
  // the check is silently skipped.
  template <class Reader>
  friend void CheckRecord(Reader& reader, const ChainOfferConfigs& configs) {
    if (configs.chainOfferGroups.empty()) reader.FailAt("chainOfferGroups", "the list is empty");
  }
};

TILVANE_JSON_RECORD(ChainOfferConfigs) {
  f("unlockLevelNumber", r.unlockLevelNumber, json::Check::NonNegative);
  f("formulaFactors", r.formulaFactors);
  f("foreignFormulaFactors", r.foreignFormulaFactors);
  f("packsConfigs", r.packsConfigs);
  f("chainOfferGroups", r.chainOfferGroups);
}

}  // namespace tilvane::app

TILVANE_JSON_ENUM_RANGE(tilvane::app::ChainOfferCardType, 0, 2)
