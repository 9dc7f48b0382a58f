/*
 * Answers a leaderboard row's prize questions by looking the place up in the screen data at each
 * call, so nothing is cached and a new SetData counts from the next question. RewardOf folds
 * missing data and a place without a reward into one null pointer, which the getters turn into
 * their empty answers. The text of the definite-prize subtitle takes another path, through the
 * prize of the place.
 */
#include "live_events/screens/MissionLeagueLeaderboardRecordHelper.h"

#include "app/config/SquidGameConfig.h"
#include "live_events/screens/MissionLeagueScreenData.h"
#include "live_events/screens/MissionLeagueScreenText.h"
#include "storage/DefinitePrizeServerData.h"

namespace tilvane::live_events {

namespace {
const app::SquidGameLeaderboardReward* RewardOf(const MissionLeagueScreenData* data, int ranking) {
  return data ? data->GetRankingRewards(ranking) : nullptr;
}
}  // namespace

std::vector<app::ShopItem> MissionLeagueLeaderboardRecordHelper::GetRewards(int ranking) const {
  const auto* reward = RewardOf(_data, ranking);
  return reward ? reward->rewardItems : std::vector<app::ShopItem>{};
}

bool MissionLeagueLeaderboardRecordHelper::IsRewardOnlyDescription(int ranking) const {
  const auto* reward = RewardOf(_data, ranking);
  return reward && reward->isOnlyDescription;
}

// A non-null reward also proves that `_data` is set, which is why Strings() can be called without
// a check of its own.
std::string MissionLeagueLeaderboardRecordHelper::GetRewardOnlyDescription(int ranking) const {
  const auto* reward = RewardOf(_data, ranking);
  return reward ? MissionLeagueText(_data->Strings(), reward->prizeDescription) : std::string{};
}

std::string MissionLeagueLeaderboardRecordHelper::GetRewardBoxSprite(int ranking) const {
  const auto* reward = RewardOf(_data, ranking);
  return reward ? reward->iconImage : std::string{};
}

bool MissionLeagueLeaderboardRecordHelper::HasLotteryPrize(int ranking) const {
  const auto* reward = RewardOf(_data, ranking);
  return reward && reward->hasLotteryPrize;
}

bool MissionLeagueLeaderboardRecordHelper::HasDefinitePrize(int ranking) const {
  const auto* reward = RewardOf(_data, ranking);
  return reward && reward->hasDefinitePrize;
}

// The -1 lets a caller tell a place without a reward from a reward whose chance is 0.
float MissionLeagueLeaderboardRecordHelper::GetPrizeChance(int ranking) const {
  const auto* reward = RewardOf(_data, ranking);
  return reward ? reward->chance : -1.0f;
}

bool MissionLeagueLeaderboardRecordHelper::HasDefinitePrizeSubtitle(int ranking) const {
  const auto* reward = RewardOf(_data, ranking);
  return reward && reward->hasDefinitePrizeSubTitle;
}

// Checks `_data` itself because it bypasses RewardOf; the flag behind HasDefinitePrizeSubtitle is
// not consulted here.
std::string MissionLeagueLeaderboardRecordHelper::GetDefinitePrizeSubtitle(int ranking) const {
  if (!_data) return {};
  const DefinitePrizeServerData* prize = _data->PlacePrize(ranking);
  return prize ? _data->PrizeName(*prize) : std::string{};
}

}  // namespace tilvane::live_events
