// The stored shape of the personal offers: which are active, when they were last shown or bought, the
// look chosen for them, and the purchase and loss history their conditions test. Every map is kept by
// offer type.
#pragma once
#include <cstdint>
#include <vector>

#include "app/config/ResourceType.h"
#include "app/config/CoreLevelContext.h"
#include "storage/OfferConfigs.h"
#include "storage/OfferType.h"
#include "storage/SerializableDictionary.h"

namespace tilvane::storage {

using economy::OfferType;

// An active offer that came from the server, with its configuration held whole, so it can be read
// without asking the server again.
struct RemoteActiveOfferData {
  RemoteOfferConfig offer;
  int number = 0;
  int forcedPrefabIndex = 0;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("offer", self.offer);
    field("number", self.number);
    field("forcedPrefabIndex", self.forcedPrefabIndex);
  }
};

// What remains of a server offer after activation: its number and a time, without the
// configuration that RemoteActiveOfferData carries.
struct LastActivatedRemoteOfferData {
  int number = 0;
  std::int64_t deactivationTime = 0;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("number", self.number);
    field("deactivationTime", self.deactivationTime);
  }
};

// Start and length are stored but no end time, so a reader has to work the end out from both.
struct ActiveOfferTimingData {
  std::int64_t activationTime = 0;
  int duration = 0;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("activationTime", self.activationTime);
    field("duration", self.duration);
  }
};

// The look is stored by index, so a saved choice depends on the order of the looks it points into.
struct OfferViewSelectionData {
  int prefabIndex = 0;  // the chosen look of the offer's popup
  int lastRefusesCount = 0;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("prefabIndex", self.prefabIndex);
    field("lastRefusesCount", self.lastRefusesCount);
  }
};

// The history one offer type's conditions test, kept since that type's last reset.
struct OfferConditionData {
  // The maps in this record are sparse: a key without an entry has had nothing recorded, and
  // readers have to handle that case.
  SerializableDictionary<app::CoreLevelContext, int> lastLevelLoseCounts;
  // Shares its name with a map in OfferDataModel but is a separate record: ResetOfferConditionData
  // empties this one for the given type and leaves the other as it was.
  SerializableDictionary<OfferType, std::int64_t> lastOfferPurchases;
  // Buy and purchase histories are two parallel sets of fields with near-identical names. Each has
  // times by resource, a list of resource types and a single time, and nothing here keeps the
  // three in step.
  SerializableDictionary<app::ResourceType, std::int64_t> lastResourceBuyTimes;
  std::vector<app::ResourceType> lastResourceBuyResourceTypes;
  std::int64_t lastResourceBuyTime = 0;
  SerializableDictionary<app::ResourceType, std::int64_t> lastResourcePurchaseTimes;
  std::vector<app::ResourceType> lastResourcePurchaseResourceTypes;
  std::int64_t lastResourcePurchaseTime = 0;
  // One count for the shop as a whole, whereas lastResourceBuyRegretCounts counts by resource.
  int lastShopRegretCount = 0;
  // Submitting a purchase writes 0 instead of removing the entry, so a missing key and a stored 0
  // both mean no regrets.
  SerializableDictionary<app::ResourceType, int> lastResourceBuyRegretCounts;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("lastLevelLoseCounts", self.lastLevelLoseCounts);
    field("lastOfferPurchases", self.lastOfferPurchases);
    field("lastResourceBuyTimes", self.lastResourceBuyTimes);
    field("lastResourceBuyResourceTypes", self.lastResourceBuyResourceTypes);
    field("lastResourceBuyTime", self.lastResourceBuyTime);
    field("lastResourcePurchaseTimes", self.lastResourcePurchaseTimes);
    field("lastResourcePurchaseResourceTypes", self.lastResourcePurchaseResourceTypes);
    field("lastResourcePurchaseTime", self.lastResourcePurchaseTime);
    field("lastShopRegretCount", self.lastShopRegretCount);
    field("lastResourceBuyRegretCounts", self.lastResourceBuyRegretCounts);
  }
};

// A type appears in a map only when something was stored for it, and the maps are independent: an
// offer can have a timing entry without an active one.
struct OfferDataModel {
  SerializableDictionary<OfferType, LocalOfferConfig> localActiveOffers;
  SerializableDictionary<OfferType, RemoteActiveOfferData> remoteActiveOffers;
  SerializableDictionary<OfferType, std::int64_t> lastActivatedLocalOffers;
  SerializableDictionary<OfferType, LastActivatedRemoteOfferData> lastActivatedRemoteOffers;
  SerializableDictionary<OfferType, ActiveOfferTimingData> activeOffersTiming;
  // The value is itself a list of offer types, so one type's entry can name several others.
  SerializableDictionary<OfferType, std::vector<OfferType>> lastActivatedOffersConditionResetsOnNextActivation;
  SerializableDictionary<OfferType, float> segmentDecrementations;
  SerializableDictionary<OfferType, std::int64_t> lastOfferPurchases;
  SerializableDictionary<OfferType, OfferViewSelectionData> offerPrefabSelections;
  // Dictionaries inside dictionaries: each record is visited through its own Fields, so a member
  // added to OfferConditionData has to be listed there, not here.
  SerializableDictionary<OfferType, OfferConditionData> offerConditionData;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("localActiveOffers", self.localActiveOffers);
    field("remoteActiveOffers", self.remoteActiveOffers);
    field("lastActivatedLocalOffers", self.lastActivatedLocalOffers);
    field("lastActivatedRemoteOffers", self.lastActivatedRemoteOffers);
    field("activeOffersTiming", self.activeOffersTiming);
    field("lastActivatedOffersConditionResetsOnNextActivation",
          self.lastActivatedOffersConditionResetsOnNextActivation);
    field("segmentDecrementations", self.segmentDecrementations);
    field("lastOfferPurchases", self.lastOfferPurchases);
    // The stored name differs from the OfferViewSelections accessor in OfferData; it has to stay
    // as it is for existing saves to be found.
    field("offerPrefabSelections", self.offerPrefabSelections);
    field("offerConditionData", self.offerConditionData);
  }
};

}  // namespace tilvane::storage
