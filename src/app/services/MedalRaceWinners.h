// The winners of the last medal race, as the loading screen shows them when a medal-race level is entered.
// The medal-race manager of the live events provides them; the shell only reads them through
// IMedalRaceWinners, so it does not depend on the live events.
#pragma once
#include <string>
#include <vector>

#include "app/config/MedalRaceConfig.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// The public storage object "medalrace"/"winners"; keys are the field names.
struct WinnersNames {
  std::vector<std::string> winnersNames;  // places 1, 2 and 3
  std::string lotteryWinnerName;
  std::string firstPrizeId;
  std::string secondPrizeId;
  std::string thirdPrizeId;
  std::string lotteryPrizeId;
  std::string lastEventName;
};

TILVANE_JSON_RECORD(WinnersNames) {
  f("winnersNames", r.winnersNames);
  f("lotteryWinnerName", r.lotteryWinnerName);
  f("firstPrizeId", r.firstPrizeId);
  f("secondPrizeId", r.secondPrizeId);
  f("thirdPrizeId", r.thirdPrizeId);
  f("lotteryPrizeId", r.lotteryPrizeId);
  f("lastEventName", r.lastEventName);
}

class IMedalRaceWinners {
 public:
  virtual ~IMedalRaceWinners() = default;
  // True once the winners of the last race have been downloaded.
  virtual bool HasGotWinners() const = 0;
  virtual const WinnersNames& GetWinnersNames() const = 0;
  // The first leaderboard prize with that id, or null.
  virtual const MedalRaceLeaderboardReward* GetRewardWithId(const std::string& id) const = 0;
};

}  // namespace tilvane::app
