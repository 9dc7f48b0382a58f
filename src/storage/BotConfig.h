// How one simulated rival plays: what it gains per score the player gains and per minute, and how likely
// it is to drop out on each gain.
#pragma once

namespace tilvane::live_events {

struct BotConfig {
  int id = 0;
  float userScoreCoefficient = 0;
  float scorePerMinute = 0;
  float resetChance = 0;  // 0 to 1

  bool operator==(const BotConfig&) const = default;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("id", self.id);
    field("userScoreCoefficient", self.userScoreCoefficient);
    field("scorePerMinute", self.scorePerMinute);
    field("resetChance", self.resetChance);
  }
};

}  // namespace tilvane::live_events
