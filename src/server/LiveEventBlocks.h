// The live events' schedule blocks as the live general configuration carries them. Every block has the
// event's schedule; some events add settings of their own. The event's data object keeps the schedule.
#pragma once
#include <string>
#include <vector>

#include "storage/DefinitePrizeServerData.h"
#include "storage/CustomLocalizedString.h"
#include "storage/LiveEventServerData.h"
#include "storage/SeasonPassDataModel.h"

namespace tilvane::server {

using live_events::LiveEventServerData;

// The season pass and the reward pass: the schedule, the cohorts' step lists and the closing discount.
struct SeasonPassServerBlock : LiveEventServerData {
  std::vector<storage::SeasonPassProgressionConfig> cohortIndices;
  int discountHourFromEndToShow = 0;
  int discountHourDuration = 0;
  int discountMinStepToShow = 0;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    LiveEventServerData::Fields(self, field);
    field("cohortIndices", self.cohortIndices);
    field("discountHourFromEndToShow", self.discountHourFromEndToShow);
    field("discountHourDuration", self.discountHourDuration);
    field("discountMinStepToShow", self.discountMinStepToShow);
  }
};

// The chain offer: the schedule and the offer group it runs.
struct ChainOfferServerBlock : LiveEventServerData {
  int groupId = 0;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    LiveEventServerData::Fields(self, field);
    field("groupId", self.groupId);
  }
};

// The teams tournament: the schedule and the number of teams in a tournament.
struct TeamsTournamentServerBlock : LiveEventServerData {
  int size = 0;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    LiveEventServerData::Fields(self, field);
    field("size", self.size);
  }
};

// The first mission league's week: the schedule, the week's tournament, its missions (catalogue indices of
// SquidGameConfig.missions) and the season's prizes.
struct SquidGameLiveEventServerData : LiveEventServerData {
  std::string title;
  storage::CustomLocalizedString localizedTitle;
  std::string tournamentId;
  std::vector<int> missions;
  int definitePrize = 0;
  int lotteryPrize = 0;
  int weekNumber = 0;
  int totalWeeks = 0;
  std::string videoUrl;
  live_events::DefinitePrizeServerData firstPrize;
  live_events::DefinitePrizeServerData secondPrize;
  live_events::DefinitePrizeServerData thirdPrize;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    LiveEventServerData::Fields(self, field);
    field("title", self.title);
    field("localizedTitle", self.localizedTitle);
    field("tournamentId", self.tournamentId);
    field("missions", self.missions);
    field("definitePrize", self.definitePrize);
    field("lotteryPrize", self.lotteryPrize);
    field("weekNumber", self.weekNumber);
    field("totalWeeks", self.totalWeeks);
    field("videoUrl", self.videoUrl);
    field("firstPrize", self.firstPrize);
    field("secondPrize", self.secondPrize);
    field("thirdPrize", self.thirdPrize);
  }
};

// The second mission league's run: the schedule, the run's tournament, the mission set of each day (indices
// of NewSquidGameConfig.missionSets), the static infinite missions and the prizes of ranks and leagues.
struct NewSquidGameLiveEventServerData : LiveEventServerData {
  std::string title;
  storage::CustomLocalizedString localizedTitle;
  std::string tournamentId;
  int definitePrize = 0;
  int lotteryPrize = 0;
  std::string videoUrl;
  live_events::DefinitePrizeServerData firstPrize;
  live_events::DefinitePrizeServerData secondPrize;
  live_events::DefinitePrizeServerData thirdPrize;
  live_events::DefinitePrizeServerData goldenLotteryPrize;
  live_events::DefinitePrizeServerData silverLotteryPrize;
  live_events::DefinitePrizeServerData bronzeLotteryPrize;
  std::vector<int> staticInfiniteMissions;
  std::vector<int> dailyMissionSets;
  std::vector<int> definiteRewardRankings;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    LiveEventServerData::Fields(self, field);
    field("title", self.title);
    field("localizedTitle", self.localizedTitle);
    field("tournamentId", self.tournamentId);
    field("definitePrize", self.definitePrize);
    field("lotteryPrize", self.lotteryPrize);
    field("videoUrl", self.videoUrl);
    field("firstPrize", self.firstPrize);
    field("secondPrize", self.secondPrize);
    field("thirdPrize", self.thirdPrize);
    field("goldenLotteryPrize", self.goldenLotteryPrize);
    field("silverLotteryPrize", self.silverLotteryPrize);
    field("bronzeLotteryPrize", self.bronzeLotteryPrize);
    field("staticInfiniteMissions", self.staticInfiniteMissions);
    field("dailyMissionSets", self.dailyMissionSets);
    field("definiteRewardRankings", self.definiteRewardRankings);
  }
};

// The medal race's contest: the schedule, its title and the prizes of places 1 to 3 and of the lottery (their
// ids name prize rows of MedalRaceConfig), with the lottery's date as text.
struct MedalRaceLiveEventServerData : LiveEventServerData {
  std::string title;
  storage::CustomLocalizedString localizedTitle;
  std::string lotteryDate;
  live_events::DefinitePrizeServerData firstPrize;
  live_events::DefinitePrizeServerData secondPrize;
  live_events::DefinitePrizeServerData thirdPrize;
  live_events::DefinitePrizeServerData lotteryPrize;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    LiveEventServerData::Fields(self, field);
    field("title", self.title);
    field("localizedTitle", self.localizedTitle);
    field("lotteryDate", self.lotteryDate);
    field("firstPrize", self.firstPrize);
    field("secondPrize", self.secondPrize);
    field("thirdPrize", self.thirdPrize);
    field("lotteryPrize", self.lotteryPrize);
  }
};

// The new mission's run: the schedule, its title (plain and per language) and the id of the mission set
// to play (one of NewMissionConfig's sets).
struct NewMissionLiveEventServerData : LiveEventServerData {
  std::string title;
  storage::CustomLocalizedString localizedTitle;
  std::string missionSetId;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    LiveEventServerData::Fields(self, field);
    field("title", self.title);
    field("localizedTitle", self.localizedTitle);
    field("missionSetId", self.missionSetId);
  }
};

}  // namespace tilvane::server
