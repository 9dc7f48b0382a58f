// The analytics service's purchase events: the revenue event and "purchase_success", the failed and the
// first purchase, and a reward claimed.
#pragma once
#include "analytics/IBusinessEventEmitter.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::analytics {

class FirebaseEventHelper;
class INuvelaGameQueries;
class NuvelaEventHelper;

class FirebaseBusinessEventEmitter final : public IBusinessEventEmitter {
 public:
  void Inject(di::Injector& in);
  void Purchase(const app::ShopPackage& shopPackage, const std::string& purchaseToken, float price,
                const std::string& currency) override;
  void DomesticPurchase(const app::ShopPackage&, const std::string&, float, const std::string&) override {}
  void PurchaseFailed(const app::ShopPackage& shopPackage, float price) override;
  void FirstPurchase(const app::ShopPackage& shopPackage, float price) override;
  void RewardClaim() override;

  // "normal_bundle", "coin", "special_bundle" or empty, by the package's group.
  std::string GetActivityType(const app::ShopPackage& shopPackage) const;

 private:
  FirebaseEventHelper* _firebase = nullptr;
  NuvelaEventHelper* _nuvela = nullptr;
  const INuvelaGameQueries* _game = nullptr;
  storage::PlayerPrefsManager* _prefs = nullptr;
};

}  // namespace tilvane::analytics
