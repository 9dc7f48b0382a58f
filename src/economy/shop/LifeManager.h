// The player's lives as the game shows and spends them: the saved count capped at the maximum, whether an
// infinite life runs, and the two countdowns the map's life bar shows (to the next life, and of the infinite
// life left). A component of the application's object: it follows the clock every frame, so the observables
// change at most once a second (their spans are whole seconds).
#pragma once
#include <chrono>

#include "platform/engine/Component.h"
#include "platform/rx/ReactiveProperty.h"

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

class LifeManager : public engine::Component {
 public:
  // The maximum when no design configuration is bound (tools and narrow tests).
  static constexpr int MaxLives = 5;

  ~LifeManager() override;
  void Inject(di::Injector& in);

  // The saved count, cut down to the maximum when above it.
  virtual int GetCurrentLives() const;
  // DesignConfigs.MaxLife. The passes' raised limits join when the passes raise it.
  virtual int GetMaximumLife() const;
  // Takes one saved life unless an infinite life runs. The refill clock and the sink report arrive with the
  // lives' refill.
  void ConsumeLife(bool isInBackground);
  // True while an infinite life runs.
  rx::ReactiveProperty<bool> HasInfiniteLife{false};
  // Until the next life charges: zero with full lives or while an infinite life runs.
  rx::ReactiveProperty<std::chrono::seconds> ChargeRemainingTime{std::chrono::seconds(0)};
  // Of the infinite life left; zero when none runs.
  rx::ReactiveProperty<std::chrono::seconds> InfiniteLifeRemainingTime{std::chrono::seconds(0)};

  void Update() override;

 private:
  void RefreshInfiniteLife();
  void RefreshTimes();

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  app::DesignConfigs* _designConfigs = nullptr;
};

}  // namespace tilvane::economy
