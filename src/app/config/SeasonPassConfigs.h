// The season pass.
#pragma once
#include "app/config/SeasonPassBaseConfigs.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Adds no fields of its own; its JSON visitor hands the record whole to the base's visitor.
struct SeasonPassConfigs : SeasonPassBaseConfigs {};

TILVANE_JSON_RECORD(SeasonPassConfigs) { VisitSeasonPassBaseConfigs(f, r); }

}  // namespace tilvane::app
