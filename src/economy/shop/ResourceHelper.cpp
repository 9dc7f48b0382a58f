/*
 * Maps a board's booster number or a pre-level power-up to the resource kind that stocks it,
 * refusing values without one.
 */
#include "economy/shop/ResourceHelper.h"

#include <stdexcept>

namespace tilvane::economy {

app::ResourceType ResourceHelper::GetBoosterResourceType(std::int32_t booster) {
  switch (booster) {
    case 0: return app::ResourceType::HandBooster;       // Glove
    case 1: return app::ResourceType::LineBlastBooster;  // Sledgehammer
    case 2: return app::ResourceType::HammerBooster;     // Hammer
    default: throw std::out_of_range("booster");
  }
}

app::ResourceType ResourceHelper::GetPowerUpResourceType(app::PowerUpType type) {
  switch (type) {
    case app::PowerUpType::BombBlaster:
    case app::PowerUpType::Rainbow:
    case app::PowerUpType::DoubleRocket:
      // The resource kinds follow the power-ups' order two values higher, so renumbering either
      // enum breaks this cast.
      return static_cast<app::ResourceType>(static_cast<int>(type) + 2);
    default: throw std::out_of_range("type");
  }
}

}  // namespace tilvane::economy
