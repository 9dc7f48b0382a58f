// The dynamic-difficulty tuning bound with the build; a copy read from the server replaces it.
#pragma once
#include "app/config/ItemGenerationConfig.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct DifficultyAdjustmentConfigs {
  ItemGenerationConfig itemGenerationConfig;
};

TILVANE_JSON_RECORD(DifficultyAdjustmentConfigs) {
  f("itemGenerationConfig", r.itemGenerationConfig);
}

}  // namespace tilvane::app
