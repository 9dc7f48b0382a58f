/*
 * Starts the three pre-level power-ups as neither selected nor infinite, and treats one as active
 * when either map says so.
 */
#include "level_scene/PreLevelData.h"

namespace tilvane::level {

PreLevelData::PreLevelData() {
  for (const auto type : {storage::PowerUpType::BombBlaster, storage::PowerUpType::Rainbow,
                          storage::PowerUpType::DoubleRocket}) {
    IsPowerUpSelected[type] = false;
    HasInfinitePowerUp[type] = false;
  }
}

bool PreLevelData::IsPowerUpActive(storage::PowerUpType type) const {
  // A lookup with find adds no entry, so a type missing from both maps simply counts as inactive.
  const auto selected = IsPowerUpSelected.find(type);
  const auto infinite = HasInfinitePowerUp.find(type);
  return (selected != IsPowerUpSelected.end() && selected->second) ||
         (infinite != HasInfinitePowerUp.end() && infinite->second);
}

}  // namespace tilvane::level
