/*
 * Starts both maps with the three pre-level power-ups switched off, and counts a power-up as
 * active when either map holds true for it.
 */
#include "app/services/PreLevelData.h"

namespace tilvane::app {

PreLevelData::PreLevelData() {
  for (const auto type : {app::PowerUpType::BombBlaster, app::PowerUpType::Rainbow,
                          app::PowerUpType::DoubleRocket}) {
    IsPowerUpSelected[type] = false;
    HasInfinitePowerUp[type] = false;
  }
}

// Uses find because operator[] inserts missing keys and so cannot be called on a const map; a type
// missing from a map counts as false there.
bool PreLevelData::IsPowerUpActive(app::PowerUpType type) const {
  const auto selected = IsPowerUpSelected.find(type);
  const auto infinite = HasInfinitePowerUp.find(type);
  return (selected != IsPowerUpSelected.end() && selected->second) ||
         (infinite != HasInfinitePowerUp.end() && infinite->second);
}

bool PreLevelData::IsAnyPowerUpActive() const {
  return IsPowerUpActive(app::PowerUpType::Rainbow) || IsPowerUpActive(app::PowerUpType::BombBlaster) ||
         IsPowerUpActive(app::PowerUpType::DoubleRocket);
}

}  // namespace tilvane::app
