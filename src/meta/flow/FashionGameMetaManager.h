// The fashion game's part on the map: its button, the album's fashion card and the idle map's automatic
// action all come here. The first time (event active, its activation scenario not yet shown) a tap plays
// the scenario task (`fashionInitialScenarioTaskNumber` in the Scenario context); when it ends the scenario
// counts as shown and the fashion activation popup is queued. Every later tap enters the fashion game.
// Bound in the map scene; main thread only.
#pragma once
#include "app/services/IGameStateManager.h"
#include "meta/map/tasklist/RedesignTab.h"
#include "platform/di/Interfaces.h"

namespace tilvane::app {
struct FashionGameConfig;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::live_events {
class FashionGameManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::meta {

class PopupManager;
class TaskManager;

class FashionGameMetaManager : public IFashionCardActions {
 public:
  using Interfaces = di::Interfaces<IFashionCardActions>;

  virtual ~FashionGameMetaManager() = default;
  void Inject(di::Injector& in);

  // The event is active, the scenario was never shown and is not playing now.
  virtual bool ShouldPlayActivationScenario();
  // Plays the scenario; a number that names no task counts as played, so the game still opens.
  virtual void StartActivationScenario();
  void OnFashionButtonClicked() override;

 private:
  void FinishActivationScenario();

  app::IGameStateManager* _gameStateManager = nullptr;
  live_events::FashionGameManager* _fashionGameManager = nullptr;
  storage::PlayerPrefsManager* _prefs = nullptr;
  const app::FashionGameConfig* _config = nullptr;
  TaskManager* _taskManager = nullptr;
  PopupManager* _popupManager = nullptr;
  bool _playing = false;
};

}  // namespace tilvane::meta
