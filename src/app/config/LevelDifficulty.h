// The difficulty of a level.
#pragma once
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

enum class LevelDifficulty { Normal = 0, Hard = 1, SuperHard = 2 };

}  // namespace tilvane::app

TILVANE_JSON_ENUM_RANGE(tilvane::app::LevelDifficulty, 0, 2)
