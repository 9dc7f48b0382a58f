// The technical event family of the analytics facade: the application opening. The first start of an
// installation is reported to every service before any service hears of the opening itself; the saved
// flag is set only once every service has taken the first-open event, so a start that fails there tries
// again next time.
#pragma once
#include <vector>

#include "platform/di/Injector.h"

namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::analytics {

class ITechnicalEventEmitter;

class TechnicalEventEmitter {
 public:
  void Inject(di::Injector& in);

  // Raised once per start of the application.
  void AppOpenEvent();

 private:
  std::vector<ITechnicalEventEmitter*> _emitters;
  // Only the app-open event reads the saved data.
  di::Lazy<storage::PlayerPrefsManager> _playerPrefsManager;
};

}  // namespace tilvane::analytics
