// The super ball event: the level contexts it plays in and, by cohort, the level it opens at and the wins
// that earn the ball.
#pragma once
#include <vector>

#include "app/config/CohortEntity.h"
#include "app/config/CoreLevelContext.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct SuperBallCohort : CohortEntity {
  int unlockLevel = 0;
  int winCountToActivate = 1;
};

TILVANE_JSON_RECORD(SuperBallCohort) {
  VisitCohortEntity(f, r);
  f("unlockLevel", r.unlockLevel, json::Check::NonNegative);
  f("winCountToActivate", r.winCountToActivate, json::Check::Positive);
}

struct SuperBallConfigs {
  std::vector<CoreLevelContext> activeContexts;
  std::vector<SuperBallCohort> cohorts;

  template <class Reader>
  friend void CheckRecord(Reader& reader, const SuperBallConfigs& configs) {
    if (configs.cohorts.empty()) reader.FailAt("cohorts", "the list is empty");
  }
};

TILVANE_JSON_RECORD(SuperBallConfigs) {
  f("activeContexts", r.activeContexts);
  f("cohorts", r.cohorts);
}

}  // namespace tilvane::app
