// Adjust's purchase events (the purchase as a revenue event, its values in their own case): each operation sends its in-house map with its token.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "analytics/IBusinessEventEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class AdjustEventHelper;
struct AdjustEventConstants;
class NuvelaMonetizationEvent;

class AdjustMonetizationEventEmitter final : public IBusinessEventEmitter {
 public:
  AdjustMonetizationEventEmitter() = default;
  AdjustMonetizationEventEmitter(AdjustEventHelper& helper, NuvelaMonetizationEvent& family, const AdjustEventConstants& tokens)
      : _helper(&helper), _family(&family), _tokens(&tokens) {}
  void Inject(di::Injector& in);
  void Purchase(const app::ShopPackage& shopPackage, const std::string& purchaseToken, float price, const std::string& currency) override;
  void DomesticPurchase(const app::ShopPackage&, const std::string&, float, const std::string&) override;
  void PurchaseFailed(const app::ShopPackage& shopPackage, float price) override;
  void FirstPurchase(const app::ShopPackage& shopPackage, float price) override;
  void RewardClaim() override;

 private:
  AdjustEventHelper* _helper = nullptr;
  NuvelaMonetizationEvent* _family = nullptr;
  const AdjustEventConstants* _tokens = nullptr;
};

}  // namespace tilvane::analytics
