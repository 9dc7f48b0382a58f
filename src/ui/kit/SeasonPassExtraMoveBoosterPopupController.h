// Tells the player of the season pass's extra-move booster: more moves in every level while the pass
// runs. Its one button closes it.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::gui {
class Button;
}

namespace tilvane::ui {

class UIEventManager;

class SeasonPassExtraMoveBoosterPopupController : public PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<SeasonPassExtraMoveBoosterPopupController*> {};

  void Inject(di::Injector& in) override;

  // Set with the layout.
  gui::Button* button = nullptr;

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 protected:
  void Start() override;

 private:
  UIEventManager* _uiEventManager = nullptr;
};

}  // namespace tilvane::ui
