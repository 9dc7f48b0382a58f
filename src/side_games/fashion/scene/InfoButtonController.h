// The fashion HUD's info button: each tap opens a new fashion information popup.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/engine/Component.h"
#include "side_games/fashion/scene/FashionGameInfoPopupController.h"

namespace tilvane::gui {
class Button;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::side_games {

class InfoButtonController final : public engine::Component, public di::IInjectable {
 public:
  gui::Button* infoButton = nullptr;

  // The popup factory is a required dependency, while the event manager may be absent and stays
  // null then, which Start checks before choosing how to listen.
  void Inject(di::Injector& in) override {
    in(_factory);
    in.Optional(_uiEventManager);
  }
  // Uses the factory without a null check, so injection has to come before the first tap.
  void OnInfoButtonClicked() { _factory->Create(); }

 protected:
  void Start() override;

 private:
  FashionGameInfoPopupController::Factory* _factory = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
};

}  // namespace tilvane::side_games
