// The double-coin event's part on the map: its activation scenario, due once per run while the event is
// active. Starting it plays the scenario task (`doubleCoinInitialScenarioNumber`) and, when it ends, marks
// it shown and opens the event's popup; without a task to play it does both at once. Bound in the map scene.
#pragma once

namespace tilvane::app {
struct ShopLiveopsConfig;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::economy {
class DoubleCoinManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::meta {

class PopupManager;
class TaskManager;

class DoubleCoinMetaManager {
 public:
  virtual ~DoubleCoinMetaManager() = default;
  void Inject(di::Injector& in);

  // The event is active, its scenario not yet shown and not playing now.
  virtual bool ShouldShowActivationScenario();
  virtual void StartActivationScenario();

 private:
  void Finish();

  economy::DoubleCoinManager* _doubleCoinManager = nullptr;
  storage::PlayerPrefsManager* _prefs = nullptr;
  const app::ShopLiveopsConfig* _config = nullptr;
  TaskManager* _taskManager = nullptr;
  PopupManager* _popupManager = nullptr;
  bool _playing = false;
};

}  // namespace tilvane::meta
