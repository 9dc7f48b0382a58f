// The medal race's answers to a leaderboard line's prize questions: each answer comes from the prize row of
// the line's place (MedalRaceManager::GetRankingRewards); a place without a row gets the empty answers (no
// items, false, "", no sprite, a chance of -1). The definite-prize subtitle of places 1 to 3 is the name of
// the contest's first, second or third prize as the server named it (in the selected language when it
// gave one); other places have none. Holds the manager, the race's saved record and the string table, which
// outlive it. Main thread only.
#pragma once
#include "live_events/LeaderboardRecordHelper.h"

namespace tilvane::app {
class StringDatabase;
struct MedalRaceLeaderboardReward;
}  // namespace tilvane::app
namespace tilvane::storage {
class MedalRaceData;
}

namespace tilvane::live_events {

class MedalRaceManager;

class MedalRaceLeaderboardRecordHelper final : public LeaderboardRecordHelper {
 public:
  MedalRaceLeaderboardRecordHelper() = default;
  MedalRaceLeaderboardRecordHelper(const MedalRaceManager* manager, storage::MedalRaceData* data,
                                   const app::StringDatabase* strings)
      : _manager(manager), _data(data), _strings(strings) {}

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
  const app::MedalRaceLeaderboardReward* Row(int ranking) const;

  const MedalRaceManager* _manager = nullptr;
  storage::MedalRaceData* _data = nullptr;
  const app::StringDatabase* _strings = nullptr;
};

}  // namespace tilvane::live_events
