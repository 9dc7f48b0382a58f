// The medal race's button on the map: shown while the race is pre-active, active or post-active, with that
// phase's sub-view; its timer follows the manager's RemainingTime. When the hint may show (CanShowHint) and
// the map has not shown it in this visit, the hint is queued as a consecutive show of the map's heads-up
// display.
//
// A tap: a banned player gets only the banned message. Otherwise the badge hides; pre-active opens the
// pre-activation popup; active or post-active opens the popup the manager names, except for a joined player
// whose leaderboard was not fetched in this run: the error message then offers a retry (no cancel) that
// synchronises under the loading overlay and opens the named popup when it calls back. Main thread only.
#pragma once
#include <memory>

#include "live_events/screens/EventButtonController.h"
#include "live_events/screens/MedalRaceHintController.h"
#include "platform/rx/CompositeDisposable.h"

namespace tilvane::app {
struct MedalRaceConfig;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class TimerController;
class UIMessageManager;
}  // namespace tilvane::ui

namespace tilvane::live_events {

class IMedalRaceMapFlow;
class MedalRaceManager;

class MedalRaceButtonController final : public EventButtonController {
 public:
  void Inject(di::Injector& in) override;

  // Set by the template; each may be missing.
  engine::GameObject* activeMode = nullptr;
  engine::GameObject* preActiveMode = nullptr;
  engine::GameObject* postActiveMode = nullptr;
  engine::GameObject* notifBadge = nullptr;
  ui::TimerController* timerController = nullptr;

  void Initialize() override;
  void OnClick() override;
  void SetActiveState() override;
  BaseLiveEventManager* GetLiveEventManager() override;
  // The queued hint's show: marks it shown and makes the bubble over the button.
  void ShowHint();

  // For tests and tools without a container.
  void SetManager(MedalRaceManager* manager) { _medalRaceManager = manager; }

 protected:
  void OnDestroy() override;

 private:
  void ShowNamedPopup();

  MedalRaceManager* _medalRaceManager = nullptr;
  const app::MedalRaceConfig* _config = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  IMedalRaceMapFlow* _flow = nullptr;
  ui::UIMessageManager* _messages = nullptr;
  MedalRaceHintController::Factory* _hintFactory = nullptr;
  rx::CompositeDisposable _subscriptions;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tilvane::live_events
