// The level scene's warnings of running live events before and after a level.
#pragma once
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct WarningConfig {
  float warningShowDuration = 2.5f;  // seconds each warning stays
  float delayBetweenWarnings = 0.3f;
  int maxWarningsAtOnce = 3;  // more are shown as one combined warning
};

TILVANE_JSON_RECORD(WarningConfig) {
  f("warningShowDuration", r.warningShowDuration, json::Check::NonNegative);
  f("delayBetweenWarnings", r.delayBetweenWarnings, json::Check::NonNegative);
  f("maxWarningsAtOnce", r.maxWarningsAtOnce, json::Check::Positive);
}

}  // namespace tilvane::app
