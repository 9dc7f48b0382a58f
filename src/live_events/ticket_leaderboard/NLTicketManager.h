// The NL event's tickets: one is spent on a lost NL level, they recharge one by one, a cooldown each, up to
// `maxNLTicket`. Below the maximum the recharge keeps its schedule through spending (the charge time moves
// on by whole cooldowns, also for the time the game was closed); at the maximum the timer is idle and the
// first ticket spent starts a cooldown from that moment. A saved count outside 0..max is clamped at start.
//
// Application-wide, initialised once and ticked every frame; an idle tick (at the maximum) does no work.
// Main thread only.
#pragma once
#include <chrono>

#include "platform/di/Lifecycle.h"
#include "platform/rx/ReactiveProperty.h"

namespace tilvane::app {
struct NLConfigs;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class NLData;
class PlayerPrefsManager;
}  // namespace tilvane::storage

namespace tilvane::live_events {

class NLTicketManager : public di::IInitializable, public di::ITickable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Tick() override;

  int GetNumberOfCurrentTickets() const;
  // Adds `amount` (negative to spend), clamped to 0..maxNLTicket. `sendEvent` has no effect.
  void ChangeNumberOfNLTickets(int amount, bool sendEvent = true);
  // A lost NL level: at the maximum the recharge starts now, then one ticket goes.
  void ConsumeNLTicket(bool isInBackground);
  // Adds the tickets due since the charge time and moves it on by the cooldowns they took.
  void CheckBackgroundCharge();
  // The time left to the next ticket; recharges when it has run out.
  void HandleChargingNLTicketTimer();
  int MaxTickets() const;

  rx::ReactiveProperty<std::chrono::seconds> ChargeRemainingTime{std::chrono::seconds::zero()};

  // For tests and tools without a container.
  void Set(storage::PlayerPrefsManager* playerPrefsManager, const app::NLConfigs* configs) {
    _playerPrefsManager = playerPrefsManager;
    _configs = configs;
  }

 private:
  storage::NLData* Data() const;

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::NLConfigs* _configs = nullptr;
  std::chrono::seconds _nLTicketCooldownTime{0};
};

}  // namespace tilvane::live_events
