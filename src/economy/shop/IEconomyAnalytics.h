// What the economy tells analytics: a validated purchase, boosters and power-ups bought or spent, coins spent,
// lives bought and the lucky wheel's rewards. The composition binds one implementation over the analytics services; without one
// (tests, tools) nothing is reported. A report never stops the economy: the callers log what it throws and go on. Main thread only.
#pragma once
#include <string>
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "app/config/ResourceType.h"
#include "app/config/ShopItem.h"

namespace tilvane::app {
struct ShopPackage;
}

namespace tilvane::economy {

class IEconomyAnalytics {
 public:
  virtual ~IEconomyAnalytics() = default;

  // A store purchase was validated and its goods given.
  virtual void Purchase(const app::ShopPackage& package, const std::string& purchaseToken) = 0;
  // `count` of a pre-level power-up (`isPrepaid`) or of an in-level booster were used.
  virtual void SinkBoosterOrPowerUp(app::ResourceType type, int count, bool isPrepaid) = 0;
  // Coins left the balance for a price no other report names (a restart, a ticket, a spin).
  virtual void SinkCoins(int amount) = 0;
  // A package of `count` of a power-up (`isPrepaid`) or in-level booster was bought for `price` coins.
  virtual void BuyBoosterOrPowerUp(app::ResourceType /*type*/, int /*count*/, int /*price*/, bool /*isPrepaid*/,
                                   app::CoreLevelContext /*context*/) {}
  // `count` lives were bought for `price` coins.
  virtual void LivesBought(int /*count*/, int /*price*/) {}
  // The lucky wheel gave `items` on step `step` (the step the spin was made on).
  virtual void SourceResourcesFromLuckyWheel(int /*step*/, const std::vector<app::ShopItem>& /*items*/) {}
  // The same for a spin of a sponsor's wheel, which goes to the sponsor's events instead.
  virtual void SponsoredLuckyWheelRewardClaimed(int /*step*/, const std::vector<app::ShopItem>& /*items*/) {}
};

}  // namespace tilvane::economy
