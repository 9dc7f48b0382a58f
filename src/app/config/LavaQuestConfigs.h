// The lava quest: the player and a few simulated opponents over a chain of platforms.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "app/config/CohortEntity.h"
#include "app/config/CoreLevelContext.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// A level range's match: both bounds inclusive.
struct LavaQuestSegment {
  int minLevel = 0;
  int maxLevel = 0;
  int rewardCount = 0;  // the coin pool the survivors share
  // In minutes, whereas matchMakeDelay and jumpDelay in the outer config are fractional numbers
  // with no unit in their names.
  int coolDownTimeInMinute = 0;
  // Entry i: the chance (0 to 1) that a standing opponent falls on reaching platform i + 1.
  std::vector<float> botLoseProbabilityPerStep;
};

TILVANE_JSON_RECORD(LavaQuestSegment) {
  f("minLevel", r.minLevel);
  f("maxLevel", r.maxLevel);
  f("rewardCount", r.rewardCount, json::Check::NonNegative);
  f("coolDownTimeInMinute", r.coolDownTimeInMinute, json::Check::NonNegative);
  f("botLoseProbabilityPerStep", r.botLoseProbabilityPerStep);
}

// The unlock level belongs to the cohort, while the level range belongs to each segment, so one
// cohort can vary its pool and fall chances by level.
struct LavaQuestCohort : CohortEntity {
  int unlockLevel = 0;
  std::vector<LavaQuestSegment> segments;
};

TILVANE_JSON_RECORD(LavaQuestCohort) {
  VisitCohortEntity(f, r);
  f("unlockLevel", r.unlockLevel, json::Check::NonNegative);
  f("segments", r.segments);
}

struct LavaQuestConfigs {
  std::vector<CoreLevelContext> activeContexts;
  int botsCount = 0;
  // Shared by all cohorts, and it sets the minimum length of every segment's
  // botLoseProbabilityPerStep; raising it means extending all those lists.
  int levelsCount = 0;
  float visualizaMinCount = 0.0f;
  float avatarInMatchScale = 1.0f;
  float avatarFirstPlatformXThreshold = 0.0f;
  float avatarInMatchPositionXThreshold = 0.0f;
  float avatarInMatchPositionYThreshold = 0.0f;
  float matchMakeDelay = 0.0f;
  int defaultAvatarChance = 0;  // 0 to 100
  int goldFrameChance = 0;      // 0 to 100
  float jumpDelay = 0.0f;
  // Neither priority has a Check and their order is not compared, so negative values load and the
  // names alone do not guarantee which is greater.
  int higherPriority = 0;
  int lowerPriority = 0;
  std::vector<LavaQuestCohort> cohorts;
};

TILVANE_JSON_RECORD(LavaQuestConfigs) {
  f("activeContexts", r.activeContexts);
  f("botsCount", r.botsCount, json::Check::NonNegative);
  f("levelsCount", r.levelsCount, json::Check::NonNegative);
  f("visualizaMinCount", r.visualizaMinCount, json::Check::NonNegative);
  f("avatarInMatchScale", r.avatarInMatchScale, json::Check::NonNegative);
  f("avatarFirstPlatformXThreshold", r.avatarFirstPlatformXThreshold);
  f("avatarInMatchPositionXThreshold", r.avatarInMatchPositionXThreshold);
  f("avatarInMatchPositionYThreshold", r.avatarInMatchPositionYThreshold);
  f("matchMakeDelay", r.matchMakeDelay, json::Check::NonNegative);
  // The visitor sets just the lower bound of this chance and the next; the upper bound of 100 is
  // tested in CheckRecord.
  f("defaultAvatarChance", r.defaultAvatarChance, json::Check::NonNegative);
  f("goldFrameChance", r.goldFrameChance, json::Check::NonNegative);
  f("jumpDelay", r.jumpDelay, json::Check::NonNegative);
  f("higherPriority", r.higherPriority);
  f("lowerPriority", r.lowerPriority);
  f("cohorts", r.cohorts);
}

// Every cohort has segments, every segment a fall chance (0 to 1) for each of the levels; the two chances
// are percentages.
template <class Reader>
void CheckRecord(Reader& reader, const LavaQuestConfigs& configs) {
  // Exactly 100 is allowed. These two are whole percentages, while the fall chances below are
  // fractions, so 50 here corresponds to 0.5 there.
  if (configs.defaultAvatarChance > 100) reader.FailAt("defaultAvatarChance", "is above 100");
  if (configs.goldFrameChance > 100) reader.FailAt("goldFrameChance", "is above 100");
  // At least one cohort is required, since each of the following tests runs per cohort and would
  // report nothing for an empty list.
  if (configs.cohorts.empty()) reader.FailAt("cohorts", "the list is empty");
  for (std::size_t c = 0; c < configs.cohorts.size(); ++c) {
    const std::string cohort = "cohorts[" + std::to_string(c) + "].segments";
    const auto& segments = configs.cohorts[c].segments;
    if (segments.empty()) reader.FailAt(cohort, "No segments available for the cohort.");
    for (std::size_t s = 0; s < segments.size(); ++s) {
      // Names the exact list in the message, such as
      // cohorts[0].segments[2].botLoseProbabilityPerStep; the loop over the chances appends the
      // index of the bad entry.
      const std::string field = cohort + "[" + std::to_string(s) + "].botLoseProbabilityPerStep";
      const auto& chances = segments[s].botLoseProbabilityPerStep;
      // With levelsCount 7, a list of 6 is reported, while 7 or 8 entries pass. An empty list
      // passes only when levelsCount is 0.
      if (static_cast<int>(chances.size()) < configs.levelsCount) reader.FailAt(field, "has fewer entries than levelsCount");
      // Runs over the whole list, so surplus entries beyond levelsCount must be valid too. The
      // range test is written as a negated "inside" test because NaN fails every comparison: it is
      // reported this way, but would slip through a test for below 0 or above 1.
      for (std::size_t i = 0; i < chances.size(); ++i)
        if (!(chances[i] >= 0.0f && chances[i] <= 1.0f))
          reader.FailAt(field + "[" + std::to_string(i) + "]", "is not a chance from 0 to 1");
    }
  }
}

}  // namespace tilvane::app
