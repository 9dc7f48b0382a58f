// The instant showdown: a short match against one rival.
#pragma once
#include <vector>

#include "app/config/BotConfig.h"
#include "app/config/CohortEntity.h"
#include "app/config/ShopItem.h"
#include "app/config/CoreLevelContext.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Holds the match settings per cohort and, beside them, the settings shared by all cohorts. Each
// cohort extends CohortEntity, whose fields are visited first, and adds its own chest, times and
// bot segments. The bot list and the default bot sit once in the outer config.
struct InstantShowDownCohort : CohortEntity {
  int unlockLevel = 0;
  std::vector<ShopItem> chestItems;
  int matchTimeInMinutes = 0;
  int resultTimeInSeconds = 0;
  std::vector<LiveOpsBotSegment> segments;
};

TILVANE_JSON_RECORD(InstantShowDownCohort) {
  VisitCohortEntity(f, r);
  f("unlockLevel", r.unlockLevel, json::Check::NonNegative);
  f("chestItems", r.chestItems);
  // In minutes and above 0, so a match has some length; the result time below is in seconds and
  // may be 0. A match of 5 equals 300 in the other unit.
  f("matchTimeInMinutes", r.matchTimeInMinutes, json::Check::Positive);
  f("resultTimeInSeconds", r.resultTimeInSeconds, json::Check::NonNegative);
  f("segments", r.segments);
}

struct InstantShowDownConfig {
  std::vector<InstantShowDownCohort> cohorts;
  std::vector<BotConfig> bots;
  BotConfig defaultBot;
  std::vector<CoreLevelContext> activeContexts;
  float chestItemsScale = 1.0f;
};

TILVANE_JSON_RECORD(InstantShowDownConfig) {
  f("cohorts", r.cohorts);
  f("bots", r.bots);
  f("defaultBot", r.defaultBot);
  f("activeContexts", r.activeContexts);
  f("chestItemsScale", r.chestItemsScale, json::Check::NonNegative);
}

}  // namespace tilvane::app
