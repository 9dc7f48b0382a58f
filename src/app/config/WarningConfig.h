// The level scene's warnings of running live events before and after a level, and the texts of the combined
// warning card: each event's line text by event kind, and the description's wordings ({0}: the progression
// lines' texts, {1}: the position lines' texts).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct LiveEventWarning {
  std::int32_t eventType = 0;  // the live event's kind, by its stored value
  std::string warningText;
};

struct WarningConfig {
  float warningShowDuration = 2.5f;  // seconds each warning stays
  float delayBetweenWarnings = 0.3f;
  int maxWarningsAtOnce = 3;  // more are shown as one combined warning
  std::vector<LiveEventWarning> warningTexts;
  std::string progressionOnlyText;
  std::string positionOnlyText;
  std::string positionAndProgressText;
  std::string connectorText;

  // The text of the first entry of that kind; empty when there is none.
  const std::string& WarningTextOf(std::int32_t eventType) const {
    static const std::string none;
    for (const LiveEventWarning& entry : warningTexts) {
      if (entry.eventType == eventType) return entry.warningText;
    }
    return none;
  }
};

TILVANE_JSON_RECORD(LiveEventWarning) {
  f("eventType", r.eventType);
  f("warningText", r.warningText);
}

TILVANE_JSON_RECORD(WarningConfig) {
  f("warningShowDuration", r.warningShowDuration, json::Check::NonNegative);
  f("delayBetweenWarnings", r.delayBetweenWarnings, json::Check::NonNegative);
  f("maxWarningsAtOnce", r.maxWarningsAtOnce, json::Check::Positive);
  f("warningTexts", r.warningTexts);
  f("progressionOnlyText", r.progressionOnlyText);
  f("positionOnlyText", r.positionOnlyText);
  f("positionAndProgressText", r.positionAndProgressText);
  f("connectorText", r.connectorText);
}

}  // namespace tilvane::app
