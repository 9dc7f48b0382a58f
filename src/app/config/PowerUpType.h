// The pre-level power-ups.
#pragma once
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

enum class PowerUpType { BombBlaster = 0, Rainbow = 1, DoubleRocket = 2, None = 3 };

}  // namespace tilvane::app

TILVANE_JSON_ENUM_RANGE(tilvane::app::PowerUpType, 0, 3)
