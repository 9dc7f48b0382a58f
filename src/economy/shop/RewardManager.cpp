/*
 * Turns rewards into balance changes. A won level's amounts first pass the lucky bet, then are
 * recorded, counted for missions and added to the balances; lists of items go straight to the
 * resource manager. The injected parts are optional, and a step whose part is absent is skipped,
 * except that level coins can also be written directly.
 */
#include "economy/shop/RewardManager.h"

#include "analytics/ResourceEventEmitter.h"
#include "app/config/DesignConfigs.h"
#include "app/config/GroupFeatureConfig.h"
#include "economy/shop/ILuckyBetReward.h"
#include "economy/shop/ISquidGameMissions.h"
#include "economy/shop/ResourceManager.h"
#include "platform/di/Injector.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"

namespace tilvane::economy {

void RewardManager::Inject(di::Injector& in) {
  in.Optional(_playerPrefsManager)
      .Optional(_resourceManager)
      .Optional(_luckyBetReward)
      .Optional(_squidGameMissions)
      .Optional(_groupFeatureConfig)
      .Optional(_designConfigs)
      .Optional(_resourceEvents);
}

int RewardManager::GetLevelRewardAmount(int amount) const {
  return _luckyBetReward != nullptr ? _luckyBetReward->GetRewardCount(amount) : amount;
}

void RewardManager::GrantLevelRewards(app::CoreLevelContext context, int coins, int cash) {
  // Multiplied before anything else, so the record, the missions and the balances all see the same
  // amounts.
  coins = GetLevelRewardAmount(coins);
  cash = GetLevelRewardAmount(cash);
  GrantedLevelRewards.push_back({context, coins, cash});
  if (_squidGameMissions != nullptr && coins > 0) _squidGameMissions->CountCollectedCoins(coins);
  // The record and the mission count are already made here, so they work on a board without saved
  // data.
  if (!_playerPrefsManager || !_playerPrefsManager->ResourcesData) return;
  storage::ResourcesData& resources = *_playerPrefsManager->ResourcesData;
  if (_resourceManager != nullptr) {
    // Preferred to the direct write below, so coin changes keep to one path.
    _resourceManager->ChangeGemAmount(coins);
  } else {
    resources.SetCoins(resources.Coins() + coins);
  }
  if (_resourceEvents != nullptr) _resourceEvents->SourceCoin(coins);
  resources.SetCash(resources.Cash() + cash);
  if (context == app::CoreLevelContext::Main) resources.SetStars(resources.Stars() + 1);
  // These items are not passed through the lucky bet's multiplier.
  if (context == app::CoreLevelContext::HelpTeamMate && _groupFeatureConfig != nullptr)
    GrantRewards(_groupFeatureConfig->helperRewards);
}

void RewardManager::GrantMiniGameLevelRewards(const std::vector<app::ShopItem>& rewards) {
  if (_resourceManager) _resourceManager->GrantItems(rewards);
}

void RewardManager::GrantDayReward(int /*dayNumber*/, const std::vector<app::ShopItem>& rewardItems) {
  GrantRewards(rewardItems);
}

void RewardManager::GrantRewards(const std::vector<app::ShopItem>& items) {
  if (_resourceManager) _resourceManager->GrantItems(items);
}

void RewardManager::GrantFollowingReward() {
  // A reward of 0 or less grants nothing.
  if (_designConfigs == nullptr || _designConfigs->followingReward <= 0) return;
  GrantRewards({app::ShopItem{app::ResourceType::Coin, _designConfigs->followingReward}});
}

}  // namespace tilvane::economy
