// Tells the player of the season pass's raised life limit: more lives at once while the pass runs. Its one
// button closes it.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::gui {
class Button;
}

namespace tilvane::ui {

class UIEventManager;

class SeasonPassLifeLimitIncreasePopupController : public PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<SeasonPassLifeLimitIncreasePopupController*> {};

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
