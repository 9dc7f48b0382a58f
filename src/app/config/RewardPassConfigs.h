// The reward pass.
#pragma once
#include "app/config/SeasonPassBaseConfigs.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Adds no fields; being its own type gives it a separate binding in the container.
struct RewardPassConfigs : SeasonPassBaseConfigs {};

TILVANE_JSON_RECORD(RewardPassConfigs) { VisitSeasonPassBaseConfigs(f, r); }

}  // namespace tilvane::app
