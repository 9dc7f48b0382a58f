// Brings the parrot event's pieces to the board: counts the step's use, plays the parrot's entrance, and once
// the entrance has had its time hands the pieces of the step the player last passed to the caller.
#pragma once
#include <functional>
#include <vector>

#include "app/services/CoroutineHandler.h"
#include "app/config/ParrotConfig.h"
#include "live_events/parrot/ParrotEventManager.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::live_events {
class ParrotEntranceAnimationFactory;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::board {

class ParrotLiveOpsHandler {
 public:
  using PlantItemsCallback = std::function<void(const std::vector<app::ProgressionEventItem>&)>;

  virtual ~ParrotLiveOpsHandler() = default;
  void Inject(di::Injector& in);

  virtual void HandleLiveOps(PlantItemsCallback planItemsCallback);

 private:
  void PlantPowerUps(PlantItemsCallback planItemsCallback);
  void OnFinish();

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  live_events::ParrotEntranceAnimationFactory* _entranceFactory = nullptr;
  live_events::ParrotEventManager* _parrotEventManager = nullptr;
  const app::ParrotConfig* _parrotConfig = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  app::Coroutine _plantRoutine;
  // Used when no tuning asset is bound.
  app::ParrotConfig _defaultConfig;
};

}  // namespace tilvane::board
