// The per-cohort limit on repeated generated pieces.
#pragma once
#include <vector>

#include "app/config/CohortEntity.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// The most consecutive pieces of one kind that one generating slot may produce (values below 1 count as 1).
struct ItemGeneratorConfig : CohortEntity {
  int maxNumberOfRepeatingItems = 1;
};

TILVANE_JSON_RECORD(ItemGeneratorConfig) {
  VisitCohortEntity(f, r);
  f("maxNumberOfRepeatingItems", r.maxNumberOfRepeatingItems);
}

struct ItemGenerationConfig {
  std::vector<ItemGeneratorConfig> generatorConfigs;
};

TILVANE_JSON_RECORD(ItemGenerationConfig) {
  f("generatorConfigs", r.generatorConfigs);
}

}  // namespace tilvane::app
