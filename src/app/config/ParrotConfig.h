// The parrot event by cohort: the jars of its streak (the pieces each plants and the moves it adds), the level
// it opens after, and how long the parrot's entrance plays before its pieces land.
#pragma once
#include <string>
#include <vector>

#include "app/config/CohortEntity.h"
#include "board/model/data/ExplosionType.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// An explosive the parrot brings to the board.
struct ProgressionEventItem {
  board::ExplosionType explosiveItemType = board::ExplosionType::None;
};

TILVANE_JSON_RECORD(ProgressionEventItem) {
  f("explosiveItemType", r.explosiveItemType);
}

// One jar: its filled picture, the pieces it plants and the extra moves a level starts with from the next jar on.
struct ParrotProgressionEventStep {
  std::string jarJam;
  std::vector<ProgressionEventItem> items;
  int move = 0;
};

TILVANE_JSON_RECORD(ParrotProgressionEventStep) {
  f("jarJam", r.jarJam);
  f("items", r.items);
  f("move", r.move, json::Check::NonNegative);
}

struct ParrotCohort : CohortEntity {
  std::string skinName;
  std::vector<ParrotProgressionEventStep> steps;
  // On for this cohort without a schedule or a timer.
  bool isPermanentlyActive = false;
};

TILVANE_JSON_RECORD(ParrotCohort) {
  VisitCohortEntity(f, r);
  f("skinName", r.skinName);
  f("steps", r.steps);
  f("isPermanentlyActive", r.isPermanentlyActive);
}

struct ParrotConfig {
  // The event opens only above this level.
  int unlockLevelNumber = 0;
  // Seconds from the start of the entrance animation to the planting of the step's pieces.
  float itemGenerationDelay = 1.5f;
  std::vector<ParrotCohort> cohorts;

  // A row for the default cohort, so that every player has jars.
  template <class Reader>
  friend void CheckRecord(Reader& reader, const ParrotConfig& config) {
    bool hasDefault = false;
    for (const ParrotCohort& row : config.cohorts) hasDefault = hasDefault || row.useInDefaultCohort;
    if (!hasDefault) reader.FailAt("cohorts", "no row is for the default cohort (useInDefaultCohort)");
  }
};

TILVANE_JSON_RECORD(ParrotConfig) {
  f("unlockLevelNumber", r.unlockLevelNumber, json::Check::NonNegative);
  f("itemGenerationDelay", r.itemGenerationDelay, json::Check::NonNegative);
  f("cohorts", r.cohorts);
}

}  // namespace tilvane::app
