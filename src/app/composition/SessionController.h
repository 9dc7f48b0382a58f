// Keeps the player's session figures: the first-open date (set once per installation), the start times of
// this and the previous session, the number of sessions and the player's age in whole days since the first
// open. While the game runs the screen never dims or sleeps.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::analytics {
class AnalyticsEventEmitter;
}

namespace tilvane::app {

class SessionController : public engine::Component {
 public:
  // The first-open date of an installation that has none yet. Any other value, negative ones too, is a
  // stored local date.
  static constexpr long long NoFirstOpenDate = -1;

  void Inject(di::Injector& in);

 protected:
  // The dates, when the object is made; the counters and the app-open event, before the first frame.
  void Awake() override;
  void Start() override;

 private:
  analytics::AnalyticsEventEmitter* _analyticsEventManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
};

}  // namespace tilvane::app
