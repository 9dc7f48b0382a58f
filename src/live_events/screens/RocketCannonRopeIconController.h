// The rocket cannon's icon on the rope of the pre-level and win popups: its skeleton shows the streak. On the
// map the icon loops the idle of the streak (Idle1 while the event has just activated and no main level was
// won since); in a level (the win popup) a streak of 1 to 3 plays the transition into it once and then loops
// that count's idle. A streak above 3 shows Idle3, 0 OffIdle. Its button opens the cannon's information
// popup; its timer follows the event's remaining time.
#pragma once
#include <functional>
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/rx/Subscription.h"
#include "ui/kit/RocketCannonPopupController.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::app {
class IGameStateManager;
}
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::live_events {

class RocketCannonManager;

class RocketCannonRopeIconController : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Button* button = nullptr;
  anim::SkeletonAnimation* icon = nullptr;
  gui::Text* timerController = nullptr;

  // What the button does instead of opening the information popup, when set.
  std::function<void()> onOpenInformation;

  // The animation for a streak: the transition into it in a level, else its idle (see the header).
  static const char* AnimationFor(int streak, bool rocketCannonFirst, bool inLevel);
  static const char* IdleFor(int streak);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  RocketCannonManager* _rocketCannonManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  app::IGameStateManager* _gameStateManager = nullptr;
  ui::RocketCannonPopupController::Factory* _popupFactory = nullptr;
  rx::Subscription _timer;
};

}  // namespace tilvane::live_events
