// The player's lives as the game shows and spends them: the saved count capped at the maximum, whether an
// infinite life runs, and the two countdowns the map's life bar shows (to the next life, and of the infinite
// life left). A component of the application's object.
//
// Lives charge over real time, one per cooldown (DesignConfigs.LifeChargeCooldownTime), on one clock: the
// clock starts when a life is taken from full lives, each charge moves it on by a cooldown, and it stops once
// the lives are full. The clock is the saved LivesLastChargeTime, so a restart catches up on every life that
// charged while the game was closed. The manager follows the clock every frame; the observables change at
// most once a second (their spans are whole seconds). Main thread only.
#pragma once
#include <chrono>

#include "platform/engine/Component.h"
#include "platform/rx/ReactiveProperty.h"

namespace tilvane::analytics {
class NotificationManager;
class ResourceEventEmitter;
}
namespace tilvane::app {
struct DesignConfigs;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::economy {

class AdNetworkManager;
class IPassLifeLimit;

class LifeManager : public engine::Component {
 public:
  // The maximum when no design configuration is bound (tools and narrow tests).
  static constexpr int MaxLives = 5;

  ~LifeManager() override;
  void Inject(di::Injector& in);

  // The saved count, cut down to the maximum when above it.
  virtual int GetCurrentLives() const;
  // The limit a pass has raised (the reward pass before the season pass), else DesignConfigs.MaxLife.
  virtual int GetMaximumLife() const;
  // One life's charge time; zero without a design configuration.
  std::chrono::seconds GetCooldownTime() const;
  // Takes one saved life unless an infinite life runs; taken from full lives, it starts the charge clock.
  void ConsumeLife(bool isInBackground);
  // Adds `amount` (negative takes), the result held between 0 and the maximum (lives already saved above it
  // stay), and saves; the charge clock
  // starts when the lives fall below the maximum and stops when they reach it. Local notifications are
  // rescheduled.
  void ChangeLivesCount(int amount, bool sendEvent = false);
  // Whether the free-life advert may be offered now (the advert zone FreeLife).
  bool CanWatchFreeLifeAd() const;
  // True while an infinite life runs.
  rx::ReactiveProperty<bool> HasInfiniteLife{false};
  // Until the next life charges: zero with full lives or while an infinite life runs.
  rx::ReactiveProperty<std::chrono::seconds> ChargeRemainingTime{std::chrono::seconds(0)};
  // Of the infinite life left; zero when none runs.
  rx::ReactiveProperty<std::chrono::seconds> InfiniteLifeRemainingTime{std::chrono::seconds(0)};

  void Update() override;

 private:
  void ChargeLives();
  void RefreshInfiniteLife();
  void RefreshTimes();

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  app::DesignConfigs* _designConfigs = nullptr;
  IPassLifeLimit* _passLifeLimit = nullptr;
  AdNetworkManager* _adNetworkManager = nullptr;
  analytics::NotificationManager* _notificationManager = nullptr;
  analytics::ResourceEventEmitter* _resourceEvents = nullptr;
};

}  // namespace tilvane::economy
