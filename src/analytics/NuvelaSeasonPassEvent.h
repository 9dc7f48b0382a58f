// The season pass's in-house events and the transactions of its rewards.
#pragma once
#include <string>
#include <vector>

#include "analytics/TransactionData.h"
#include "app/config/RewardContent.h"
#include "analytics/NuvelaLiveEventFamily.h"

namespace tilvane::analytics {

class NuvelaSeasonPassEvent final : public NuvelaLiveEventFamily {
 public:
  using NuvelaLiveEventFamily::NuvelaLiveEventFamily;
  EventParameters GetSeasonPassEventParameters() const;
  EventParameters GetOnPurchaseGoldenTicket(const std::string& sku) const;
  EventParameters GetOnClaimReward(bool isGoldenTicketReward, const app::RewardContent& rewardContent,
                                   int scenarioNumber) const;
  // Throws std::out_of_range naming "rewardType" or "type" for a reward outside the table.
  static std::string GetItemType(const app::RewardContent& rewardContent);
  static bool HasSource(const app::RewardContent& rewardContent);
  static std::vector<TransactionData> GetTransactionDetails(const app::RewardContent& rewardContent);
};

}  // namespace tilvane::analytics
