// The resource events of the analytics facade, passed to every analytics service: each operation first as
// itself, then as the sinks and sources it stands for.
#pragma once
#include <string>
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "app/config/ShopItem.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class IResourceEventEmitter;

class ResourceEventEmitter {
 public:
  void Inject(di::Injector& in);

  void InventoryFailed(const std::string& origin, int missingCoins, int count);
  void SinkGemForExtraMove(int price);
  void SourceResourcesFromDayComplete(int dayNumber, int boxTaskNumber, const std::vector<app::ShopItem>& rewardItems);
  void BuyBoosterOrPowerUp(app::ResourceType type, int count, int price, bool isPrepaid, app::CoreLevelContext context);
  void SinkBoosterOrPowerUp(app::ResourceType type, int count, bool isPrepaid);
  void SinkGemForRefillLife(int price);
  void SourceResourcesFromDailyReward(int day, const std::vector<app::ShopItem>& items);
  void SourceResourcesFromLuckyWheel(int step, const std::vector<app::ShopItem>& items);
  void SourceGemFromShopPurchase(const std::string& packageId, int amount);
  void SourceCoin(int amount);
  void SinkHeart(int count);
  void SourceLifeOnCharge(int count);
  void SourceLifeOnBuy(int count, int price);
  // Coins paid for a price that has no operation of its own (a restart, a ticket, a spin).
  void SinkCoins(int amount);

 private:
  template <class First, class Then>
  void Pass(const char* name, First first, Then then);
  void Sink(app::ResourceType type, int amount);
  void Source(app::ResourceType type, int amount);
  void SourceEach(const std::vector<app::ShopItem>& items);
  std::vector<IResourceEventEmitter*> _emitters;
};

}  // namespace tilvane::analytics
