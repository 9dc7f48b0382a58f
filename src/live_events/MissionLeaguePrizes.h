// The rank prizes of both mission leagues, looked up alike in their configuration's rewards.
#pragma once
#include <string>
#include <vector>

#include "app/config/SquidGameConfig.h"
#include "live_events/framework/TournamentsData.h"

namespace tilvane::live_events {

// Rank 1 to 3: the reward whose rewardId is the id of the run's first, second or third prize (none without
// the saved data); any other rank: the first reward whose position range holds it. None when nothing matches.
template <class Config, class Data>
const app::SquidGameLeaderboardReward* RankingReward(const Config* config, Data* data, int ranking) {
  if (!config) return nullptr;
  if (ranking >= 1 && ranking <= 3) {
    if (!data) return nullptr;
    const std::string& id = ranking == 1 ? data->FirstReward().id : ranking == 2 ? data->SecondReward().id : data->ThirdReward().id;
    for (const auto& reward : config->rewards)
      if (reward.rewardId == id) return &reward;
    return nullptr;
  }
  for (const auto& reward : config->rewards)
    if (reward.minPosition <= ranking && ranking <= reward.maxPosition) return &reward;
  return nullptr;
}

// The reward of that id, else the default reward; none without either.
template <class Config>
const app::SquidGameLeaderboardReward* PrizeWithId(const Config* config, const std::string& rewardId) {
  if (!config) return nullptr;
  for (const auto& reward : config->rewards)
    if (reward.rewardId == rewardId) return &reward;
  for (const auto& reward : config->rewards)
    if (reward.rewardId == config->defaultRewardId) return &reward;
  return nullptr;
}

// The board's own record's reward (through the manager's GetRankingRewards) brings items or a definite prize.
template <class Manager>
bool HasRankReward(const Manager& manager, const TournamentLeaderboard* board) {
  if (!board || !board->UserRecord) return false;
  const auto* reward = manager.GetRankingRewards(board->UserRecord->Ranking);
  return reward && (reward->hasDefinitePrize || !reward->rewardItems.empty());
}

}  // namespace tilvane::live_events
