// The mission leagues' answers to a leaderboard row's prize questions (SquidGameLeaderboardRecordHelper,
// NewSquidGameLeaderboardRecordHelper): every answer comes from the league's reward of the place
// (GetRankingRewards); a place without a reward gets the empty answers (no items, false, "", no sprite, -1).
// The definite-prize subtitle of places 1 to 3 is the name of the run's first, second or third prize.
// Holds the league's screen data, which outlives it. Main thread only.
#pragma once
#include "live_events/LeaderboardRecordHelper.h"

namespace tilvane::live_events {

class MissionLeagueScreenData;

class MissionLeagueLeaderboardRecordHelper : public LeaderboardRecordHelper {
 public:
  explicit MissionLeagueLeaderboardRecordHelper(const MissionLeagueScreenData* data = nullptr) : _data(data) {}
  void SetData(const MissionLeagueScreenData* data) { _data = data; }

  std::vector<app::ShopItem> GetRewards(int ranking) const override;
  bool IsRewardOnlyDescription(int ranking) const override;
  std::string GetRewardOnlyDescription(int ranking) const override;
  std::string GetRewardBoxSprite(int ranking) const override;
  bool HasPrizeBadge() const override { return true; }
  bool HasLotteryPrize(int ranking) const override;
  bool HasDefinitePrize(int ranking) const override;
  float GetPrizeChance(int ranking) const override;
  bool HasDefinitePrizeSubtitle(int ranking) const override;
  std::string GetDefinitePrizeSubtitle(int ranking) const override;

 private:
  const MissionLeagueScreenData* _data = nullptr;
};

class SquidGameLeaderboardRecordHelper final : public MissionLeagueLeaderboardRecordHelper {
 public:
  using MissionLeagueLeaderboardRecordHelper::MissionLeagueLeaderboardRecordHelper;
};

class NewSquidGameLeaderboardRecordHelper final : public MissionLeagueLeaderboardRecordHelper {
 public:
  using MissionLeagueLeaderboardRecordHelper::MissionLeagueLeaderboardRecordHelper;
};

}  // namespace tilvane::live_events
