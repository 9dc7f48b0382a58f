// The NL event: a tournament of levels played for tickets.
#pragma once
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "app/config/LeaderboardReward.h"
#include "app/config/LevelDifficulty.h"
#include "app/config/LocalizedFields.h"
#include "app/config/ShopItem.h"
#include "app/config/TournamentSpecs.h"
#include "app/config/TimeStruct.h"
#include "platform/engine/Math.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Holds the event's settings and derives two values from them: the coins for a win and the
// recharge time of a ticket. The visitor checks fields one at a time, while CheckRecord covers
// what needs a stricter floor or several fields together: the ticket maximum, the total cooldown
// and the order of each reward's positions. CheckRecord uses the same GetTicketCooldown as callers
// do, so the checked value is the one in use.
struct NLReward {
  std::string iconImage;
  // The two positions bound the places that earn this reward. Equal values are valid and describe
  // a single place, such as 1 to 1.
  int minPosition = 0;
  int maxPosition = 0;
  std::vector<ShopItem> RewardItems;
};

TILVANE_JSON_RECORD(NLReward) {
  f("iconImage", r.iconImage);
  f("minPosition", r.minPosition);
  f("maxPosition", r.maxPosition);
  f("RewardItems", r.RewardItems);
}

struct NLConfigs {
  int nLInitialScenarioNumber = 0;
  int nLCoinsForChangeLevel = 0;
  int levelsRemainingCount = 0;
  int movesMinusNumber = 0;
  int nLBaseCoinReward = 0;
  int nLBaseCoinRewardHardLevel = 0;
  int nLBaseCoinRewardSuperHardLevel = 0;
  int nLBaseMedalReward = 0;
  int nLBaseMedalRewardHardLevel = 0;
  int nLBaseMedalRewardSuperHardLevel = 0;
  // The initial 0 does not pass CheckRecord, so a usable config has to set this.
  int maxNLTicket = 0;
  TimeStruct nLTicketChargeCooldownTime;
  TournamentSpecs tournamentSpecs;
  LocalizationEntry tournamentName;
  std::vector<NLReward> rewards;
  std::vector<LeaderboardReward> leaderboardRewards;
  engine::Vector2 cameraPosition;
  float cameraZoom = 1.0f;
  float cameraMovementDuration = 0.0f;

  // The coins for winning an NL level of that difficulty.
  int GetCoinReward(LevelDifficulty difficulty) const {
    // Any difficulty other than Hard and SuperHard gets the base reward, including one added to
    // the enum later. With rewards of 10, 20 and 30, Hard gives 20 and SuperHard 30.
    switch (difficulty) {
      case LevelDifficulty::Hard: return nLBaseCoinRewardHardLevel;
      case LevelDifficulty::SuperHard: return nLBaseCoinRewardSuperHardLevel;
      default: return nLBaseCoinReward;
    }
  }

  // One ticket's recharge time; only the hours, minutes and seconds count.
  std::chrono::seconds GetTicketCooldown() const {
    // The parts convert to seconds without loss: 1 hour, 30 minutes and 15 seconds give 3600 +
    // 1800 + 15 = 5415.
    return std::chrono::hours(nLTicketChargeCooldownTime.Hour) + std::chrono::minutes(nLTicketChargeCooldownTime.Minute) +
           std::chrono::seconds(nLTicketChargeCooldownTime.Second);
  }

  template <class Reader>
  friend void CheckRecord(Reader& reader, const NLConfigs& configs) {
    // Stricter than the NonNegative check in the visitor, which lets 0 through.
    if (configs.maxNLTicket < 1) reader.FailAt("maxNLTicket", "must be at least 1");
    // Tests the sum, so single parts may be zero: 0 hours, 0 minutes and 30 seconds pass. A
    // negative total is reported too.
    if (configs.GetTicketCooldown().count() < 1)
      reader.FailAt("nLTicketChargeCooldownTime", "the recharge time (hours, minutes, seconds) must not be zero");
    // Each reward is compared only with itself; its place in the list goes into the path, as in
    // "rewards[2]" for the third.
    for (std::size_t i = 0; i < configs.rewards.size(); ++i)
      if (configs.rewards[i].minPosition > configs.rewards[i].maxPosition)
        reader.FailAt("rewards[" + std::to_string(i) + "]", "minPosition is above maxPosition");
  }
};

TILVANE_JSON_RECORD(NLConfigs) {
  f("nLInitialScenarioNumber", r.nLInitialScenarioNumber);
  f("nLCoinsForChangeLevel", r.nLCoinsForChangeLevel, json::Check::NonNegative);
  f("levelsRemainingCount", r.levelsRemainingCount, json::Check::NonNegative);
  f("movesMinusNumber", r.movesMinusNumber, json::Check::NonNegative);
  f("nLBaseCoinReward", r.nLBaseCoinReward, json::Check::NonNegative);
  f("nLBaseCoinRewardHardLevel", r.nLBaseCoinRewardHardLevel, json::Check::NonNegative);
  f("nLBaseCoinRewardSuperHardLevel", r.nLBaseCoinRewardSuperHardLevel, json::Check::NonNegative);
  f("nLBaseMedalReward", r.nLBaseMedalReward, json::Check::NonNegative);
  f("nLBaseMedalRewardHardLevel", r.nLBaseMedalRewardHardLevel, json::Check::NonNegative);
  f("nLBaseMedalRewardSuperHardLevel", r.nLBaseMedalRewardSuperHardLevel, json::Check::NonNegative);
  f("maxNLTicket", r.maxNLTicket, json::Check::NonNegative);
  f("nLTicketChargeCooldownTime", r.nLTicketChargeCooldownTime);
  f("tournamentSpecs", r.tournamentSpecs);
  f("tournamentName", r.tournamentName);
  f("rewards", r.rewards);
  f("leaderboardRewards", r.leaderboardRewards);
  f("cameraPosition", r.cameraPosition);
  // Must be above zero, unlike the movement duration, where 0 is accepted.
  f("cameraZoom", r.cameraZoom, json::Check::Positive);
  f("cameraMovementDuration", r.cameraMovementDuration, json::Check::NonNegative);
}

}  // namespace tilvane::app
