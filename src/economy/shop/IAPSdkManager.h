// A store's purchase library as the in-app purchase manager uses it. A purchase ends once as completed (with
// the store's signed receipt), cancelled, failed or pending; completed purchases stay with the store until
// consumed, so the game can grant them after a crash. Main thread only.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tilvane::economy {

class IAPSdkManager {
 public:
  enum class Result { Completed, Cancelled, Failed, Pending };
  struct StorePurchase {
    std::string sku;
    std::string purchaseToken;
    std::string receipt;
  };
  using Callback = std::function<void(Result, std::optional<StorePurchase>)>;

  virtual ~IAPSdkManager() = default;

  // Whether the store can sell now (its library is there and set up).
  virtual bool IsAvailable() const = 0;
  // Buys one of the product for the backend account `accountId` (the receipt names it).
  virtual void Purchase(const std::string& sku, const std::string& accountId, Callback onEnd) = 0;
  virtual std::vector<StorePurchase> GetUnconsumedPurchases() const = 0;
  virtual void Consume(const std::string& purchaseToken) = 0;
  // The store's localized price and currency code of the product; 0 and empty when it does not sell it.
  virtual float GetLocalizedPrice(const std::string& sku) const = 0;
  virtual std::string GetCurrencyCode(const std::string& sku) const = 0;
};

}  // namespace tilvane::economy
