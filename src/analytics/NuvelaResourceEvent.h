// The in-house events of resources received as bonuses, bought with coins, or missing.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analytics/EventParameters.h"
#include "analytics/InventoryFailedOrigin.h"
#include "analytics/TransactionData.h"
#include "app/config/CoreLevelContext.h"
#include "app/config/ShopItem.h"
#include "app/config/ShopPackage.h"
#include "storage/AdNetwork.h"
#include "storage/AdZone.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::board {
class LevelModel;
}

namespace tilvane::analytics {

class NuvelaEventHelper;
class CoreLevelAnalyticsData;
using EventWithTransactions = std::pair<EventParameters, std::vector<TransactionData>>;

class NuvelaResourceEvent {
 public:
  NuvelaResourceEvent() = default;
  // Sets both pointers together, so an object built this way has its helper and its level data
  // from the start. Neither is copied, and both must outlive this object.
  NuvelaResourceEvent(NuvelaEventHelper& helper, const CoreLevelAnalyticsData& data) : _helper(&helper), _data(&data) {}
  void Inject(di::Injector& in);

  EventParameters GetBonusParameters(const std::string& activityType, const std::vector<app::ShopItem>& items) const;
  // The pair keeps the event's parameters and the resource movements apart: first holds the keys
  // to send, second the list of transactions. GetBonusParameters and GetInventoryFailed return
  // parameters alone.
  EventWithTransactions GetSourceResourcesFromDayComplete(int dayNumber, const std::vector<app::ShopItem>& rewardItems) const;
  EventWithTransactions GetSourceResourcesFromDailyReward(int day, const std::vector<app::ShopItem>& items) const;
  EventWithTransactions GetSourceResourcesFromLuckyWheel(int step, const std::vector<app::ShopItem>& items) const;
  EventWithTransactions GetSourceLifeOnCharge(int count) const;
  EventWithTransactions GetSourceLifeOnBuy(int count, int price) const;
  // Count and price are neighbouring ints, so swapping them compiles without a warning; count
  // comes first, as in GetSourceLifeOnBuy.
  EventWithTransactions GetBuyBoosterOrPowerUp(app::ResourceType type, int count, int price, bool isBooster) const;
  EventParameters GetInventoryFailed(InventoryFailedOrigin failedOrigin, int remainedCostAmount, int extraMoveTurn) const;

 private:
  NuvelaEventHelper* _helper = nullptr;
  // Pointer to const: this class can read the level data but cannot change it through here.
  const CoreLevelAnalyticsData* _data = nullptr;
};

}  // namespace tilvane::analytics
