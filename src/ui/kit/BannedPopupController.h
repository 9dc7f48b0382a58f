// Shown to a player whom the server has banned: Exit quits the game; Call support opens the support mail
// with "***" before the player's details and leaves the popup open. Main thread only.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::app {
class LogicUtility;
}
namespace tilvane::gui {
class Button;
}

namespace tilvane::ui {

class UIEventManager;

class BannedPopupController final : public PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<BannedPopupController*> {};
  static constexpr const char* SupportMailText = "***";

  gui::Button* exitButton = nullptr;
  gui::Button* callSupportButton = nullptr;

  void Inject(di::Injector& in) override;

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 protected:
  void Start() override;

 private:
  UIEventManager* _uiEventManager = nullptr;
  const app::LogicUtility* _logicUtility = nullptr;
};

}  // namespace tilvane::ui
