// What the analytics services are told of resources: a purchase that failed for lack of coins (or a task for
// lack of stars), coins spent on extra moves, lives and boosters, boosters used, and what the day's box, the
// daily reward, the wheel, purchases, levels and the lives' charge gave.
// One implementation per service; the facade passes each event to all of them in binding order.
#pragma once
#include <string>
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "app/config/ShopItem.h"

namespace tilvane::analytics {

class IResourceEventEmitter {
 public:
  virtual ~IResourceEventEmitter() = default;
  virtual void InventoryFailed(const std::string& origin, int missingCoins, int count) = 0;
  virtual void SinkGemForExtraMove(int /*price*/) {}
  // Resources that went out or came in; only the family sends these, after the operation they belong to.
  virtual void Sink(app::ResourceType /*resourceType*/, int /*amount*/) {}
  virtual void Source(app::ResourceType /*resourceType*/, int /*amount*/) {}
  // A box of story day `dayNumber`, tied to task `boxTaskNumber`, was opened and gave `rewardItems`.
  virtual void SourceResourcesFromDayComplete(int /*dayNumber*/, int /*boxTaskNumber*/,
                                              const std::vector<app::ShopItem>& /*rewardItems*/) {}
  // A booster (isPrepaid false) or a pre-level power-up (isPrepaid true) was bought for coins.
  virtual void BuyBoosterOrPowerUp(app::ResourceType /*type*/, int /*count*/, int /*price*/, bool /*isPrepaid*/,
                                   app::CoreLevelContext /*context*/) {}
  // One power-up (isPrepaid true) or booster (false) was used.
  virtual void SinkBoosterOrPowerUp(app::ResourceType /*type*/, int /*count*/, bool /*isPrepaid*/) {}
  // Lives were refilled for coins.
  virtual void SinkGemForRefillLife(int /*price*/) {}
  virtual void SourceResourcesFromDailyReward(int /*day*/, const std::vector<app::ShopItem>& /*items*/) {}
  // A lucky-wheel reward that is not sponsored; step is the wheel's level.
  virtual void SourceResourcesFromLuckyWheel(int /*step*/, const std::vector<app::ShopItem>& /*items*/) {}
  // A purchased package granted coins; packageId is its store SKU.
  virtual void SourceGemFromShopPurchase(const std::string& /*packageId*/, int /*amount*/) {}
  // A level's coin reward.
  virtual void SourceCoin(int /*amount*/) {}
  // A life was used.
  virtual void SinkHeart(int /*count*/) {}
  // Lives charged over time, while below the maximum.
  virtual void SourceLifeOnCharge(int /*count*/) {}
  // Lives bought; their coins are reported by SinkGemForRefillLife.
  virtual void SourceLifeOnBuy(int /*count*/, int /*price*/) {}
};

}  // namespace tilvane::analytics
