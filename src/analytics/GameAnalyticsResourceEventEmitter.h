// The game-analytics service's resource flows; every item id carries the player's level.
#pragma once
#include <string>

#include "analytics/IResourceEventEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class GameAnalyticsHelper;

// Reports only the flows it overrides. The rest of the contract, such as lucky-wheel rewards and
// lives charged over time, falls to the base's empty bodies and is dropped here.
class GameAnalyticsResourceEventEmitter final : public IResourceEventEmitter {
 public:
  void Inject(di::Injector& in);
  // The contract declares this one pure, so it needs a body even though this service reports
  // nothing for it.
  void InventoryFailed(const std::string&, int, int) override {}
  void SinkGemForExtraMove(int price) override;
  void SourceResourcesFromDayComplete(int dayNumber, int boxTaskNumber,
                                      const std::vector<app::ShopItem>& rewardItems) override;
  void BuyBoosterOrPowerUp(app::ResourceType type, int count, int price, bool isPrepaid,
                           app::CoreLevelContext context) override;
  void SinkBoosterOrPowerUp(app::ResourceType type, int count, bool isPrepaid) override;
  void SinkGemForRefillLife(int price) override;
  void SourceResourcesFromDailyReward(int day, const std::vector<app::ShopItem>& items) override;
  void SourceGemFromShopPurchase(const std::string& packageId, int amount) override;
  void SourceCoin(int amount) override;
  void SinkHeart(int count) override;

 private:
  void Flow(const char* flow, const std::string& currency, double amount, const char* itemType,
            const std::string& itemId);

  // Not owned, and null until injection, so Inject has to run before the first event.
  GameAnalyticsHelper* _helper = nullptr;
};

}  // namespace tilvane::analytics
