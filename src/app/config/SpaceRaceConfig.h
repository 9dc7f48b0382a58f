// The space race: the knight race's set of designer values under its own file, bound next to it.
#pragma once
#include "app/config/KnightRaceConfig.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct SpaceRaceConfig : KnightRaceConfig {};

TILVANE_JSON_RECORD(SpaceRaceConfig) { VisitKnightRaceConfig(f, r); }

}  // namespace tilvane::app
