#include "economy/shop/LifeManager.h"

#include <algorithm>
#include <optional>

#include "analytics/NotificationManager.h"
#include "analytics/ResourceEventEmitter.h"
#include "app/config/DesignConfigs.h"
#include "app/config/ResourceType.h"
#include "app/config/TimeStruct.h"
#include "app/services/DateTime.h"
#include "economy/shop/AdNetworkManager.h"
#include "economy/shop/IPassLifeLimit.h"
#include "platform/di/Injector.h"
#include "storage/AdZone.h"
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

std::int64_t UtcBinary(std::int64_t utcTicks) { return app::DateTime{utcTicks, app::DateTimeKind::Utc}.ToBinary(); }

}  // namespace

LifeManager::~LifeManager() = default;

void LifeManager::Inject(di::Injector& in) {
  in(_playerPrefsManager)
      .Optional(_designConfigs)
      .Optional(_passLifeLimit)
      .Optional(_adNetworkManager)
      .Optional(_notificationManager)
      .Optional(_resourceEvents);
  // Lives that charged while the game was closed are counted before anything reads them.
  ChargeLives();
  RefreshInfiniteLife();
  RefreshTimes();
}

int LifeManager::GetCurrentLives() const {
  return std::min(_playerPrefsManager->ResourcesData->Lives(), GetMaximumLife());
}

int LifeManager::GetMaximumLife() const {
  if (_passLifeLimit != nullptr) {
    if (const std::optional<int> raised = _passLifeLimit->GetRaisedLifeLimit(); raised && *raised > 0) return *raised;
  }
  return _designConfigs != nullptr ? _designConfigs->MaxLife : MaxLives;
}

std::chrono::seconds LifeManager::GetCooldownTime() const {
  return _designConfigs != nullptr ? app::TimeStruct::GetTimeSpan(_designConfigs->LifeChargeCooldownTime)
                                   : std::chrono::seconds(0);
}

void LifeManager::ConsumeLife(bool isInBackground) {
  (void)isInBackground;
  RefreshInfiniteLife();
  if (HasInfiniteLife.Value()) return;
  if (_playerPrefsManager->ResourcesData->Lives() <= 0) return;
  ChangeLivesCount(-1, false);
  if (_resourceEvents != nullptr) _resourceEvents->SinkHeart(1);
}

void LifeManager::ChangeLivesCount(int amount, bool sendEvent) {
  storage::ResourcesData& resources = *_playerPrefsManager->ResourcesData;
  ChargeLives();
  const int max = GetMaximumLife();
  const int before = resources.Lives();
  // 64-bit, so a huge grant cannot wrap. Lives saved above the maximum (granted as items, or under a pass's
  // limit that has ended) are never taken away by a change: a gain stops at the maximum, a loss takes only
  // its own amount.
  const auto wanted = static_cast<std::int64_t>(before) + amount;
  const int after = static_cast<int>(std::clamp<std::int64_t>(wanted, 0, std::max({max, before, 0})));
  if (after < max && (before >= max || resources.LivesLastChargeTime() == 0))
    resources.SetLivesLastChargeTime(UtcBinary(app::DateTime::UtcNow().Ticks));
  if (after >= max) resources.SetLivesLastChargeTime(0);
  resources.SetLives(after);
  if (sendEvent && after > before && _resourceEvents != nullptr) _resourceEvents->SourceLifeOnCharge(after - before);
  RefreshTimes();
  if (_notificationManager != nullptr) _notificationManager->ScheduleNotificationsNow();
}

bool LifeManager::CanWatchFreeLifeAd() const {
  return _adNetworkManager != nullptr && _adNetworkManager->HasAdCondition(storage::AdZone::FreeLife);
}

void LifeManager::Update() {
  ChargeLives();
  RefreshInfiniteLife();
  RefreshTimes();
}

void LifeManager::ChargeLives() {
  if (_playerPrefsManager == nullptr || _playerPrefsManager->ResourcesData == nullptr) return;
  storage::ResourcesData& resources = *_playerPrefsManager->ResourcesData;
  const int max = GetMaximumLife();
  if (resources.Lives() >= max) {
    if (resources.LivesLastChargeTime() != 0) resources.SetLivesLastChargeTime(0);
    return;
  }
  const std::int64_t now = app::DateTime::UtcNow().Ticks;
  if (resources.LivesLastChargeTime() == 0) {
    // Lives below the maximum without a running clock (an older save, a grant of negative lives): it starts now.
    resources.SetLivesLastChargeTime(UtcBinary(now));
    return;
  }
  const std::int64_t cooldown = GetCooldownTime().count() * app::DateTime::TicksPerSecond;
  // Without a configured cooldown (tools and narrow tests) lives do not charge.
  if (cooldown <= 0) return;
  const std::int64_t last = app::DateTime::FromBinary(resources.LivesLastChargeTime()).ToUniversalTime().Ticks;
  // A clock in the future (the device's time was set back) starts again from now rather than waiting.
  if (last > now) {
    resources.SetLivesLastChargeTime(UtcBinary(now));
    return;
  }
  const std::int64_t charged = (now - last) / cooldown;
  if (charged <= 0) return;
  const auto lives = static_cast<std::int64_t>(resources.Lives()) + charged;
  if (lives >= max) {
    resources.SetLivesLastChargeTime(0);
    resources.SetLives(max);
  } else {
    resources.SetLivesLastChargeTime(UtcBinary(last + charged * cooldown));
    resources.SetLives(static_cast<int>(lives));
  }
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
    const app::DateTime last = app::DateTime::FromBinary(resources.LivesLastChargeTime()).ToUniversalTime();
    const std::int64_t next = last.Ticks + GetCooldownTime().count() * app::DateTime::TicksPerSecond;
    charge = SecondsUntil(UtcBinary(next), now);
  }
  ChargeRemainingTime.SetValue(charge);
}

}  // namespace tilvane::economy
