// A button that opens a new enter-code popup.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "social/screens/ReferralEnterCodePopupController.h"

namespace tilvane::gui {
class Button;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::social {

class ReferralEnterCodeButtonController final : public engine::Component, public di::IInjectable {
 public:
  // Read while Inject runs, so it must be set before injection; a button assigned later gets no
  // handler.
  gui::Button* btn = nullptr;

  void Inject(di::Injector& in) override;

 private:
  // Optional: while it is null, Inject returns before binding the press.
  ReferralEnterCodePopupController::Factory* _enterCodeFactory = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
};

}  // namespace tilvane::social
