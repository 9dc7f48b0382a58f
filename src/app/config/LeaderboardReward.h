// The reward of a range of ranks, and the tournament form that may hold a lottery or definite prize.
#pragma once
#include <string>
#include <vector>

#include "app/config/LocalizedFields.h"
#include "app/config/ShopItem.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct LeaderboardReward {
  std::string iconImage;
  int minPosition = 0;
  int maxPosition = 0;
  std::vector<ShopItem> rewardItems;
};

TILVANE_JSON_RECORD(LeaderboardReward) {
  f("iconImage", r.iconImage);
  f("minPosition", r.minPosition);
  f("maxPosition", r.maxPosition);
  f("rewardItems", r.rewardItems);
}

struct LeaderboardTournamentReward : LeaderboardReward {
  bool hasLotteryPrize = false;
  bool hasDefinitePrize = false;
  float chance = 0.0f;  // the shown chance of the lottery prize
  LocalizationEntry prizeDescription;
  bool isOnlyDescription = false;  // the row shows only the description
};

TILVANE_JSON_RECORD(LeaderboardTournamentReward) {
  VisitLeaderboardReward(f, r);
  f("hasLotteryPrize", r.hasLotteryPrize);
  f("hasDefinitePrize", r.hasDefinitePrize);
  f("chance", r.chance, json::Check::Fraction);
  f("prizeDescription", r.prizeDescription);
  f("isOnlyDescription", r.isOnlyDescription);
}

}  // namespace tilvane::app
