// The analytics family of purchases: every operation is passed, with its arguments as they are, to each
// service bound for IBusinessEventEmitter in binding order. A service's error stops the pass and is logged; the
// caller never sees it.
#pragma once
#include <vector>
#include <string>

#include "app/config/ShopPackage.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class IBusinessEventEmitter;

class BusinessEventEmitter {
 public:
  void Inject(di::Injector& in);

  // A store purchase succeeded and its goods were granted; what it reports arrives with the family-side logic.
  void Purchase(const app::ShopPackage& item, const std::string& purchaseToken);
  // A store purchase failed; what it reports arrives with the family-side logic.
  void PurchaseFailed(const app::ShopPackage& item);
  void RewardClaim();

 private:
  std::vector<IBusinessEventEmitter*> _eventEmitters;
};

}  // namespace tilvane::analytics
