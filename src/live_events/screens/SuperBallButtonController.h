// The super ball's button on the map's HUD: shown while the event runs, with its time, the wins counted
// out of the wins needed (number and bar). Wins earned since the button last showed them wait for the map
// to be idle (a job of the map's queue): the count fades in, the bar fills to the wins now counted, the
// count slides right and fades out, the button shakes, and the job is reported done once. Every
// IncreaseScore of the manager starts that check again (and shows or hides the button as the event runs or
// not). It sits on the map's row of event buttons, which wires its tap to the event's popup. Main thread only.
#pragma once
#include <memory>

#include "board/model/data/AnimationConfig.h"
#include "live_events/screens/LiveEventHudButtonController.h"
#include "platform/core/Event.h"
#include "platform/tween/Sequence.h"

namespace tilvane::gui {
class CanvasGroup;
}

namespace tilvane::live_events {

class ISmallEventMapFlow;
class SuperBallManager;

class SuperBallButtonController final : public LiveEventHudButtonController {
 public:
  static constexpr const char* Sprite = "sprites/superBallIcon";

  void Inject(di::Injector& in) override;

  // Set by the template; each may be missing.
  gui::Image* slider = nullptr;
  gui::Text* currentAmountText = nullptr;
  gui::Text* totalAmountText = nullptr;
  gui::Text* collectiveItemCountText = nullptr;
  gui::CanvasGroup* collectedItemsCanvasGroup = nullptr;
  board::AnimationConfig collectedItemsAnimationConfig{0.3f, 0.1f, 60.0f, tween::Ease::OutQuad};

  void Refresh();
  void ShowProgress();
  bool IsJobQueued() const { return _jobQueued; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void PlayCollectedItems();
  void EndCollectedItems();

  SuperBallManager* _manager = nullptr;
  ISmallEventMapFlow* _flow = nullptr;
  core::Event<>::Id _scoreSubscription = 0;
  bool _jobQueued = false;
  bool _playing = false;
  bool _shown = false;
  tween::Sequence _collected;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tilvane::live_events
