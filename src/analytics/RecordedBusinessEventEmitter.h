// An analytics service's events of purchases, each sent to the recorder that stands in for the services
// as its operation's name with the family and the arguments.
#pragma once
#include "analytics/IBusinessEventEmitter.h"
#include "analytics/ServiceEventSender.h"

namespace tilvane::analytics {

class RecordedBusinessEventEmitter : public IBusinessEventEmitter, public ServiceEventSender {
 public:
  using ServiceEventSender::ServiceEventSender;
  void Purchase(const app::ShopPackage& shopPackage, const std::string& purchaseToken, float price, const std::string& currency) override;
  void DomesticPurchase(const app::ShopPackage& shopPackage, const std::string& purchaseToken, float price, const std::string& currency) override;
  void PurchaseFailed(const app::ShopPackage& shopPackage, float price) override;
  void FirstPurchase(const app::ShopPackage& shopPackage, float price) override;
  void RewardClaim() override;
};

}  // namespace tilvane::analytics
