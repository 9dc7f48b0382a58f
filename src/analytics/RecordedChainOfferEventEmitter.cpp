/*
 * Records the chain offer's operations with "ChainOffer" as the family. The family must stay in
 * each list, because "OnPurchase" is also sent for the progressive discount, with other parameters
 * beside the SKU.
 */
#include "analytics/RecordedChainOfferEventEmitter.h"

#include <string>
#include <utility>

#include "analytics/RecordedArguments.h"

namespace tilvane::analytics {

void RecordedChainOfferEventEmitter::OnStart() {
  Parameters p{{"family", std::string("ChainOffer")}};
  Send("OnStart", std::move(p));
}

void RecordedChainOfferEventEmitter::OnFinish() {
  Parameters p{{"family", std::string("ChainOffer")}};
  Send("OnFinish", std::move(p));
}

void RecordedChainOfferEventEmitter::OnPurchase(const std::string& sku, int bundleIndex) {
  Parameters p{{"family", std::string("ChainOffer")}};
  RecordArgument(p, "sku", sku);
  // The index is recorded as given, beside the SKU it belongs to.
  RecordArgument(p, "bundleIndex", bundleIndex);
  Send("OnPurchase", std::move(p));
}

void RecordedChainOfferEventEmitter::OnMapItemClaimed(const std::string& itemName) {
  Parameters p{{"family", std::string("ChainOffer")}};
  RecordArgument(p, "itemName", itemName);
  Send("OnMapItemClaimed", std::move(p));
}

}  // namespace tilvane::analytics
