// The space race, bound next to the knight race.
#pragma once
#include <vector>

#include "app/config/BotConfig.h"
#include "app/config/KnightRaceConfig.h"
#include "app/config/ShopItem.h"
#include "app/config/TimeStruct.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct SpaceRaceReward {
  int rank = 0;
  std::vector<ShopItem> rewardItems;
};

TILVANE_JSON_RECORD(SpaceRaceReward) {
  f("rank", r.rank, json::Check::Positive);
  f("rewardItems", r.rewardItems);
}

struct SpaceRaceConfig {
  int unlockLevel = 0;
  int botsCount = 4;
  int levelsCount = 0;
  std::vector<SpaceRaceReward> rewards;
  std::vector<KnightRaceBotCohort> cohorts;
  std::vector<BotConfig> bots;
  BotConfig defaultBot;
  TimeStruct raceDuration;
  KnightRaceTutorial tutorialConfig;
};

TILVANE_JSON_RECORD(SpaceRaceConfig) {
  f("unlockLevel", r.unlockLevel, json::Check::NonNegative);
  f("botsCount", r.botsCount, json::Check::NonNegative);
  f("levelsCount", r.levelsCount, json::Check::NonNegative);
  f("rewards", r.rewards);
  f("cohorts", r.cohorts);
  f("bots", r.bots);
  f("defaultBot", r.defaultBot);
  f("raceDuration", r.raceDuration);
  f("tutorialConfig", r.tutorialConfig);
}

}  // namespace tilvane::app
