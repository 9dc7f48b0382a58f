// The settings popup's Account tab: a guest sees the Google and e-mail sign-in buttons, a signed-in user
// the account's e-mail address and the sign-out button; the delete button shows for both. The tab is set up
// again after each sign-in attempt. Main thread only.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "ui/settings/AccountDeletionPopupController.h"
#include "ui/settings/LogoutConfirmationPopupController.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::server {
class ServerData;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::ui {

class IAccountActions;
class UIEventManager;

class SettingsAccountTabController final : public engine::Component, public di::IInjectable {
 public:
  engine::GameObject* loggedInTab = nullptr;
  engine::GameObject* guestTab = nullptr;
  gui::Button* loginButton = nullptr;
  gui::Button* emailLoginButton = nullptr;
  gui::Button* logoutButton = nullptr;
  gui::Button* deleteAccountButton = nullptr;
  gui::Text* emailText = nullptr;

  void Inject(di::Injector& in) override;
  void Refresh();
  void OnLoginClick();
  void OnEmailLoginClick();

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  IAccountActions* _accountManager = nullptr;
  UIEventManager* _uiEventManager = nullptr;
  const server::ServerData* _serverData = nullptr;
  LogoutConfirmationPopupController::Factory* _logoutPopupFactory = nullptr;
  AccountDeletionPopupController::Factory* _deletionPopupFactory = nullptr;
};

}  // namespace tilvane::ui
