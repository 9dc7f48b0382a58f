// The lava quest's button on the map's HUD. Refreshed when it starts and, while enabled, on each state
// change of the quest and each HUD update it asks for: once the match is over the result mark shows in
// place of the timer; the badge shows while the player is in a match with a level not yet seen. A tap
// opens the quest's popup: the quest's popup is put in the event popups' list (at the quest's priority)
// when it is not there yet, and the click action the HUD sets opens it. Main thread only.
#pragma once
#include "live_events/screens/LiveEventHudButtonController.h"
#include "platform/core/Event.h"

namespace tilvane::engine {
class GameObject;
}

namespace tilvane::live_events {

class LavaQuestManager;
class LiveEventPopupsManager;

class LavaQuestButtonController final : public LiveEventHudButtonController {
 public:
  void Inject(di::Injector& in) override;

  // Set by the template; each may be missing.
  engine::GameObject* timer = nullptr;
  engine::GameObject* resultMode = nullptr;
  engine::GameObject* notifBadge = nullptr;

  void Refresh();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnClick() override;

 private:
  LavaQuestManager* _manager = nullptr;
  LiveEventPopupsManager* _popups = nullptr;
  core::Event<>::Id _stateSubscription = 0;
  core::Event<>::Id _hudSubscription = 0;
};

}  // namespace tilvane::live_events
