// A button that shares the player's friend code through ReferralManager; a share the sheet reports as not
// done shows "codeShareFailureError".
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::gui {
class Button;
}
namespace tilvane::ui {
class UIEventManager;
class UIMessageManager;
}  // namespace tilvane::ui

namespace tilvane::social {

class ReferralManager;

class ShareReferralCodeBtnController final : public engine::Component, public di::IInjectable {
 public:
  gui::Button* button = nullptr;

  void Inject(di::Injector& in) override;
  // Binds the button once; later calls change nothing.
  void Setup();

 protected:
  void Start() override { Setup(); }

 private:
  ReferralManager* _referralManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  ui::UIMessageManager* _messages = nullptr;
  bool _bound = false;
};

}  // namespace tilvane::social
