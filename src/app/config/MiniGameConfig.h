// The pin-pull mini-game: its layout, timings and, by cohort, levels and where they are offered.
#pragma once
#include <string>
#include <vector>

#include "app/config/CohortEntity.h"
#include "app/config/ShopItem.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Holds the mini-game's settings as plain records, each paired with a visitor that ties its fields
// to JSON keys and range checks. MiniGameConfig is the root: one layout and one timing block serve
// every cohort, while rewards, level ranges and levels are repeated per cohort row. The initial
// values written here are those of a record built in code.
struct MiniGameLayoutConfig {
  float levelBoundaryPadding = 0.25f;
};

TILVANE_JSON_RECORD(MiniGameLayoutConfig) {
  f("levelBoundaryPadding", r.levelBoundaryPadding, json::Check::NonNegative);
}

// Seconds.
struct MiniGameTimingConfig {
  float pinFadeAwayDuration = 0.5f;
  float pinToggleDuration = 0.5f;
  float pinSpringInDuration = 0.25f;
  float pinSpringOutDuration = 1.0f;
  float teleportingPinFadeDuration = 0.25f;
  float portalMoveInDuration = 0.25f;
  float portalMoveOutDuration = 0.25f;
  float pinBlockedAnimationDuration = 0.5f;
  float pinBlockedAnimationOffset = 0.05f;  // a distance
  // Zero means no wait, and the check accepts it, as it does for the other durations and delays.
  float winContinueButtonDelay = 0.0f;
  float winDelay = 0.5f;
  float loseDelay = 0.5f;
  float pinsGlowDelay = 4.0f;  // idle time before the pins glow as a hint
  float pinsGlowFadeDuration = 0.2f;
  float tutorialDelay = 3.0f;
};

TILVANE_JSON_RECORD(MiniGameTimingConfig) {
  f("pinFadeAwayDuration", r.pinFadeAwayDuration, json::Check::NonNegative);
  f("pinToggleDuration", r.pinToggleDuration, json::Check::NonNegative);
  f("pinSpringInDuration", r.pinSpringInDuration, json::Check::NonNegative);
  f("pinSpringOutDuration", r.pinSpringOutDuration, json::Check::NonNegative);
  f("teleportingPinFadeDuration", r.teleportingPinFadeDuration, json::Check::NonNegative);
  f("portalMoveInDuration", r.portalMoveInDuration, json::Check::NonNegative);
  f("portalMoveOutDuration", r.portalMoveOutDuration, json::Check::NonNegative);
  f("pinBlockedAnimationDuration", r.pinBlockedAnimationDuration, json::Check::NonNegative);
  // The one entry in this record without a range check: it is a distance, not a time, so a
  // negative value is accepted.
  f("pinBlockedAnimationOffset", r.pinBlockedAnimationOffset);
  f("winContinueButtonDelay", r.winContinueButtonDelay, json::Check::NonNegative);
  f("winDelay", r.winDelay, json::Check::NonNegative);
  f("loseDelay", r.loseDelay, json::Check::NonNegative);
  f("pinsGlowDelay", r.pinsGlowDelay, json::Check::NonNegative);
  f("pinsGlowFadeDuration", r.pinsGlowFadeDuration, json::Check::NonNegative);
  f("tutorialDelay", r.tutorialDelay, json::Check::NonNegative);
}

// Within the range of main levels, a mini-game level every levelInterval levels; a range with interval 0
// places none and is passed over, as one that ends before it starts.
struct MiniGameLevelRangeConfig {
  // Start and stop are each checked only for being non-negative, not against each other. A range
  // such as 50 to 20 therefore loads and has to be passed over by whoever walks the ranges.
  int coreGameLevelStart = 0;
  int coreGameLevelStop = 0;
  // The default of 1 means every level in the range. Code that steps or divides by this value must
  // rule out 0 first, or it would never advance or would divide by zero.
  int levelInterval = 1;
};

TILVANE_JSON_RECORD(MiniGameLevelRangeConfig) {
  f("coreGameLevelStart", r.coreGameLevelStart, json::Check::NonNegative);
  f("coreGameLevelStop", r.coreGameLevelStop, json::Check::NonNegative);
  // NonNegative and not Positive, because 0 is a meaningful setting that switches the range off.
  f("levelInterval", r.levelInterval, json::Check::NonNegative);
}

struct MiniGameLevelConfig {
  std::string levelPrefab;
  std::vector<ShopItem> rewards;
};

TILVANE_JSON_RECORD(MiniGameLevelConfig) {
  f("levelPrefab", r.levelPrefab);
  f("rewards", r.rewards);
}

struct MiniGameConfigByCohort : CohortEntity {
  std::vector<ShopItem> defaultRewards;
  std::vector<MiniGameLevelRangeConfig> ranges;
  std::vector<MiniGameLevelConfig> levels;
};

TILVANE_JSON_RECORD(MiniGameConfigByCohort) {
  // Visits the fields inherited from CohortEntity, which the lines below do not name. Without this
  // call they would be left out of the record.
  VisitCohortEntity(f, r);
  f("defaultRewards", r.defaultRewards);
  f("ranges", r.ranges);
  f("levels", r.levels);
}

struct MiniGameConfig {
  MiniGameLayoutConfig layout;
  MiniGameTimingConfig timing;
  // One row per cohort setting; which players a row applies to is described by its CohortEntity
  // part.
  std::vector<MiniGameConfigByCohort> configs;
};

TILVANE_JSON_RECORD(MiniGameConfig) {
  f("layout", r.layout);
  f("timing", r.timing);
  f("configs", r.configs);
}

}  // namespace tilvane::app
