// The second attribution service's purchase event.
#pragma once
#include "analytics/IBusinessEventEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class AppsFlyerEventEmitter;

// Turns the purchase family's calls into one event per sale; the operations with empty bodies are
// deliberately silent for this service.
class AppsFlyerBusinessEventEmitter final : public IBusinessEventEmitter {
 public:
  void Inject(di::Injector& in);
  void Purchase(const app::ShopPackage& shopPackage, const std::string& purchaseToken, float price,
                const std::string& currency) override;
  // The family calls Purchase and then this for the same domestic sale, so sending here as well
  // would count it twice.
  void DomesticPurchase(const app::ShopPackage&, const std::string&, float, const std::string&) override {}
  void PurchaseFailed(const app::ShopPackage&, float) override {}
  void FirstPurchase(const app::ShopPackage&, float) override {}
  void RewardClaim() override {}

 private:
  AppsFlyerEventEmitter* _appsFlyer = nullptr;
};

}  // namespace tilvane::analytics
