// What a purchase and the shop ask of the features above the shop: the double-coin event, the offer to show
// after the shop closes, the passes' golden tickets, the fashion offer and the wardrobe. The composition binds
// one implementation over those features; without one (tests, tools) none of them is reached and coin packs
// are not doubled.
#pragma once
#include <string>

namespace tilvane::app {
struct ShopPackage;
}

namespace tilvane::economy {

class IShopFeatureHooks {
 public:
  virtual ~IShopFeatureHooks() = default;

  // The multiplier of coin packages while the double-coin event runs; 1 otherwise.
  virtual int DoubleCoinCoefficient() = 0;
  // The shop was closed: a limited-time offer may show now.
  virtual void CheckSpecialOffer() = 0;
  // A golden ticket package of the season pass (mini: the reward pass) was bought.
  virtual void OnPurchaseGoldenTicket(const app::ShopPackage& package, bool miniPass) = 0;
  // The fashion offer's package was bought: the offer ends.
  virtual void RevokeFashionOffer() = 0;
  // A wardrobe package (an outfit) was bought.
  virtual void OnOutfitPurchased(const std::string& packageId) = 0;
};

}  // namespace tilvane::economy
