// Asks before signing out. Confirm signs out (saving the game's data to the server first) and closes the
// popup when that went through; a refused sign-out keeps it open. Either way the popup's action then runs.
// Cancel closes it. Made by its factory with an optional action; main thread only.
#pragma once
#include <functional>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::gui {
class Button;
}

namespace tilvane::ui {

class IAccountActions;
class UIEventManager;

class LogoutConfirmationPopupController final : public PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<LogoutConfirmationPopupController*, std::function<void()>> {};

  gui::Button* logOutConfirmButton = nullptr;
  gui::Button* logOutCancelButton = nullptr;

  void Inject(di::Injector& in) override;
  void OnLogOutClicked();
  void OnLogOutCancelled() { ClosePopup(); }

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 private:
  std::function<void()> _onLogOutConfirmed;
  IAccountActions* _accountManager = nullptr;
  UIEventManager* _uiEventManager = nullptr;
};

}  // namespace tilvane::ui
