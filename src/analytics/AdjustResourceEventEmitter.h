// Adjust's resource events: bonuses and coin purchases with their transactions, and what the player could not
// afford. The other resource operations send nothing here.
#pragma once
#include "analytics/IResourceEventEmitter.h"
#include "analytics/InventoryFailedOrigin.h"
#include "analytics/NuvelaResourceEvent.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class AdjustEventHelper;
struct AdjustEventConstants;
class NuvelaResourceEvent;

class AdjustResourceEventEmitter final : public IResourceEventEmitter {
 public:
  AdjustResourceEventEmitter() = default;
  AdjustResourceEventEmitter(AdjustEventHelper& helper, NuvelaResourceEvent& family, const AdjustEventConstants& tokens)
      : _helper(&helper), _family(&family), _tokens(&tokens) {}
  void Inject(di::Injector& in);

  // origin: the InventoryFailedOrigin's member name or number; count: the extra-move turn for extra moves.
  void InventoryFailed(const std::string& origin, int missingCoins, int count) override;
  void SourceResourcesFromDayComplete(int dayNumber, int boxTaskNumber, const std::vector<app::ShopItem>& rewardItems) override;
  void SourceResourcesFromDailyReward(int day, const std::vector<app::ShopItem>& items) override;
  void SourceResourcesFromLuckyWheel(int step, const std::vector<app::ShopItem>& items) override;
  void SourceLifeOnCharge(int count) override;
  void SourceLifeOnBuy(int count, int price) override;
  void BuyBoosterOrPowerUp(app::ResourceType type, int count, int price, bool isPrepaid,
                           app::CoreLevelContext context) override;

  // The origin named by a member name or a number; None for anything else.
  static InventoryFailedOrigin ParseOrigin(const std::string& origin);

 private:
  void Track(const std::string& token, const EventWithTransactions& event);

  AdjustEventHelper* _helper = nullptr;
  NuvelaResourceEvent* _family = nullptr;
  const AdjustEventConstants* _tokens = nullptr;
};

}  // namespace tilvane::analytics
