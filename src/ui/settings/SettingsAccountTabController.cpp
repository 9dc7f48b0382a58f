/*
 * Chooses which parts of the tab show from the server data's two sign-in flags, and starts the
 * sign-ins and the sign-out and deletion popups. Inject attaches the listeners and draws the tab
 * once; a sign-in then runs detached and calls Refresh when it ends. Account actions, server data
 * and popup factories are optional, and a button whose service is absent does nothing.
 */
#include "ui/settings/SettingsAccountTabController.h"

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "server/ServerData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/UserData.h"
#include "ui/kit/UIEventManager.h"
#include "ui/settings/IAccountActions.h"

namespace tilvane::ui {
namespace {

// Refreshes the tab when the sign-in ends, unless the tab went meanwhile.
async::Task<> RefreshAfter(async::Task<bool> signIn, engine::Ref<SettingsAccountTabController> tab) {
  // The result is not looked at, since Refresh reads the flags anew and suits a failed attempt as
  // well.
  co_await std::move(signIn);
  if (SettingsAccountTabController* alive = tab.Get()) alive->Refresh();
}

}  // namespace

void SettingsAccountTabController::Inject(di::Injector& in) {
  in(_playerPrefsManager)(_uiEventManager)
      .Optional(_accountManager)
      .Optional(_serverData)
      .Optional(_logoutPopupFactory)
      .Optional(_deletionPopupFactory);
  _uiEventManager->SetButtonListener(loginButton, [this] { OnLoginClick(); }, true, 0.5f);
  _uiEventManager->SetButtonListener(emailLoginButton, [this] { OnEmailLoginClick(); }, true, 0.5f);
  _uiEventManager->SetButtonListener(logoutButton, [this] {
    // The null action becomes an empty std::function, which the sign-out skips when it ends.
    if (_logoutPopupFactory != nullptr) _logoutPopupFactory->Create(nullptr);
  }, true, 0.5f);
  _uiEventManager->SetButtonListener(deleteAccountButton, [this] {
    if (_deletionPopupFactory != nullptr) _deletionPopupFactory->Create();
  }, true, 0.5f);
  Refresh();
}

void SettingsAccountTabController::Refresh() {
  // Missing server data counts as neither user nor guest, so both panels are hidden.
  const bool user = _serverData != nullptr && _serverData->IsAuthenticatedUser;
  const bool guest = _serverData != nullptr && _serverData->IsAuthenticatedGuest;
  if (loggedInTab != nullptr) loggedInTab->SetActive(user);
  if (guestTab != nullptr) guestTab->SetActive(guest);
  // Shown whatever the flags say, so also when neither panel is.
  if (deleteAccountButton != nullptr) deleteAccountButton->gameObject().SetActive(true);
  // The address is the player's own, shown as written.
  if (emailText != nullptr && _playerPrefsManager->UserData != nullptr)
    emailText->SetPlainText(_playerPrefsManager->UserData->Email());
}

void SettingsAccountTabController::OnLoginClick() {
  if (_accountManager == nullptr) return;
  RefreshAfter(_accountManager->SignInWithGoogle(), engine::Ref<SettingsAccountTabController>(this)).Forget();
}

void SettingsAccountTabController::OnEmailLoginClick() {
  if (_accountManager == nullptr) return;
  RefreshAfter(_accountManager->SignInWithEmail(), engine::Ref<SettingsAccountTabController>(this)).Forget();
}

}  // namespace tilvane::ui
