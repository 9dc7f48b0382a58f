// The resource kinds of the in-level boosters and the pre-level power-ups.
#pragma once
#include <cstdint>

#include "app/config/ResourceType.h"
#include "app/config/PowerUpType.h"

namespace tilvane::economy {

class ResourceHelper {
 public:
  // booster: a board Booster value (Glove 0, Sledgehammer 1, Hammer 2); any other throws std::out_of_range.
  static app::ResourceType GetBoosterResourceType(std::int32_t booster);
  // BombBlaster, Rainbow and DoubleRocket; any other throws std::out_of_range.
  static app::ResourceType GetPowerUpResourceType(app::PowerUpType type);
};

}  // namespace tilvane::economy
