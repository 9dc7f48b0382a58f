// Refills the cat event's flowers: while the event runs and fewer than the full set
// (ProgressionEventsConfig.catEventFlowersCount) are left, one flower comes back every `flowersChargeTime`
// counted from the refill clock's start (CatEventFlowersChargeStartTime), several at once after a long
// absence; a full set stops the clock. RemainingTime is the wait for the next flower (zero when full).
// Application-wide; main thread; a frame without a refill allocates nothing.
#pragma once
#include <chrono>

#include "platform/di/Lifecycle.h"
#include "platform/rx/ReactiveProperty.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::app {
struct ProgressionEventsConfig;
}

namespace tilvane::live_events {

class CatEventFlowersTimerManager : public di::IInitializable, public di::ITickable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override { Tick(); }
  void Tick() override;

  rx::ReactiveProperty<std::chrono::seconds> RemainingTime{std::chrono::seconds::zero()};

  void Set(storage::PlayerPrefsManager* prefs, const app::ProgressionEventsConfig* config) {
    _playerPrefsManager = prefs;
    _config = config;
  }

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::ProgressionEventsConfig* _config = nullptr;
};

}  // namespace tilvane::live_events
