// What one analytics service is told of purchases, in slot order. The family emitter passes every event
// to each service bound under this contract, in binding order.
#pragma once
#include <string>

#include "app/config/ShopPackage.h"

namespace tilvane::analytics {

class IBusinessEventEmitter {
 public:
  virtual ~IBusinessEventEmitter() = default;
  virtual void Purchase(const app::ShopPackage& shopPackage, const std::string& purchaseToken, float price, const std::string& currency) = 0;
  virtual void DomesticPurchase(const app::ShopPackage& shopPackage, const std::string& purchaseToken, float price, const std::string& currency) = 0;
  virtual void PurchaseFailed(const app::ShopPackage& shopPackage, float price) = 0;
  virtual void FirstPurchase(const app::ShopPackage& shopPackage, float price) = 0;
  virtual void RewardClaim() = 0;
};

}  // namespace tilvane::analytics
