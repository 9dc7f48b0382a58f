/*
 * Reads the stock and the remaining infinite time of each pre-level power-up from the stored
 * resources, changing nothing. Both methods choose the stored value by type and throw for a type
 * without one, so a new power-up needs a case in each switch.
 */
#include "economy/shop/PowerUpsManager.h"

#include <algorithm>
#include <stdexcept>

#include "app/services/DateTime.h"
#include "platform/di/Injector.h"
#include "storage/BinaryDate.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"

namespace tilvane::economy {

PowerUpsManager::~PowerUpsManager() = default;

void PowerUpsManager::Inject(di::Injector& in) { in(_playerPrefsManager); }

int PowerUpsManager::GetNumberOfPowerUp(app::PowerUpType powerUpType) const {
  const storage::ResourcesData& r = *_playerPrefsManager->ResourcesData;
  switch (powerUpType) {
    case app::PowerUpType::BombBlaster: return r.BombBlasterPowerUpCount();
    case app::PowerUpType::Rainbow: return r.RainbowPowerUpCount();
    case app::PowerUpType::DoubleRocket: return r.DoubleRocketPowerUpCount();
    default: throw std::out_of_range("powerUpType");
  }
}

std::chrono::seconds PowerUpsManager::GetRemainingTime(app::PowerUpType type) const {
  const storage::ResourcesData& r = *_playerPrefsManager->ResourcesData;
  std::int64_t end = 0;
  switch (type) {
    case app::PowerUpType::BombBlaster: end = r.InfiniteBombBlasterEndTime(); break;
    case app::PowerUpType::Rainbow: end = r.InfiniteRainbowEndTime(); break;
    case app::PowerUpType::DoubleRocket: end = r.InfiniteDoubleRocketEndTime(); break;
    default: throw std::out_of_range("type");
  }
  // Both times are brought to universal time before the subtraction, so the local time zone's
  // offset does not enter the difference.
  const std::int64_t left = storage::BinaryDate::ToDateTime(end).ToUniversalTime().Ticks -
                            app::DateTime::Now().ToUniversalTime().Ticks;
  // Whole seconds only: 1.9 seconds left gives 1, and a period that has already ended gives a
  // negative difference, raised to 0.
  return std::chrono::seconds(std::max<std::int64_t>(0, left / app::DateTime::TicksPerSecond));
}

}  // namespace tilvane::economy
