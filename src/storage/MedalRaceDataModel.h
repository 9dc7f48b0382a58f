// The stored shape of the medal race: medals won on first tries, tickets, prizes, the tournament and the
// ban state.
#pragma once
#include <string>

#include "storage/DefinitePrizeServerData.h"
#include "storage/LiveEventClientData.h"
#include "storage/LiveEventServerData.h"

namespace tilvane::storage {

// Gathers the medal race into one record: the schedule and client record, four prizes, the medal
// and ticket counters, and the tournament's outcome. Members have plain defaults, so a new record
// has empty texts, false flags and zero counters, apart from the level number. Fields visits the
// members in declaration order, passing each by reference under its stored name.
struct MedalRaceDataModel {
  live_events::LiveEventServerData liveEventServerData;
  live_events::LiveEventClientData liveEventClientData;
  std::string title;
  std::string lotteryDate;
  live_events::DefinitePrizeServerData firstPrize;
  live_events::DefinitePrizeServerData secondPrize;
  live_events::DefinitePrizeServerData thirdPrize;
  live_events::DefinitePrizeServerData lotteryPrize;
  int durationDays = 0;
  bool paidCompetitionCoin = false;
  int cachedTickets = 0;
  // The one counter that does not start at 0, so a zero test does not recognize a new record by
  // it.
  int currentLevelNumber = 1;
  int firstTryMedals = 0;
  // Together with firstTryMedals this tells how far the display is behind: 7 won and 4 seen leave
  // 3 to show.
  int firstTryMedalsSeenInProgressBar = 0;
  int lastOpenedSliderPrizeFirstTryMedalPoint = 0;
  std::string tournamentId;
  int lastRanking = 0;
  bool hasReceivedReward = false;
  bool isBanned = false;
  int resetFrequency = 0;
  int totalTickets = 0;
  bool isTutorialDone = false;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    // Nested records are passed whole, like the numbers and texts, so the visitor must be able to
    // handle their types too.
    field("liveEventServerData", self.liveEventServerData);
    field("liveEventClientData", self.liveEventClientData);
    field("title", self.title);
    field("lotteryDate", self.lotteryDate);
    field("firstPrize", self.firstPrize);
    field("secondPrize", self.secondPrize);
    field("thirdPrize", self.thirdPrize);
    field("lotteryPrize", self.lotteryPrize);
    field("durationDays", self.durationDays);
    field("paidCompetitionCoin", self.paidCompetitionCoin);
    field("cachedTickets", self.cachedTickets);
    field("currentLevelNumber", self.currentLevelNumber);
    field("firstTryMedals", self.firstTryMedals);
    field("firstTryMedalsSeenInProgressBar", self.firstTryMedalsSeenInProgressBar);
    field("lastOpenedSliderPrizeFirstTryMedalPoint", self.lastOpenedSliderPrizeFirstTryMedalPoint);
    field("tournamentId", self.tournamentId);
    field("lastRanking", self.lastRanking);
    field("hasReceivedReward", self.hasReceivedReward);
    field("isBanned", self.isBanned);
    field("resetFrequency", self.resetFrequency);
    field("totalTickets", self.totalTickets);
    // Self is deduced, so a const model gives the visitor const references and a non-const model
    // gives it writable ones.
    field("isTutorialDone", self.isTutorialDone);
  }
};

}  // namespace tilvane::storage
