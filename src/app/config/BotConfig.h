// Simulated rivals of the races and the instant showdown.
#pragma once
#include <vector>

#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct BotConfig {
  int id = 0;
  float userScoreCoefficient = 0.0f;  // a rival gains this times each score the player gains
  float scorePerMinute = 0.0f;
  float resetChance = 0.0f;  // checked on each gain: the rival drops out with its score reset
};

TILVANE_JSON_RECORD(BotConfig) {
  f("id", r.id);
  f("userScoreCoefficient", r.userScoreCoefficient);
  f("scorePerMinute", r.scorePerMinute, json::Check::NonNegative);
  f("resetChance", r.resetChance, json::Check::Fraction);
}

// Rival ids for a range of levels: the first segment with minLevel below the level and maxLevel at or above it,
// else the first.
struct LiveOpsBotSegment {
  int minLevel = 0;
  int maxLevel = 0;
  std::vector<int> botIds;

  static const LiveOpsBotSegment* Find(const std::vector<LiveOpsBotSegment>& segments, int level) {
    for (const LiveOpsBotSegment& s : segments)
      if (s.minLevel < level && s.maxLevel >= level) return &s;
    return segments.empty() ? nullptr : &segments.front();
  }
};

TILVANE_JSON_RECORD(LiveOpsBotSegment) {
  f("minLevel", r.minLevel);
  f("maxLevel", r.maxLevel);
  f("botIds", r.botIds);
}

}  // namespace tilvane::app
