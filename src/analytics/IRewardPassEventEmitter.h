// What one analytics service is told of the reward pass, in slot order. The family emitter passes every event
// to each service bound under this contract, in binding order.
#pragma once
#include <string>

#include "app/config/RewardContent.h"

namespace tilvane::analytics {

class IRewardPassEventEmitter {
 public:
  virtual ~IRewardPassEventEmitter() = default;
  virtual void OnPurchaseGoldenTicket(const std::string& sku) = 0;
  // `scenarioNumber` is the played task of a scenario reward, else -1.
  virtual void OnClaimReward(bool isGoldenTicketReward, const app::RewardContent& rewardContent, int scenarioNumber) = 0;
};

}  // namespace tilvane::analytics
