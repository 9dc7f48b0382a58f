// One simulated rival's saved record, as the races and the instant showdown keep it.
#pragma once
#include <cstdint>
#include <string>
#include <utility>

namespace tilvane::storage {

struct BotData {
  BotData() = default;
  // A new rival has no static rank yet (-1).
  BotData(int botId, float score, int lastSeenScore, bool hasReachedEnd, std::string displayName, std::string avatarUrl,
          std::int64_t lastScoreSubmittedTime, bool hasLost)
      : botId(botId),
        score(score),
        lastSeenScore(lastSeenScore),
        hasReachedEnd(hasReachedEnd),
        displayName(std::move(displayName)),
        avatarUrl(std::move(avatarUrl)),
        lastScoreSubmittedTime(lastScoreSubmittedTime),
        hasLost(hasLost) {}

  int botId = 0;
  float score = 0;        // fractional while it grows with time
  int lastSeenScore = 0;  // last shown to the player
  bool hasReachedEnd = false;
  int staticRank = -1;
  std::string displayName;
  std::string avatarUrl;
  std::int64_t lastScoreSubmittedTime = 0;  // binary date
  bool hasLost = false;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("botId", self.botId);
    field("score", self.score);
    field("lastSeenScore", self.lastSeenScore);
    field("hasReachedEnd", self.hasReachedEnd);
    field("staticRank", self.staticRank);
    field("displayName", self.displayName);
    field("avatarUrl", self.avatarUrl);
    field("lastScoreSubmittedTime", self.lastScoreSubmittedTime);
    field("hasLost", self.hasLost);
  }
};

}  // namespace tilvane::storage
