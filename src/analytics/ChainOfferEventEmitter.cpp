/*
 * Passes chain offer events to the bound services, one ForwardToAll pass per operation, without
 * checking that an offer has started before a purchase or claim is reported.
 */
#include "analytics/ChainOfferEventEmitter.h"

#include "analytics/ForwardToAll.h"
#include "analytics/IChainOfferEventEmitter.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

void ChainOfferEventEmitter::Inject(di::Injector& in) { in(_eventEmitters); }

void ChainOfferEventEmitter::OnStart() {
  ForwardToAll(_eventEmitters, "ChainOffer.OnStart", [](IChainOfferEventEmitter& e) { e.OnStart(); });
}

void ChainOfferEventEmitter::OnFinish() {
  ForwardToAll(_eventEmitters, "ChainOffer.OnFinish", [](IChainOfferEventEmitter& e) { e.OnFinish(); });
}

void ChainOfferEventEmitter::OnPurchase(const std::string& sku, int bundleIndex) {
  // The SKU and index are captured by reference and reach the services unaltered, so an empty SKU
  // is forwarded too.
  ForwardToAll(_eventEmitters, "ChainOffer.OnPurchase", [&](IChainOfferEventEmitter& e) { e.OnPurchase(sku, bundleIndex); });
}

void ChainOfferEventEmitter::OnMapItemClaimed(const std::string& itemName) {
  ForwardToAll(_eventEmitters, "ChainOffer.OnMapItemClaimed", [&](IChainOfferEventEmitter& e) { e.OnMapItemClaimed(itemName); });
}

}  // namespace tilvane::analytics
