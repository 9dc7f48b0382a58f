/*
 * Passes progressive discount events on to the services the injector put in the list. Inject must
 * come first, since the list starts empty and an event before it has no service to go to. Each
 * method wraps its own arguments in a lambda and leaves the walk over the services to
 * ForwardToAll.
 */
#include "analytics/ProgressiveDiscountEventEmitter.h"

#include "analytics/ForwardToAll.h"
#include "analytics/IProgressiveDiscountEventEmitter.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

void ProgressiveDiscountEventEmitter::Inject(di::Injector& in) { in(_eventEmitters); }

void ProgressiveDiscountEventEmitter::OnPurchase(const std::string& sku, int discountIndex, int discountPercentage, int segmentNumber) {
  // The lambda holds references to the arguments, so it must not be kept beyond this call.
  ForwardToAll(_eventEmitters, "ProgressiveDiscount.OnPurchase", [&](IProgressiveDiscountEventEmitter& e) { e.OnPurchase(sku, discountIndex, discountPercentage, segmentNumber); });
}

void ProgressiveDiscountEventEmitter::OnStart(int discountPercentage, int segmentNumber) {
  ForwardToAll(_eventEmitters, "ProgressiveDiscount.OnStart", [&](IProgressiveDiscountEventEmitter& e) { e.OnStart(discountPercentage, segmentNumber); });
}

void ProgressiveDiscountEventEmitter::OnFinish(int currentEventStep, int discountPercentage, int segmentNumber) {
  ForwardToAll(_eventEmitters, "ProgressiveDiscount.OnFinish", [&](IProgressiveDiscountEventEmitter& e) { e.OnFinish(currentEventStep, discountPercentage, segmentNumber); });
}

}  // namespace tilvane::analytics
