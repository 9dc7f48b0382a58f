// The analytics family of purchases. A purchase is reported with its price and currency (the store's in the
// foreign edition; the list price / 10000 in "USD" in the domestic one, which also sends DomesticPurchase), then
// FirstPurchase with the list price / 10000 until the player's first purchase is stored; the progressive
// offer's chain-offer package is not reported at all. Each step is one pass over the services bound for
// IBusinessEventEmitter in binding order; a service's error stops the operation and is logged; the caller
// never sees it.
#pragma once
#include <vector>
#include <string>

#include "app/config/ShopPackage.h"

#include "platform/di/Injector.h"

namespace tilvane::app {
struct BuildConfigs;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::analytics {

class IBusinessEventEmitter;
class INuvelaGameQueries;

class BusinessEventEmitter {
 public:
  void Inject(di::Injector& in);

  // A store purchase succeeded and its goods were granted.
  void Purchase(const app::ShopPackage& item, const std::string& purchaseToken);
  // A store purchase failed: reported with the list price / 10000.
  void PurchaseFailed(const app::ShopPackage& item);

  // The SKU that, on a chain-offer package, marks a purchase that is not reported.
  static constexpr const char* UnreportedChainOfferSku = "GS_A_ProgressiveOffer_P_0";
  // DiscountedPrice when HasDiscount, else Price, divided by 10000.
  static float ListPrice(const app::ShopPackage& item);
  void RewardClaim();

 private:
  std::vector<IBusinessEventEmitter*> _eventEmitters;
  di::Lazy<INuvelaGameQueries> _game;
  di::Lazy<app::BuildConfigs> _buildConfigs;
  di::Lazy<storage::PlayerPrefsManager> _playerPrefsManager;
};

}  // namespace tilvane::analytics
