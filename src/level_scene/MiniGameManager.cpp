#include "level_scene/MiniGameManager.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace tilvane::level {

void MiniGameManager::SetFixedDeltaTime(bool isInMiniGame) {
  core::Time::SetFixedDeltaTime(isInMiniGame ? MiniGameFixedDeltaTime : DefaultFixedDeltaTime);
}

std::optional<int> MiniGameManager::GetLevelIndex(const app::MiniGameConfigByCohort& config, int currentLevel,
                                                  bool includingNextLevel) {
  if (config.levels.empty()) return std::nullopt;
  std::optional<int> result;
  int index = 0;
  for (const app::MiniGameLevelRangeConfig& range : config.ranges) {
    const int start = range.coreGameLevelStart;
    const int stop = range.coreGameLevelStop;
    const int k = range.levelInterval;
    if (currentLevel < start) {
      if (stop < start) continue;
      if (includingNextLevel && k >= 1) result = index;
      break;
    }
    if (currentLevel <= stop) {
      if (k >= 1) {
        const int offset = currentLevel - start;
        if (offset % k == 0) {
          result = index + offset / k;
        } else if (includingNextLevel) {
          result = index + offset / k + 1;
        }
      }
      break;
    }
    if (k > 0 && stop >= start) index += (stop - start) / k + 1;
  }
  if (!result || *result < 0 || *result >= static_cast<int>(config.levels.size())) return std::nullopt;
  if (config.levels[static_cast<std::size_t>(*result)].levelPrefab.empty()) return std::nullopt;
  return result;
}

std::vector<app::ShopItem> MiniGameManager::CombineRewards(const std::vector<app::ShopItem>& levelRewards,
                                                           const std::vector<app::ShopItem>& defaultRewards,
                                                           bool shouldGiveCash) {
  std::vector<app::ShopItem> rewards = levelRewards.empty() ? defaultRewards : levelRewards;
  if (!levelRewards.empty()) {
    for (const app::ShopItem& item : defaultRewards) {
      const bool listed = std::any_of(levelRewards.begin(), levelRewards.end(),
                                      [&](const app::ShopItem& own) { return own.ResourceType == item.ResourceType; });
      if (!listed) rewards.push_back(item);
    }
  }
  std::erase_if(rewards, [](const app::ShopItem& item) { return item.ResourceType == app::ResourceType::Star; });
  rewards.push_back({app::ResourceType::Star, 1});
  if (!shouldGiveCash)
    std::erase_if(rewards, [](const app::ShopItem& item) { return item.ResourceType == app::ResourceType::Cash; });
  return rewards;
}

void MiniGameManager::Initialize() {}
void MiniGameManager::Dispose() {}

}  // namespace tilvane::level
