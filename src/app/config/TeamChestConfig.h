// The team chest: keys from won levels fill boxes of prizes.
#pragma once
#include <string>
#include <vector>

#include "app/config/LocalizedFields.h"
#include "app/config/ShopItem.h"
#include "app/config/CoreLevelContext.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Carries the chest event's settings from JSON into typed records and checks how the boxes relate
// to one another. The visitors tie keys to members and bound single numbers, while CheckRecord
// compares values that only make sense together: thresholds against their neighbours and
// maxKeysNeeded, and ids across the ordinary boxes and the final one. The final chest uses the
// same box type but sits outside the list.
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

  // The boxes stand along the bar in order: each threshold above the last and none past the bar's end; every
  // box (the final chest too) is claimed on the server by its own chestId.
  template <class Reader>
  friend void CheckRecord(Reader& reader, const TeamChestConfig& config) {
    // Gathers the ids in list order with the final chest's last, so a position here is also the
    // index in chests, except for the last entry.
    std::vector<int> ids;
    for (std::size_t i = 0; i < config.chests.size(); ++i) {
      const TeamChestPrizeBox& box = config.chests[i];
      const std::string at = "chests[" + std::to_string(i) + "]";
      // The first box has no neighbour to compare with. Equal thresholds fail too: 10, 20, 20 is
      // reported at chests[2].
      if (i > 0 && box.scoreToReceivePrize <= config.chests[i - 1].scoreToReceivePrize)
        reader.FailAt(at + ".scoreToReceivePrize", "not above the box before it");
      // A threshold equal to maxKeysNeeded passes: with 50 keys, 50 is accepted and 51 is not.
      if (box.scoreToReceivePrize > config.maxKeysNeeded)
        reader.FailAt(at + ".scoreToReceivePrize", "past maxKeysNeeded");
      ids.push_back(box.chestId);
    }
    if (config.finalChest.scoreToReceivePrize > config.maxKeysNeeded)
      reader.FailAt("finalChest.scoreToReceivePrize", "past maxKeysNeeded");
    ids.push_back(config.finalChest.chestId);
    // Compares each pair once and names the later box. Ids 1 and 2 with a final chest of 2 give
    // {1, 2, 2}, so the clash is reported at finalChest.chestId.
    for (std::size_t i = 0; i < ids.size(); ++i)
      for (std::size_t j = 0; j < i; ++j)
        if (ids[i] == ids[j])
          reader.FailAt(i + 1 == ids.size() ? std::string("finalChest.chestId") : "chests[" + std::to_string(i) + "].chestId",
                        "the chestId " + std::to_string(ids[i]) + " is used twice");
  }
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
