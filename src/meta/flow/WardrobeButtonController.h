// The map's wardrobe button: hidden below the wardrobe's pre-activation level; in the pre-activation phase
// its tap shows a message; from the activation level it asks the popup queue for the activation popup
// until the wardrobe tutorial is done, then for the wardrobe. The wardrobe tutorials may force the wardrobe
// popup (SetForceNoActivation) or switch the tap off (SetForceDisableClickAction). Every tap raises Clicked.
#pragma once
#include "platform/core/Event.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::gui {
class Button;
}
namespace tilvane::live_events {
class WardrobeManager;
}
namespace tilvane::ui {
class UIEventManager;
class UIMessageManager;
}  // namespace tilvane::ui

namespace tilvane::meta {

class PopupManager;

class WardrobeButtonController final : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;
  void Start() override;

  void SetActiveState();
  void OnClick();
  void SetForceNoActivation(bool value) { _forceNoActivation = value; }
  void SetForceDisableClickAction(bool value) { _forceDisableClickAction = value; }

  core::Event<> Clicked;
  gui::Button* button = nullptr;

 private:
  live_events::WardrobeManager* _wardrobeManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  ui::UIMessageManager* _uiMessageManager = nullptr;
  PopupManager* _popupManager = nullptr;
  bool _forceNoActivation = false;
  bool _forceDisableClickAction = false;
};

}  // namespace tilvane::meta
