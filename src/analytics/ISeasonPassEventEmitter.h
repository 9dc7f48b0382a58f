// What one analytics service is told of the season pass, in slot order. The family emitter passes every event
// to each service bound under this contract, in binding order.
#pragma once
#include <string>
#include <vector>

#include "app/config/RewardContent.h"
#include "app/config/ShopItem.h"

namespace tilvane::analytics {

class ISeasonPassEventEmitter {
 public:
  virtual ~ISeasonPassEventEmitter() = default;
  virtual void OnPurchaseGoldenTicket(const std::string& sku) = 0;
  virtual void OnClaimReward(bool isGoldenTicketReward, const app::RewardContent& rewardContent, int scenarioNumber) = 0;
};

}  // namespace tilvane::analytics
