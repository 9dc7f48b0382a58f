// The stored shape of the first mission league: its missions, weekly tournament and prizes.
#pragma once
#include <string>
#include <vector>

#include "storage/DefinitePrizeServerData.h"
#include "storage/LiveEventClientData.h"
#include "storage/LiveEventServerData.h"
#include "storage/SquidGameMissionState.h"

namespace tilvane::storage {

// The member defaults describe a fresh record: empty texts and lists, zero numbers, false flags. A
// number that was set to 0 therefore looks the same as one that was never set.
struct SquidGameDataModel {
  live_events::LiveEventServerData liveEventServerData;
  live_events::LiveEventClientData liveEventClientData;
  std::string tournamentId;
  std::string title;
  int score = 0;
  int cachedScore = 0;
  std::string joinedTournamentId;
  bool isActivationPopupShown = false;
  std::vector<int> missions;  // mission ids
  std::vector<SquidGameMissionState> missionsState;
  // The two prize numbers are plain integers, stored beside the three reward records below;
  // nothing in this struct derives one from the other.
  int definitePrize = 0;
  int lotteryPrize = 0;
  int weekNumber = 0;
  int joinedWeek = 0;
  int totalWeeks = 0;
  bool areAllMissionsDone = false;
  int doneMissions = 0;
  std::string videoUrl;
  live_events::DefinitePrizeServerData firstReward;
  live_events::DefinitePrizeServerData secondReward;
  live_events::DefinitePrizeServerData thirdReward;
  int lastTournamentRanking = 0;
  bool isTutorialDone = false;

  // Hands each member to the visitor with its stored name. Self is deduced, so a const record
  // gives const references and a mutable one gives references the visitor can assign to. A member
  // added above needs its line here as well, or the visitor never sees it.
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("liveEventServerData", self.liveEventServerData);
    field("liveEventClientData", self.liveEventClientData);
    field("tournamentId", self.tournamentId);
    field("title", self.title);
    field("score", self.score);
    field("cachedScore", self.cachedScore);
    field("joinedTournamentId", self.joinedTournamentId);
    field("isActivationPopupShown", self.isActivationPopupShown);
    field("missions", self.missions);
    field("missionsState", self.missionsState);
    field("definitePrize", self.definitePrize);
    field("lotteryPrize", self.lotteryPrize);
    field("weekNumber", self.weekNumber);
    field("joinedWeek", self.joinedWeek);
    field("totalWeeks", self.totalWeeks);
    field("areAllMissionsDone", self.areAllMissionsDone);
    // The quoted text is the stored name: if the member is renamed, keep the text so that it still
    // matches records already saved.
    field("doneMissions", self.doneMissions);
    field("videoUrl", self.videoUrl);
    field("firstReward", self.firstReward);
    field("secondReward", self.secondReward);
    field("thirdReward", self.thirdReward);
    field("lastTournamentRanking", self.lastTournamentRanking);
    field("isTutorialDone", self.isTutorialDone);
  }
};

}  // namespace tilvane::storage
