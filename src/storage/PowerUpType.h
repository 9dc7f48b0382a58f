// The three pre-level power-ups.
#pragma once

namespace tilvane::storage {

enum class PowerUpType { BombBlaster = 0, Rainbow = 1, DoubleRocket = 2, None = 3 };

}  // namespace tilvane::storage
