// The lucky wheel's button on the map. Hidden while the wheel is not active; its press has the wheel's state
// checked and the wheel opened (LuckyWheelManager::ShowPopup). It shows the free badge and label while a free
// spin waits, else the recharge countdown, counted each second until it runs out; it sets itself up again
// then and whenever the map says the free spin was used. Main thread only.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/rx/Subscription.h"

namespace tilvane::economy {
class LuckyWheelManager;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class TimerController;
class UIEventManager;
}  // namespace tilvane::ui

namespace tilvane::live_events {

class ILuckyWheelScreenHost;

class LuckyWheelButtonController final : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Button* button = nullptr;
  engine::GameObject* freeBadge = nullptr;
  engine::GameObject* freeLabel = nullptr;
  ui::TimerController* timer = nullptr;

  void Setup();
  void OnClick();
  bool IsFree() const { return _isFree; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  economy::LuckyWheelManager* _luckyWheelManager = nullptr;
  ILuckyWheelScreenHost* _host = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  rx::Subscription _freeSubscription;
  bool _isFree = false;
  bool _counting = false;
  double _elapsed = 0.0;
};

}  // namespace tilvane::live_events
