/*
 * Answers prize questions by looking up the place's row through Row on each call, so nothing is
 * cached and a change in the manager's rows shows at the next question. The definite-prize
 * subtitle takes another path: it reads the saved race record and needs no row.
 */
#include "live_events/screens/MedalRaceLeaderboardRecordHelper.h"

#include "app/config/MedalRaceConfig.h"
#include "app/text/StringDatabase.h"
#include "live_events/MissionLeagueKey.h"
#include "live_events/medal_race/MedalRaceManager.h"
#include "live_events/screens/MissionLeagueScreenText.h"
#include "storage/MedalRaceData.h"

namespace tilvane::live_events {

// The returned pointer is the manager's; callers here copy what they need out of it and do not
// keep it. It is null without a manager too.
const app::MedalRaceLeaderboardReward* MedalRaceLeaderboardRecordHelper::Row(int ranking) const {
  return _manager ? _manager->GetRankingRewards(ranking) : nullptr;
}

std::vector<app::ShopItem> MedalRaceLeaderboardRecordHelper::GetRewards(int ranking) const {
  const auto* row = Row(ranking);
  return row ? row->rewardItems : std::vector<app::ShopItem>{};
}

bool MedalRaceLeaderboardRecordHelper::IsRewardOnlyDescription(int ranking) const {
  const auto* row = Row(ranking);
  return row && row->isOnlyDescription;
}

// The description goes through the string table lookup, while the box sprite's name is returned as
// it stands.
std::string MedalRaceLeaderboardRecordHelper::GetRewardOnlyDescription(int ranking) const {
  const auto* row = Row(ranking);
  return row ? MissionLeagueText(_strings, row->prizeDescription) : std::string{};
}

std::string MedalRaceLeaderboardRecordHelper::GetRewardBoxSprite(int ranking) const {
  const auto* row = Row(ranking);
  return row ? row->iconImage : std::string{};
}

bool MedalRaceLeaderboardRecordHelper::HasLotteryPrize(int ranking) const {
  const auto* row = Row(ranking);
  return row && row->hasLotteryPrize;
}

bool MedalRaceLeaderboardRecordHelper::HasDefinitePrize(int ranking) const {
  const auto* row = Row(ranking);
  return row && row->hasDefinitePrize;
}

// The -1 keeps a missing row apart from a real chance of 0.
float MedalRaceLeaderboardRecordHelper::GetPrizeChance(int ranking) const {
  const auto* row = Row(ranking);
  return row ? row->chance : -1.0f;
}

bool MedalRaceLeaderboardRecordHelper::HasDefinitePrizeSubtitle(int ranking) const {
  const auto* row = Row(ranking);
  return row && row->hasDefinitePrizeSubTitle;
}

std::string MedalRaceLeaderboardRecordHelper::GetDefinitePrizeSubtitle(int ranking) const {
  if (_data == nullptr || ranking < 1 || ranking > 3) return {};
  const DefinitePrizeServerData& prize =
      ranking == 1 ? _data->FirstPrize() : ranking == 2 ? _data->SecondPrize() : _data->ThirdPrize();
  // Without a string table the locale is empty; the plain name is passed along as well.
  const std::string_view locale = _strings ? _strings->SelectedLocaleCode() : std::string_view{};
  return LocalizedTitle(prize.localizedName, prize.name, locale);
}

}  // namespace tilvane::live_events
