// One reward of a referral or pass step: a resource, a story scenario or a chest.
#pragma once
#include <string>
#include <vector>

#include "app/config/ResourceType.h"
#include "app/config/ShopItem.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// What a step's reward grants. The numbers are fixed: authored and server records use them.
enum class RewardType { Resource = 0, Scenario = 1, LifeLimitIncrease = 2, Chest = 3 };
// The name the pass screens first used for it.
using RewardContentType = RewardType;

struct RewardContent {
  RewardType rewardType = RewardType::Resource;
  int scenarioNumber = 0;
  std::string scenarioIcon;
  ResourceType resourceType = ResourceType::None;
  int amount = 0;
  std::vector<ShopItem> chestItems;
};

TILVANE_JSON_RECORD(RewardContent) {
  f("rewardType", r.rewardType);
  f("scenarioNumber", r.scenarioNumber);
  f("scenarioIcon", r.scenarioIcon);
  f("resourceType", r.resourceType);
  f("amount", r.amount, json::Check::NonNegative);
  f("chestItems", r.chestItems);
}

// The normal and golden rewards of a pass step.
struct StepReward {
  RewardContent normalReward;
  std::vector<RewardContent> goldenRewards;
};

TILVANE_JSON_RECORD(StepReward) {
  f("normalReward", r.normalReward);
  f("goldenRewards", r.goldenRewards);
}

}  // namespace tilvane::app

TILVANE_JSON_ENUM_RANGE(tilvane::app::RewardType, 0, 3)
