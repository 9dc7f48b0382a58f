// What a tap on the reward pass's map button opens, by the event's phase: the opening-level message or the
// activation popup before the event, the activation scenario (once per activation) or the reward pass popup
// while it runs, the popup after it, nothing otherwise. The season pass's meta manager's twin; one per map
// scene; main thread only.
#pragma once
#include "platform/core/Event.h"

namespace tilvane::app {
struct RewardPassConfigs;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::live_events {
class RewardPassManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
class SeasonPassBaseData;
}  // namespace tilvane::storage
namespace tilvane::ui {
class UIMessageManager;
}

namespace tilvane::meta {

class PopupManager;
class TaskManager;

class RewardPassMetaManager {
 public:
  virtual ~RewardPassMetaManager() = default;
  void Inject(di::Injector& in);

  // The map button's tap.
  void CheckAndOpenProperPopup();
  // The event is active (asking may activate it) and its activation scenario has not played yet.
  virtual bool ShouldShowActivationScenario();
  // Plays the activation scenario (task context Scenario); once played, it counts as shown and the
  // activation popup is queued.
  virtual void StartActivationScenario();
  // Queues the reward pass popup and raises PopupShown.
  void OpenPopup();

  core::Event<> PopupShown;

 private:
  const app::RewardPassConfigs* _rewardPassConfigs = nullptr;
  TaskManager* _metaTaskManager = nullptr;
  PopupManager* _popupManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  live_events::RewardPassManager* _rewardPassManager = nullptr;
  ui::UIMessageManager* _uiMessageManager = nullptr;
  storage::SeasonPassBaseData* _data = nullptr;
};

}  // namespace tilvane::meta
