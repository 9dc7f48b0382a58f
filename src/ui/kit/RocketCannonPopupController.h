// The rocket cannon's information popup: its timer follows the event's remaining time; the green button's
// map text shows on the map and its level text elsewhere; the button runs the opener's action (when given)
// and closes the popup.
#pragma once
#include <functional>
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/rx/Subscription.h"
#include "ui/kit/PopupController.h"

namespace tilvane::app {
class IGameStateManager;
}
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::live_events {
class RocketCannonManager;
}

namespace tilvane::ui {

class TimerController;
class UIEventManager;

class RocketCannonPopupController : public PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<RocketCannonPopupController*, std::function<void()>> {};

  void Inject(di::Injector& in) override;

  // Set by the template; each may be missing.
  TimerController* timerController = nullptr;
  gui::Text* greenButtonMetaText = nullptr;
  gui::Text* greenButtonCoreText = nullptr;
  gui::Button* greenButton = nullptr;

  const std::function<void()>& OnClose() const { return _onClose; }
  void OnGreenButtonClick();

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::function<void()> _onClose;
  live_events::RocketCannonManager* _rocketCannonManager = nullptr;
  app::IGameStateManager* _gameStateManager = nullptr;
  UIEventManager* _uiEventManager = nullptr;
  rx::Subscription _timer;
  bool _pressed = false;
};

// Registers the popup's template at `path` (nothing when empty or already registered).
void RegisterRocketCannonPopup(const std::string& path);

}  // namespace tilvane::ui
