// The races' buttons on the map (KnightRaceButtonController, SpaceRaceButtonController): shown exactly while
// the race's event is active, with its timer, the player's rank during a race and after a won one, and the
// claim mark in place of the timer after a won race. A tap asks the manager which popup to open (bringing
// the scores up to date first) and has the map show it; a failure shows the network error. After a counted
// win the score hint fades in, slides off and the button shakes, once. The button follows the race's status
// and the display language while it is enabled; its tweens end with it. Main thread only.
#pragma once
#include <memory>

#include "board/model/data/AnimationConfig.h"
#include "live_events/screens/EventButtonController.h"
#include "live_events/screens/IRaceMapFlow.h"
#include "platform/core/Event.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/tween/Sequence.h"

namespace tilvane::app {
class StringDatabase;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class CanvasGroup;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class TimerController;
class UIMessageManager;
}  // namespace tilvane::ui

namespace tilvane::live_events {

class RaceEventManager;

class RaceButtonController : public EventButtonController {
 public:
  void Inject(di::Injector& in) override;

  // Set by the template; each may be missing.
  ui::TimerController* timerController = nullptr;
  gui::Text* rankText = nullptr;
  engine::GameObject* claimObject = nullptr;
  gui::CanvasGroup* scoreHintCanvasGroup = nullptr;
  board::AnimationConfig scoreHintAnimationConfig{0.3f, 0.2f, 60.0f, tween::Ease::OutQuad};

  void Initialize() override;
  void OnClick() override;
  void SetActiveState() override;
  BaseLiveEventManager* GetLiveEventManager() override;
  void SetButtonUi();
  void SetUserRank();
  void SetTextObjects();

 protected:
  explicit RaceButtonController(RaceKind race) : _race(race) {}
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void PlayScoreHint();

  RaceKind _race;
  RaceEventManager* _manager = nullptr;
  IRaceMapFlow* _flow = nullptr;
  ui::UIMessageManager* _messages = nullptr;
  app::StringDatabase* _strings = nullptr;
  rx::CompositeDisposable _timer;
  core::Event<>::Id _statusSubscription = 0;
  core::Event<>::Id _localeSubscription = 0;
  tween::Sequence _hint;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class KnightRaceButtonController final : public RaceButtonController {
 public:
  KnightRaceButtonController() : RaceButtonController(RaceKind::Knight) {}
};

class SpaceRaceButtonController final : public RaceButtonController {
 public:
  SpaceRaceButtonController() : RaceButtonController(RaceKind::Space) {}
};

}  // namespace tilvane::live_events
