// The Google Play purchase library of this edition, selling through the store sandbox. It sets the sandbox
// up from the settings when it is injected: the receipt key ("sdk" storeReceiptKey, or
// TILVANE_STORE_RECEIPT_KEY), the outcome (storeSandboxOutcome: complete, cancel, fail or pending; or
// TILVANE_STORE_OUTCOME), the storefront's currency (storeSandboxCurrency) and the authored products
// (config StoreProducts); unconsumed purchases are kept in the data folder. A sandbox set up already (by a
// test) is left as it is.
#pragma once
#include "economy/shop/IAPSdkManager.h"
#include "platform/engine/Component.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::services {
class StoreSandbox;
}
namespace tilvane::app {
struct StoreProducts;
}

namespace tilvane::economy {

class GooglePlayIAPManager : public IAPSdkManager, public engine::Component {
 public:
  ~GooglePlayIAPManager() override;
  void Inject(di::Injector& in);

  bool IsAvailable() const override;
  void Purchase(const std::string& sku, const std::string& accountId, Callback onEnd) override;
  std::vector<StorePurchase> GetUnconsumedPurchases() const override;
  void Consume(const std::string& purchaseToken) override;
  float GetLocalizedPrice(const std::string& sku) const override;
  std::string GetCurrencyCode(const std::string& sku) const override;

 private:
  services::StoreSandbox* _sandbox = nullptr;
  const app::StoreProducts* _products = nullptr;
};

}  // namespace tilvane::economy
