// The base of the map's first-generation event buttons. When made it binds `button` (when present) to
// OnClick with a 0.5 s re-press guard and calls Initialize. Each button supplies OnClick, SetActiveState
// (show or hide itself by its event) and GetLiveEventManager; the map's HUD calls SetActiveState when it
// is set up and again on every OnActivationStateChange of that manager (Bind does both).
#pragma once
#include "platform/core/Event.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::gui {
class Button;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::live_events {

class BaseLiveEventManager;

class EventButtonController : public engine::Component, public di::IInjectable {
 public:
  // A button that never woke (hidden before its first frame) is never destroyed as a live component: it
  // lets go of its manager here.
  ~EventButtonController() override;
  void Inject(di::Injector& in) override;

  gui::Button* button = nullptr;

  virtual void Initialize() {}
  virtual void OnClick() = 0;
  virtual void SetActiveState() = 0;
  virtual BaseLiveEventManager* GetLiveEventManager() = 0;

  // SetActiveState now and on each activation change of the button's manager, until the button goes.
  void Bind();

 protected:
  void Awake() override;
  void OnDestroy() override;

  ui::UIEventManager* UiEventManager = nullptr;

 private:
  BaseLiveEventManager* _bound = nullptr;
  core::Event<>::Id _subscription = 0;
};

}  // namespace tilvane::live_events
