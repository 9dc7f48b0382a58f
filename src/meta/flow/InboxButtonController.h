// The HUD's inbox button: the HUD shows it while the inbox holds a letter, and its tap opens the letter
// popup with the letter the inbox gives next.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::gui {
class Button;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::meta {

class PopupManager;

class InboxButtonController final : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;
  void OnClick();

 protected:
  void Start() override;

 private:
  PopupManager* _popupManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
};

}  // namespace tilvane::meta
