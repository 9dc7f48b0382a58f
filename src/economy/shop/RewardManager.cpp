#include "economy/shop/RewardManager.h"

#include "economy/shop/ResourceManager.h"
#include "platform/di/Injector.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"

namespace tilvane::economy {

void RewardManager::Inject(di::Injector& in) { in.Optional(_playerPrefsManager).Optional(_resourceManager); }

void RewardManager::GrantLevelRewards(app::CoreLevelContext context, int coins, int cash) {
  GrantedLevelRewards.push_back({context, coins, cash});
  if (!_playerPrefsManager || !_playerPrefsManager->ResourcesData) return;
  storage::ResourcesData& resources = *_playerPrefsManager->ResourcesData;
  resources.SetCoins(resources.Coins() + coins);
  resources.SetCash(resources.Cash() + cash);
  if (context == app::CoreLevelContext::Main) resources.SetStars(resources.Stars() + 1);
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

}  // namespace tilvane::economy
