// The stored shape of the second mission league: daily and static missions, the league tournament and
// its prizes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "storage/DefinitePrizeServerData.h"
#include "storage/LiveEventClientData.h"
#include "storage/LiveEventServerData.h"
#include "storage/BinaryDate.h"
#include "storage/SquidGameMissionState.h"

namespace tilvane::storage {

// The initial values below are those of a model with nothing stored yet. A new member needs both
// an initial value here and a line in Fields, since a visitor learns of members only through that
// function.
struct NewSquidGameDataModel {
  live_events::LiveEventServerData liveEventServerData;
  live_events::LiveEventClientData liveEventClientData;
  // Empty until set, as is joinedTournamentId, so in a new model the two compare equal although no
  // tournament was joined.
  std::string tournamentId;
  std::string title;
  int score = 0;
  int lastSeenLeagueSliderScore = 0;
  int lastSeenDailySliderScore = 0;
  int cachedScore = 0;
  std::string joinedTournamentId;
  bool isActivationPopupShown = false;
  std::vector<int> dailyMissionSetsIndices;
  std::vector<DailyMissionsState> dailyMissionsStates;  // one per day
  std::vector<int> staticInfiniteMissions;
  std::vector<SquidGameMissionState> staticInfiniteMissionStates;
  int definitePrize = 0;
  int lotteryPrize = 0;
  int weekNumber = 0;  // stored and read back; nothing here changes it
  int joinedWeek = 0;
  int totalWeeks = 0;  // as weekNumber
  // Stored as given rather than derived from the mission states, so the two can differ.
  bool areAllMissionsDone = false;
  std::string videoUrl;
  live_events::DefinitePrizeServerData firstReward;
  live_events::DefinitePrizeServerData secondReward;
  live_events::DefinitePrizeServerData thirdReward;
  live_events::DefinitePrizeServerData goldenLotteryReward;
  live_events::DefinitePrizeServerData silverLotteryReward;
  live_events::DefinitePrizeServerData bronzeLotteryReward;
  int lastTournamentRanking = 0;
  bool isTutorialDone = false;
  bool isIconTutorialDone = false;
  // Evaluated each time a model is constructed, so two new models made at different moments hold
  // different values. It is local time and must be compared with other local binary dates.
  std::int64_t lastScoreCachedTime = BinaryDate::LocalNow();  // binary date
  int dailyScore = 0;
  bool hasReceivedDailyReward = false;
  int durationDays = 0;
  // Keeps the order in which ids were added and may hold duplicates: adding 7, 9 and 7 gives three
  // entries.
  std::vector<int> activeMissionsIds;

  // Self is deduced, so one list serves a const model as well as one that is being filled. The
  // quoted names are the stored ones: a C++ member can be renamed freely, but changing its quoted
  // name would leave values saved under the old name unmatched.
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("liveEventServerData", self.liveEventServerData);
    field("liveEventClientData", self.liveEventClientData);
    field("tournamentId", self.tournamentId);
    field("title", self.title);
    field("score", self.score);
    field("lastSeenLeagueSliderScore", self.lastSeenLeagueSliderScore);
    field("lastSeenDailySliderScore", self.lastSeenDailySliderScore);
    field("cachedScore", self.cachedScore);
    field("joinedTournamentId", self.joinedTournamentId);
    field("isActivationPopupShown", self.isActivationPopupShown);
    field("dailyMissionSetsIndices", self.dailyMissionSetsIndices);
    field("dailyMissionsStates", self.dailyMissionsStates);
    field("staticInfiniteMissions", self.staticInfiniteMissions);
    field("staticInfiniteMissionStates", self.staticInfiniteMissionStates);
    field("definitePrize", self.definitePrize);
    field("lotteryPrize", self.lotteryPrize);
    field("weekNumber", self.weekNumber);
    field("joinedWeek", self.joinedWeek);
    field("totalWeeks", self.totalWeeks);
    field("areAllMissionsDone", self.areAllMissionsDone);
    field("videoUrl", self.videoUrl);
    field("firstReward", self.firstReward);
    field("secondReward", self.secondReward);
    field("thirdReward", self.thirdReward);
    field("goldenLotteryReward", self.goldenLotteryReward);
    field("silverLotteryReward", self.silverLotteryReward);
    field("bronzeLotteryReward", self.bronzeLotteryReward);
    field("lastTournamentRanking", self.lastTournamentRanking);
    field("isTutorialDone", self.isTutorialDone);
    field("isIconTutorialDone", self.isIconTutorialDone);
    // Visited as a plain 64-bit integer; the visitor gets no sign that it is a date.
    field("lastScoreCachedTime", self.lastScoreCachedTime);
    field("dailyScore", self.dailyScore);
    field("hasReceivedDailyReward", self.hasReceivedDailyReward);
    field("durationDays", self.durationDays);
    field("activeMissionsIds", self.activeMissionsIds);
  }
};

}  // namespace tilvane::storage
