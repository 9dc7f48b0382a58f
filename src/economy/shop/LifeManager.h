// The player's lives as the game shows and spends them: the saved count capped at the maximum, and whether
// an infinite life runs. A component of the application's object: it follows the infinite period's end
// every frame.
#pragma once
#include "platform/engine/Component.h"
#include "platform/rx/ReactiveProperty.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::economy {

class LifeManager : public engine::Component {
 public:
  static constexpr int MaxLives = 5;

  ~LifeManager() override;
  void Inject(di::Injector& in);

  int GetCurrentLives() const;
  // Takes one saved life unless an infinite life runs. The refill clock and the sink report arrive with the
  // lives' refill.
  void ConsumeLife(bool isInBackground);
  // True while an infinite life runs.
  rx::ReactiveProperty<bool> HasInfiniteLife{false};

  void Update() override;

 private:
  void RefreshInfiniteLife();

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
};

}  // namespace tilvane::economy
