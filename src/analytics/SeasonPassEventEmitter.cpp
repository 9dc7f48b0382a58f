/*
 * Passes season pass purchases and claims to the emitters that Inject collected; the final chest
 * reaches them as an ordinary claim of a chest reward.
 */
#include "analytics/SeasonPassEventEmitter.h"

#include "analytics/ForwardToAll.h"
#include "analytics/ISeasonPassEventEmitter.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

void SeasonPassEventEmitter::Inject(di::Injector& in) { in(_eventEmitters); }

void SeasonPassEventEmitter::OnPurchaseGoldenTicket(const std::string& sku) {
  ForwardToAll(_eventEmitters, "SeasonPass.OnPurchaseGoldenTicket", [&](ISeasonPassEventEmitter& e) { e.OnPurchaseGoldenTicket(sku); });
}

void SeasonPassEventEmitter::OnClaimReward(bool isGoldenTicketReward, const app::RewardContent& rewardContent, int scenarioNumber) {
  ForwardToAll(_eventEmitters, "SeasonPass.OnClaimReward", [&](ISeasonPassEventEmitter& e) { e.OnClaimReward(isGoldenTicketReward, rewardContent, scenarioNumber); });
}

void SeasonPassEventEmitter::OnClaimFinalChestReward(const std::vector<app::ShopItem>& items) {
  ForwardToAll(_eventEmitters, "SeasonPass.OnClaimFinalChestReward", [&](ISeasonPassEventEmitter& e) {
    // The chest is built inside the callback, so each emitter gets a fresh one with its own copy
    // of the items, and the pass keeps the name "SeasonPass.OnClaimFinalChestReward".
    app::RewardContent chest;
    chest.rewardType = app::RewardType::Chest;
    chest.resourceType = static_cast<app::ResourceType>(0);
    chest.chestItems = items;
    e.OnClaimReward(true, chest, -1);
  });
}

}  // namespace tilvane::analytics
