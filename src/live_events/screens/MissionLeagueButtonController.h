// The mission leagues' buttons on the map (SquidGameButtonController, NewSquidGameButtonController): shown
// while the league is pre-active, active or post-active, with exactly that phase's mode object; in the
// domestic edition every `domesticIconImages` image shows the HUD picture of the league's headline prize;
// the badge shows when the button is made while the missions manager's badge flag is set. The timer follows
// the manager's RemainingTime.
//
// A tap: a player banned from the leaderboards gets the banned message and nothing else; otherwise the badge
// hides, and pre-active opens the pre-activation popup through the popup queue, active enters the league's
// map state, post-active enters it once the leaderboard is fetched, else shows the leaderboard error whose
// retry (no cancel) waits under the loading overlay for the tournament update and then enters the state.
// The retry relies on the tournament manager calling back a refresh asked for while one runs when that one
// ends. Main thread only.
#pragma once
#include <memory>
#include <vector>

#include "live_events/screens/EventButtonController.h"
#include "platform/rx/CompositeDisposable.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Image;
}
namespace tilvane::ui {
class TimerController;
class UIMessageManager;
}  // namespace tilvane::ui

namespace tilvane::live_events {

class IMissionLeagueMapFlow;
class MissionLeagueScreenData;

class MissionLeagueButtonController : public EventButtonController {
 public:
  void Inject(di::Injector& in) override;

  // Set by the template; each may be missing (without `root` the button's own object shows and hides).
  engine::GameObject* root = nullptr;
  engine::GameObject* activeMode = nullptr;
  engine::GameObject* preActiveMode = nullptr;
  engine::GameObject* postActiveMode = nullptr;
  engine::GameObject* notifBadge = nullptr;
  std::vector<gui::Image*> domesticIconImages;
  ui::TimerController* timerController = nullptr;

  void Initialize() override;
  void OnClick() override;
  void SetActiveState() override;
  BaseLiveEventManager* GetLiveEventManager() override;

  // For tests and tools without a container.
  void SetData(MissionLeagueScreenData* data) { _data = data; }

 protected:
  void OnDestroy() override;
  MissionLeagueScreenData* _data = nullptr;

 private:
  void EnterEvent();
  IMissionLeagueMapFlow* _flow = nullptr;
  ui::UIMessageManager* _messages = nullptr;
  rx::CompositeDisposable _subscriptions;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class SquidGameScreenData;
class NewSquidGameScreenData;

class SquidGameButtonController final : public MissionLeagueButtonController {
 public:
  void Inject(di::Injector& in) override;
};

class NewSquidGameButtonController final : public MissionLeagueButtonController {
 public:
  void Inject(di::Injector& in) override;
};

}  // namespace tilvane::live_events
