// The team chest: keys from won levels fill boxes of prizes.
#pragma once
#include <string>
#include <vector>

#include "app/config/LocalizedFields.h"
#include "app/config/ShopItem.h"
#include "app/config/CoreLevelContext.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct TeamChestPrizeBox {
  std::vector<ShopItem> prizes;
  int scoreToReceivePrize = 0;
  float scale = 1.0f;
  int chestId = 0;
  std::string closedChestSprite;
  std::string openedChestSprite;
};

TILVANE_JSON_RECORD(TeamChestPrizeBox) {
  f("prizes", r.prizes);
  f("scoreToReceivePrize", r.scoreToReceivePrize, json::Check::NonNegative);
  f("scale", r.scale, json::Check::NonNegative);
  f("chestId", r.chestId);
  f("closedChestSprite", r.closedChestSprite);
  f("openedChestSprite", r.openedChestSprite);
}

struct TeamChestConfig {
  int minLevelRequired = 0;
  int maxKeysNeeded = 0;
  std::vector<CoreLevelContext> activeContexts;
  std::vector<ShopItem> topPlayersRewards;
  LocalizationEntry topPlayerRewardsDescription;
  std::vector<TeamChestPrizeBox> chests;
  TeamChestPrizeBox finalChest;
  float bubbleYposition = 80.0f;
  float resourceItemsScale = 0.6f;
};

TILVANE_JSON_RECORD(TeamChestConfig) {
  f("minLevelRequired", r.minLevelRequired, json::Check::NonNegative);
  f("maxKeysNeeded", r.maxKeysNeeded, json::Check::Positive);
  f("activeContexts", r.activeContexts);
  f("topPlayersRewards", r.topPlayersRewards);
  f("topPlayerRewardsDescription", r.topPlayerRewardsDescription);
  f("chests", r.chests);
  f("finalChest", r.finalChest);
  f("bubbleYposition", r.bubbleYposition);
  f("resourceItemsScale", r.resourceItemsScale, json::Check::NonNegative);
}

}  // namespace tilvane::app
