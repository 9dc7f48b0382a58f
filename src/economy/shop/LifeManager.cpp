#include "economy/shop/LifeManager.h"

#include <algorithm>

#include "app/config/DesignConfigs.h"
#include "app/config/ResourceType.h"
#include "app/config/TimeStruct.h"
#include "app/services/DateTime.h"
#include "platform/di/Injector.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"

namespace tilvane::economy {
namespace {

// Whole seconds from `now` to the saved binary date `end`; zero once it has passed.
std::chrono::seconds SecondsUntil(std::int64_t end, const app::DateTime& now) {
  if (end == 0) return std::chrono::seconds(0);
  const std::int64_t ticks = app::DateTime::FromBinary(end).ToUniversalTime().Ticks - now.Ticks;
  if (ticks <= 0) return std::chrono::seconds(0);
  // Rounded up: "00:01" shows until the last second has gone.
  return std::chrono::seconds((ticks + app::DateTime::TicksPerSecond - 1) / app::DateTime::TicksPerSecond);
}

}  // namespace

LifeManager::~LifeManager() = default;

void LifeManager::Inject(di::Injector& in) {
  in(_playerPrefsManager).Optional(_designConfigs);
  RefreshInfiniteLife();
  RefreshTimes();
}

int LifeManager::GetCurrentLives() const {
  return std::min(_playerPrefsManager->ResourcesData->Lives(), GetMaximumLife());
}

int LifeManager::GetMaximumLife() const { return _designConfigs != nullptr ? _designConfigs->MaxLife : MaxLives; }

void LifeManager::ConsumeLife(bool isInBackground) {
  (void)isInBackground;
  RefreshInfiniteLife();
  if (HasInfiniteLife.Value()) return;
  auto& resources = *_playerPrefsManager->ResourcesData;
  if (resources.Lives() > 0) resources.SetLives(resources.Lives() - 1);
}

void LifeManager::Update() {
  RefreshInfiniteLife();
  RefreshTimes();
}

void LifeManager::RefreshInfiniteLife() {
  if (_playerPrefsManager == nullptr) return;
  const bool running = _playerPrefsManager->ResourcesData->GetResourceAmount(app::ResourceType::InfiniteLife) > 0;
  if (running != HasInfiniteLife.Value()) HasInfiniteLife.SetValue(running);
}

void LifeManager::RefreshTimes() {
  if (_playerPrefsManager == nullptr || _playerPrefsManager->ResourcesData == nullptr) return;
  const storage::ResourcesData& resources = *_playerPrefsManager->ResourcesData;
  const app::DateTime now = app::DateTime::UtcNow();
  InfiniteLifeRemainingTime.SetValue(SecondsUntil(resources.InfiniteLifeEndTime(), now));
  std::chrono::seconds charge(0);
  if (!HasInfiniteLife.Value() && resources.Lives() < GetMaximumLife() && resources.LivesLastChargeTime() != 0) {
    const std::chrono::seconds cooldown =
        _designConfigs != nullptr ? app::TimeStruct::GetTimeSpan(_designConfigs->LifeChargeCooldownTime) : std::chrono::seconds(0);
    const app::DateTime last = app::DateTime::FromBinary(resources.LivesLastChargeTime()).ToUniversalTime();
    const std::int64_t next = last.Ticks + cooldown.count() * app::DateTime::TicksPerSecond;
    charge = SecondsUntil(app::DateTime{next, app::DateTimeKind::Utc}.ToBinary(), now);
  }
  ChargeRemainingTime.SetValue(charge);
}

}  // namespace tilvane::economy
