// The player's pre-level power-ups: the stock of each and the time left of its infinite period. A component
// of the application's object.
#pragma once
#include <chrono>

#include "platform/engine/Component.h"
#include "app/config/PowerUpType.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::economy {

class PowerUpsManager : public engine::Component {
 public:
  ~PowerUpsManager() override;
  void Inject(di::Injector& in);

  // None (or any other value) throws std::out_of_range naming "powerUpType".
  virtual int GetNumberOfPowerUp(app::PowerUpType powerUpType) const;
  // Zero once the period has ended; None (or any other value) throws std::out_of_range naming "type".
  std::chrono::seconds GetRemainingTime(app::PowerUpType type) const;

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
};

}  // namespace tilvane::economy
