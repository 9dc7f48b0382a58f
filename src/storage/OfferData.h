// The personal offers: which are active, when they were last activated, shown or bought, their looks,
// and the history their conditions test. Mirrored to the server, not for guest accounts.
//
// Every map is read as a new map built from the stored pairs, holding copies: changing it, or a record
// in it, changes nothing stored until the map is set back, which replaces the stored pairs and saves.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "storage/DatabaseModel.h"
#include "storage/OfferDataModel.h"

namespace tilvane::storage {

class OfferData final : public DatabaseModel<OfferDataModel> {
 public:
  using DatabaseModel::DatabaseModel;
  template <class V>
  using ByOfferType = std::map<OfferType, V>;

  ByOfferType<LocalOfferConfig> LocalActiveOffers() const { return DataModel.localActiveOffers.ToDictionary(); }
  void SetLocalActiveOffers(const ByOfferType<LocalOfferConfig>& value) { SetMap(DataModel.localActiveOffers, value); }
  ByOfferType<RemoteActiveOfferData> RemoteActiveOffers() const { return DataModel.remoteActiveOffers.ToDictionary(); }
  void SetRemoteActiveOffers(const ByOfferType<RemoteActiveOfferData>& value) {
    SetMap(DataModel.remoteActiveOffers, value);
  }
  ByOfferType<std::int64_t> LastActivatedLocalOffers() const {
    return DataModel.lastActivatedLocalOffers.ToDictionary();
  }
  void SetLastActivatedLocalOffers(const ByOfferType<std::int64_t>& value) {
    SetMap(DataModel.lastActivatedLocalOffers, value);
  }
  ByOfferType<LastActivatedRemoteOfferData> LastActivatedRemoteOffers() const {
    return DataModel.lastActivatedRemoteOffers.ToDictionary();
  }
  void SetLastActivatedRemoteOffers(const ByOfferType<LastActivatedRemoteOfferData>& value) {
    SetMap(DataModel.lastActivatedRemoteOffers, value);
  }
  ByOfferType<ActiveOfferTimingData> ActiveOffersTiming() const { return DataModel.activeOffersTiming.ToDictionary(); }
  void SetActiveOffersTiming(const ByOfferType<ActiveOfferTimingData>& value) {
    SetMap(DataModel.activeOffersTiming, value);
  }
  ByOfferType<std::vector<OfferType>> LastActivatedOffersConditionResetsOnNextActivation() const {
    return DataModel.lastActivatedOffersConditionResetsOnNextActivation.ToDictionary();
  }
  void SetLastActivatedOffersConditionResetsOnNextActivation(const ByOfferType<std::vector<OfferType>>& value) {
    SetMap(DataModel.lastActivatedOffersConditionResetsOnNextActivation, value);
  }
  ByOfferType<float> SegmentDecrementations() const { return DataModel.segmentDecrementations.ToDictionary(); }
  void SetSegmentDecrementations(const ByOfferType<float>& value) { SetMap(DataModel.segmentDecrementations, value); }
  ByOfferType<std::int64_t> LastOfferPurchases() const { return DataModel.lastOfferPurchases.ToDictionary(); }
  void SetLastOfferPurchases(const ByOfferType<std::int64_t>& value) { SetMap(DataModel.lastOfferPurchases, value); }
  ByOfferType<OfferViewSelectionData> OfferViewSelections() const {
    return DataModel.offerPrefabSelections.ToDictionary();
  }
  void SetOfferViewSelections(const ByOfferType<OfferViewSelectionData>& value) {
    SetMap(DataModel.offerPrefabSelections, value);
  }

  // The type's stored condition history, or a new empty one (not stored) when it has none.
  OfferConditionData GetOfferConditionData(OfferType offerType) const;
  // Passes every type's history, None included and in ascending order (a new empty one for a type that
  // has none), through `updater` and stores the results, saving once. When the updater throws, the error
  // goes on to the caller and nothing is stored.
  void UpdateOfferConditionData(const std::function<OfferConditionData(OfferConditionData)>& updater);
  // Drops the type's history and saves; None is left alone.
  void ResetOfferConditionData(OfferType offerType);
  // In every type's history: one more regret of buying the resource, or none since the last purchase.
  void SubmitResourceBuyRegret(app::ResourceType resourceType, bool regret);

 private:
  template <class V>
  void SetMap(SerializableDictionary<OfferType, V>& stored, const ByOfferType<V>& value) {
    stored.FromDictionary(value);
    SaveJsonObject(false);
  }
};

}  // namespace tilvane::storage
