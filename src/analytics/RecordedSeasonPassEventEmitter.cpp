/*
 * Records golden ticket purchases and reward claims with "SeasonPass" as the family.
 */
#include "analytics/RecordedSeasonPassEventEmitter.h"

#include <string>
#include <utility>

#include "analytics/RecordedArguments.h"

namespace tilvane::analytics {

void RecordedSeasonPassEventEmitter::OnPurchaseGoldenTicket(const std::string& sku) {
  Parameters p{{"family", std::string("SeasonPass")}};
  RecordArgument(p, "sku", sku);
  Send("OnPurchaseGoldenTicket", std::move(p));
}

void RecordedSeasonPassEventEmitter::OnClaimReward(bool isGoldenTicketReward, const app::RewardContent& rewardContent, int scenarioNumber) {
  Parameters p{{"family", std::string("SeasonPass")}};
  RecordArgument(p, "isGoldenTicketReward", isGoldenTicketReward);
  // The whole reward becomes one text: reward type 2, resource type 1 and amount 5 give "2:1x5",
  // with chest items added after a further colon.
  RecordArgument(p, "rewardContent", rewardContent);
  RecordArgument(p, "scenarioNumber", scenarioNumber);
  Send("OnClaimReward", std::move(p));
}

}  // namespace tilvane::analytics
