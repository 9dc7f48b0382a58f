// One condition set of an offer group. Every condition carries a ConditionGrouping: 0 switches it off,
// conditions of one group are alternatives, and every group in use must hold (ConditionGroupEvaluator).
#pragma once
#include <vector>

#include "app/config/OfferType.h"
#include "app/config/ResourceType.h"
#include "app/config/ConditionGrouping.h"
#include "app/config/CoreLevelContext.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Describes when an offer may appear, as condition data read from JSON. Two small bases carry the
// shared part, the group and the choice of records, and the concrete conditions add their own
// fields; each derived record first calls the visitor of its base. OfferConditions gathers them,
// with lists for kinds that can occur several times and plain fields for those that occur once. If
// the level and an inventory condition are in group 1 and the shop regrets in group 2, the regrets
// must hold together with at least one of the other two.
struct OfferConditionNonResettable {
  ConditionGrouping conditionGroup;
};

TILVANE_JSON_RECORD(OfferConditionNonResettable) {
  f("conditionGroup", r.conditionGroup);
}

// noReset: consult the records never reset instead of those kept since the offer type's last reset.
struct OfferCondition : OfferConditionNonResettable {
  bool noReset = false;
};

TILVANE_JSON_RECORD(OfferCondition) {
  // Visitors chain in the same way as the types: a concrete condition calls VisitOfferCondition,
  // which comes here for conditionGroup. Dropping a link would leave the inherited fields at their
  // defaults.
  VisitOfferConditionNonResettable(f, r);
  f("noReset", r.noReset);
}

// Hours since a resource was obtained; None means any resource and 0 no bound.
struct LastResourceObtainCondition : OfferCondition {
  ResourceType resourceType = ResourceType::None;
  // A min of 24 with a max of 0 asks for at least 24 hours and sets no upper limit; 24 and 72
  // together ask for a time between the two.
  int minHoursPassed = 0;
  int maxHoursPassed = 0;
  bool acceptLastOfThisType = false;
};

TILVANE_JSON_RECORD(LastResourceObtainCondition) {
  VisitOfferCondition(f, r);
  f("resourceType", r.resourceType);
  f("minHoursPassed", r.minHoursPassed, json::Check::NonNegative);
  f("maxHoursPassed", r.maxHoursPassed, json::Check::NonNegative);
  f("acceptLastOfThisType", r.acceptLastOfThisType);
}

// The counterpart of the resource condition for offers: the same pair of hour bounds, but tied to
// an offer type.
struct LastOfferPurchaseCondition : OfferCondition {
  OfferType offerType = OfferType::None;
  int minHoursPassed = 0;
  int maxHoursPassed = 0;
};

TILVANE_JSON_RECORD(LastOfferPurchaseCondition) {
  VisitOfferCondition(f, r);
  f("offerType", r.offerType);
  f("minHoursPassed", r.minHoursPassed, json::Check::NonNegative);
  f("maxHoursPassed", r.maxHoursPassed, json::Check::NonNegative);
}

struct LastResourceObtainRegretsCondition : OfferCondition {
  ResourceType resourceType = ResourceType::None;
  int minRegretCount = 0;
};

TILVANE_JSON_RECORD(LastResourceObtainRegretsCondition) {
  VisitOfferCondition(f, r);
  f("resourceType", r.resourceType);
  f("minRegretCount", r.minRegretCount, json::Check::NonNegative);
}

// Looks at amounts held and not at a history of events, so it derives from the base without
// noReset.
struct InventoryCondition : OfferConditionNonResettable {
  ResourceType resourceType = ResourceType::None;
  int minAmount = 0;
  int maxAmount = 0;
};

TILVANE_JSON_RECORD(InventoryCondition) {
  VisitOfferConditionNonResettable(f, r);
  f("resourceType", r.resourceType);
  f("minAmount", r.minAmount);
  f("maxAmount", r.maxAmount);
}

// With context None the losses of any one context suffice.
struct LoseCountCondition : OfferCondition {
  CoreLevelContext levelContext = CoreLevelContext::None;
  int minLastLevelLoseCount = 0;
};

TILVANE_JSON_RECORD(LoseCountCondition) {
  VisitOfferCondition(f, r);
  f("levelContext", r.levelContext);
  f("minLastLevelLoseCount", r.minLastLevelLoseCount, json::Check::NonNegative);
}

struct OfferConditions {
  // Conditions that occur once are written out as a grouping followed by their fields. The
  // grouping governs the fields after it up to the next grouping or list.
  ConditionGrouping levelConditionGroup;
  int minLevel = 0;
  int maxLevel = 0;
  ConditionGrouping noPurchaseRecordConditionGroup;
  // Plays the part that noReset has in the listed conditions. It and the two flags below share the
  // single group above, so they cannot be placed in different groups.
  bool noPurchaseRecordConditionNoReset = false;
  bool hasNoPurchaseRecord = false;
  bool hasNoOfferPurchaseRecord = false;
  // This list and the next have the same element type, so only the list an entry stands in tells
  // the two kinds apart. Swapping their keys in the record would still compile.
  std::vector<LastResourceObtainCondition> lastResourceBuyConditions;
  std::vector<LastResourceObtainCondition> lastResourcePurchaseConditions;
  std::vector<LastOfferPurchaseCondition> lastOfferPurchaseConditions;
  std::vector<LastResourceObtainRegretsCondition> lastResourceBuyRegretsConditions;
  std::vector<InventoryCondition> inventoryConditions;
  std::vector<LoseCountCondition> lastLevelLoseCountConditions;
  ConditionGrouping lastShopRegretsConditionGroup;
  bool lastShopRegretsConditionNoReset = false;
  int minLastShopRegretCount = 0;
  // Has no reset choice beside it, unlike the shop regrets above.
  ConditionGrouping hoursPassedSinceLastSessionConditionGroup;
  int minHoursPassedSinceLastSession = 0;
  int maxHoursPassedSinceLastSession = 0;
};

TILVANE_JSON_RECORD(OfferConditions) {
  f("levelConditionGroup", r.levelConditionGroup);
  f("minLevel", r.minLevel);
  f("maxLevel", r.maxLevel);
  f("noPurchaseRecordConditionGroup", r.noPurchaseRecordConditionGroup);
  f("noPurchaseRecordConditionNoReset", r.noPurchaseRecordConditionNoReset);
  f("hasNoPurchaseRecord", r.hasNoPurchaseRecord);
  f("hasNoOfferPurchaseRecord", r.hasNoOfferPurchaseRecord);
  f("lastResourceBuyConditions", r.lastResourceBuyConditions);
  f("lastResourcePurchaseConditions", r.lastResourcePurchaseConditions);
  f("lastOfferPurchaseConditions", r.lastOfferPurchaseConditions);
  f("lastResourceBuyRegretsConditions", r.lastResourceBuyRegretsConditions);
  f("inventoryConditions", r.inventoryConditions);
  f("lastLevelLoseCountConditions", r.lastLevelLoseCountConditions);
  f("lastShopRegretsConditionGroup", r.lastShopRegretsConditionGroup);
  f("lastShopRegretsConditionNoReset", r.lastShopRegretsConditionNoReset);
  f("minLastShopRegretCount", r.minLastShopRegretCount, json::Check::NonNegative);
  f("hoursPassedSinceLastSessionConditionGroup", r.hoursPassedSinceLastSessionConditionGroup);
  f("minHoursPassedSinceLastSession", r.minHoursPassedSinceLastSession, json::Check::NonNegative);
  f("maxHoursPassedSinceLastSession", r.maxHoursPassedSinceLastSession, json::Check::NonNegative);
}

}  // namespace tilvane::app
