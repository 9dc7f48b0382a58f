#include "analytics/BusinessEventEmitter.h"

#include "analytics/ForwardToAll.h"
#include "analytics/IBusinessEventEmitter.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

void BusinessEventEmitter::Inject(di::Injector& in) { in(_eventEmitters); }

void BusinessEventEmitter::Purchase(const app::ShopPackage& /*item*/, const std::string& /*purchaseToken*/) {}

void BusinessEventEmitter::PurchaseFailed(const app::ShopPackage& /*item*/) {}

void BusinessEventEmitter::RewardClaim() {
  ForwardToAll(_eventEmitters, "Business.RewardClaim", [](IBusinessEventEmitter& e) { e.RewardClaim(); });
}

}  // namespace tilvane::analytics
