// The context a level is played in. Each playable context has its own win and lose handling.
#pragma once
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

enum class CoreLevelContext { None = 0, Main = 1, CatEvent = 2, NL = 3, HelpTeamMate = 4, MedalRace = 5 };

}  // namespace tilvane::app

TILVANE_JSON_ENUM_RANGE(tilvane::app::CoreLevelContext, 0, 5)
