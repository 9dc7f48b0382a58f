/*
 * Passes reward pass purchases and claims to the emitters that Inject collected. The final chest
 * has no call of its own on the emitters and is sent as an ordinary claim.
 */
#include "analytics/RewardPassEventEmitter.h"

#include "analytics/ForwardToAll.h"
#include "analytics/IRewardPassEventEmitter.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

void RewardPassEventEmitter::Inject(di::Injector& in) { in(_eventEmitters); }

void RewardPassEventEmitter::OnPurchaseGoldenTicket(const std::string& sku) {
  ForwardToAll(_eventEmitters, "RewardPass.OnPurchaseGoldenTicket",
               [&](IRewardPassEventEmitter& e) { e.OnPurchaseGoldenTicket(sku); });
}

void RewardPassEventEmitter::OnClaimReward(bool isGoldenTicketReward, const app::RewardContent& rewardContent,
                                           int scenarioNumber) {
  ForwardToAll(_eventEmitters, "RewardPass.OnClaimReward", [&](IRewardPassEventEmitter& e) {
    e.OnClaimReward(isGoldenTicketReward, rewardContent, scenarioNumber);
  });
}

void RewardPassEventEmitter::OnClaimFinalChestReward(const std::vector<app::ShopItem>& items) {
  app::RewardContent chest;
  chest.rewardType = app::RewardType::Chest;
  chest.chestItems = items;
  // Going through this class's own OnClaimReward means that one chest is built for all emitters
  // and that the pass runs under the name "RewardPass.OnClaimReward".
  OnClaimReward(true, chest, -1);
}

}  // namespace tilvane::analytics
