// The knight race against simulated rivals.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "app/config/BotConfig.h"
#include "app/config/CohortEntity.h"
#include "app/config/LocalizedFields.h"
#include "app/config/ShopItem.h"
#include "platform/engine/Math.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Configures a race against bots and checks that the configuration can supply them. Cohorts hold
// segments of bot ids, and GetBot turns an id into its behaviour, with a default for ids that have
// no entry. CheckRecord compares fields that the single-field checks of the visitor cannot relate
// to each other.
struct KnightRaceReward {
  int rank = 0;
  std::vector<ShopItem> rewardItems;
};

TILVANE_JSON_RECORD(KnightRaceReward) {
  f("rank", r.rank, json::Check::Positive);
  f("rewardItems", r.rewardItems);
}

// A race's result.
struct KnightRaceRanks {
  // A result rather than configuration: its ranks carry no Check, and the user's rank is kept
  // apart from the bots' list.
  int userRank = 0;
  std::vector<int> botsRanks;
};

TILVANE_JSON_RECORD(KnightRaceRanks) {
  f("userRank", r.userRank);
  f("botsRanks", r.botsRanks);
}

struct KnightRaceBotCohort : CohortEntity {
  std::vector<LiveOpsBotSegment> segments;
};

TILVANE_JSON_RECORD(KnightRaceBotCohort) {
  VisitCohortEntity(f, r);
  f("segments", r.segments);
}

struct KnightRaceTutorial {
  LocalizationEntry firstStepText;
  LocalizationEntry secondStepText;
  engine::Vector2 firstStepTextPosition;
  engine::Vector2 secondStepTextPosition;
  engine::Vector2 blurOffset;
  engine::Vector2 blurPadding;
  float arrowAngle = 0.0f;
  engine::Vector2 arrowPosition;
  engine::Vector2 arrowAnchorMin;
  engine::Vector2 arrowAnchorMax;
};

TILVANE_JSON_RECORD(KnightRaceTutorial) {
  f("firstStepText", r.firstStepText);
  f("secondStepText", r.secondStepText);
  f("firstStepTextPosition", r.firstStepTextPosition);
  f("secondStepTextPosition", r.secondStepTextPosition);
  f("blurOffset", r.blurOffset);
  f("blurPadding", r.blurPadding);
  f("arrowAngle", r.arrowAngle);
  f("arrowPosition", r.arrowPosition);
  f("arrowAnchorMin", r.arrowAnchorMin);
  f("arrowAnchorMax", r.arrowAnchorMax);
}

struct KnightRaceConfig {
  int unlockLevel = 0;
  // The defaults 1 and 3 span three ranks. The bounds may be equal, which leaves one rank, but
  // CheckRecord reports a last rank below the first.
  int firstRewardRank = 1;
  int lastRewardRank = 3;
  // Every segment of every cohort must list at least this many bot ids, so raising it can make
  // existing segments fail CheckRecord.
  int botsCount = 4;
  std::vector<KnightRaceReward> rewards;
  int levelsCount = 0;  // wins needed; the race starts only when the build has that many levels left
  std::vector<KnightRaceBotCohort> cohorts;
  std::vector<BotConfig> bots;
  BotConfig defaultBot;
  LocalizationEntry guestUserLocalizedString;
  int firstTimeLeadingSeconds = 0;
  KnightRaceTutorial tutorialConfig;

  // The behaviour of a rival by id; the default behaviour when it has no entry.
  const BotConfig& GetBot(int id) const {
    // The first entry with the id wins. The result is a reference into this config, so it must not
    // outlive the config or a change to bots.
    for (const BotConfig& bot : bots)
      if (bot.id == id) return bot;
    // A missing entry is not an error, so a segment may name ids that are absent from bots; all of
    // them then share this behaviour.
    return defaultBot;
  }
};

TILVANE_JSON_RECORD(KnightRaceConfig) {
  f("unlockLevel", r.unlockLevel, json::Check::NonNegative);
  f("firstRewardRank", r.firstRewardRank, json::Check::Positive);
  f("lastRewardRank", r.lastRewardRank, json::Check::Positive);
  f("botsCount", r.botsCount, json::Check::NonNegative);
  f("rewards", r.rewards);
  f("levelsCount", r.levelsCount, json::Check::NonNegative);
  f("cohorts", r.cohorts);
  f("bots", r.bots);
  f("defaultBot", r.defaultBot);
  f("guestUserLocalizedString", r.guestUserLocalizedString);
  f("firstTimeLeadingSeconds", r.firstTimeLeadingSeconds, json::Check::NonNegative);
  f("tutorialConfig", r.tutorialConfig);
}

// A race is served only from a segment with at least `botsCount` ids, and every cohort needs a segment.
template <class Reader>
void CheckRecord(Reader& reader, const KnightRaceConfig& config) {
  // Each rank passes its own Positive check alone, so the order of the pair has to be tested here.
  if (config.lastRewardRank < config.firstRewardRank) reader.FailAt("lastRewardRank", "is below firstRewardRank");
  // An empty cohort list passes, as the loop then has nothing to report.
  for (std::size_t c = 0; c < config.cohorts.size(); ++c) {
    const auto& segments = config.cohorts[c].segments;
    // Builds the path of the faulty field for the message, such as cohorts[1].segments, to which
    // the inner loop adds [0].botIds.
    const std::string cohort = "cohorts[" + std::to_string(c) + "].segments";
    if (segments.empty()) reader.FailAt(cohort, "No segments available for the cohort.");
    // With botsCount 4, a segment of 3 ids is reported and one of 4 or more passes. The size is
    // cast to int so that both sides of the comparison are signed.
    for (std::size_t s = 0; s < segments.size(); ++s)
      if (static_cast<int>(segments[s].botIds.size()) < config.botsCount)
        reader.FailAt(cohort + "[" + std::to_string(s) + "].botIds", "has fewer ids than botsCount");
  }
}

}  // namespace tilvane::app
