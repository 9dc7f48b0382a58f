// The pass events' analytics families (the season pass's and the reward pass's), bound in the composition.
// Without a binding nothing is reported.
#pragma once
#include <string>
#include <vector>

#include "app/config/RewardContent.h"
#include "app/config/ShopItem.h"
#include "live_events/framework/LiveEventType.h"

namespace tilvane::live_events {

class IPassAnalytics {
 public:
  virtual ~IPassAnalytics() = default;
  // `pass` is SeasonPass or RewardPass: the family that reports.
  virtual void OnPurchaseGoldenTicket(LiveEventType pass, const std::string& sku) = 0;
  // `scenarioNumber` is the played task for a scenario reward, else -1.
  virtual void OnClaimReward(LiveEventType pass, bool isGoldenTicketReward, const app::RewardContent& rewardContent,
                             int scenarioNumber) = 0;
  virtual void OnClaimFinalChestReward(LiveEventType pass, const std::vector<app::ShopItem>& items) = 0;
};

}  // namespace tilvane::live_events
