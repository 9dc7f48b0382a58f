// The instant showdown's button on the map: shown while the event runs. In a duel it shows the duel's
// time and the player's place (first or second); after the duel its result mark; otherwise the event's
// time. A tap asks the manager to open the popup (which may first fetch the rival's score) and has the map
// show it; a failure shows the network error. Points won in levels since the map was last seen count up on
// the button once the map is idle, slide off, and the button shakes. Main thread only.
#pragma once
#include <memory>

#include "board/model/data/AnimationConfig.h"
#include "live_events/screens/EventButtonController.h"
#include "platform/core/Event.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/tween/Sequence.h"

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

class IInstantShowDownMapFlow;
class InstantShowDownManager;

class InstantShowDownButtonController final : public EventButtonController {
 public:
  void Inject(di::Injector& in) override;

  // Set by the template; each may be missing.
  ui::TimerController* timerController = nullptr;
  board::AnimationConfig collectedItemsAnimationConfig{0.3f, 0.2f, 60.0f, tween::Ease::OutQuad};
  gui::Text* collectedItemsText = nullptr;
  gui::CanvasGroup* collectedItemsCanvasGroup = nullptr;
  engine::GameObject* firstPlaceIcon = nullptr;
  engine::GameObject* secondPlaceIcon = nullptr;
  engine::GameObject* resultMode = nullptr;

  void Initialize() override;
  void OnClick() override;
  void SetActiveState() override;
  BaseLiveEventManager* GetLiveEventManager() override;
  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void QueueCollectedItems();
  void PlayCollectedItems();

  InstantShowDownManager* _manager = nullptr;
  IInstantShowDownMapFlow* _flow = nullptr;
  ui::UIMessageManager* _messages = nullptr;
  rx::CompositeDisposable _timer;
  core::Event<>::Id _rankSubscription = 0;
  core::Event<>::Id _stateSubscription = 0;
  bool _jobQueued = false;
  bool _playing = false;
  tween::Sequence _collected;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tilvane::live_events
