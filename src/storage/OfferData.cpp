/*
 * Reads and rewrites the condition history that each offer type keeps. Every change follows one
 * path: copy the stored pairs into a map, edit the copy, then hand it to SetMap, which replaces
 * the pairs and saves once. The regret counter is built on the general updater and so reaches
 * every type.
 */
#include "storage/OfferData.h"

#include <limits>
#include <utility>

#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

template class DatabaseModel<OfferDataModel>;

namespace {

// Every offer type, in ascending order.
constexpr OfferType AllOfferTypes[] = {OfferType::None,   OfferType::Starter,   OfferType::Special,
                                       OfferType::Double, OfferType::ExtraMove, OfferType::DecorativeDoubleOffer};

}  // namespace

OfferConditionData OfferData::GetOfferConditionData(OfferType offerType) const {
  const auto records = DataModel.offerConditionData.ToDictionary();
  const auto found = records.find(offerType);
  // The lookup uses find, so asking for a missing type adds no record.
  return found != records.end() ? found->second : OfferConditionData{};
}

void OfferData::UpdateOfferConditionData(const std::function<OfferConditionData(OfferConditionData)>& updater) {
  // The records are updated in a copy, so an updater that throws leaves the model as it was.
  auto records = DataModel.offerConditionData.ToDictionary();
  for (const OfferType type : AllOfferTypes) {
    auto found = records.find(type);
    OfferConditionData current = found != records.end() ? std::move(found->second) : OfferConditionData{};
    records.insert_or_assign(type, updater(std::move(current)));
  }
  SetMap(DataModel.offerConditionData, records);
}

void OfferData::ResetOfferConditionData(OfferType offerType) {
  if (offerType == OfferType::None) return;
  auto records = DataModel.offerConditionData.ToDictionary();
  // The type keeps an entry, now with an empty record, instead of losing its entry.
  records.insert_or_assign(offerType, OfferConditionData{});
  SetMap(DataModel.offerConditionData, records);
}

void OfferData::SubmitResourceBuyRegret(app::ResourceType resourceType, bool regret) {
  UpdateOfferConditionData([resourceType, regret](OfferConditionData record) {
    auto counts = record.lastResourceBuyRegretCounts.ToDictionary();
    // For a stored count of 2, a regret gives 3 and a purchase gives 0; with no entry, a regret
    // gives 1. At the top of the int range the count stays put, as adding one would overflow.
    const auto found = counts.find(resourceType);
    int count = 0;
    if (regret && found == counts.end()) {
      count = 1;
    } else if (regret) {
      // A count read from saved data may sit at the top of the range.
      count = found->second < std::numeric_limits<int>::max() ? found->second + 1 : found->second;
    }
    counts.insert_or_assign(resourceType, count);
    record.lastResourceBuyRegretCounts.FromDictionary(counts);
    return record;
  });
}

}  // namespace tilvane::storage
