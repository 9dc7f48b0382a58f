// The cat event: its path of steps, flowers and the packs of cat-event levels by level range.
#pragma once
#include <vector>

#include "app/config/ShopItem.h"
#include "app/config/ShopPackage.h"
#include "app/config/TimeStruct.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Gathers the cat event's settings in ProgressionEventsConfig: how long it runs, what unlocks it,
// the rewards by step, the flowers with their offer and charge time, and the level packs. The
// records only carry and range-check single values; nothing here compares one field with another,
// such as a reward's step with catEventMaximumStep.
struct CatRewardStep {
  int step = 0;
  std::vector<ShopItem> rewards;
};

TILVANE_JSON_RECORD(CatRewardStep) {
  f("step", r.step, json::Check::NonNegative);
  f("rewards", r.rewards);
}

struct CatEventLevelPack {
  int minLevel = 0;
  int maxLevel = 0;
  int packNumber = 0;
};

// packNumber must be at least 1, so the initial 0 marks a pack that was not set and is refused
// when written in the document. The two level bounds are read without a check.
TILVANE_JSON_RECORD(CatEventLevelPack) {
  f("minLevel", r.minLevel);
  f("maxLevel", r.maxLevel);
  f("packNumber", r.packNumber, json::Check::Positive);
}

struct ProgressionEventsConfig {
  int catEventDurationHours = 0;
  int catEventUnlockLevelNumber = 0;
  int catEventUnlockTaskNumber = 0;
  int catEventMaximumStep = 0;
  std::vector<CatRewardStep> catRewardSteps;
  int catEventFlowersCount = 0;
  ShopPackage catEventFlowersOffer;
  TimeStruct flowersChargeTime;
  std::vector<CatEventLevelPack> catEventLevelPacks;
};

TILVANE_JSON_RECORD(ProgressionEventsConfig) {
  f("catEventDurationHours", r.catEventDurationHours, json::Check::NonNegative);
  f("catEventUnlockLevelNumber", r.catEventUnlockLevelNumber, json::Check::NonNegative);
  f("catEventUnlockTaskNumber", r.catEventUnlockTaskNumber, json::Check::NonNegative);
  f("catEventMaximumStep", r.catEventMaximumStep, json::Check::NonNegative);
  f("catRewardSteps", r.catRewardSteps);
  f("catEventFlowersCount", r.catEventFlowersCount, json::Check::NonNegative);
  f("catEventFlowersOffer", r.catEventFlowersOffer);
  f("flowersChargeTime", r.flowersChargeTime);
  f("catEventLevelPacks", r.catEventLevelPacks);
}

}  // namespace tilvane::app
