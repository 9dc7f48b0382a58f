#include "ui/settings/AccountManagerActions.h"

#include "platform/di/Injector.h"
#include "server/AccountManager.h"
#include "server/EmailAccountProvider.h"
#include "server/GoogleAccountProvider.h"

namespace tilvane::ui {

void AccountManagerActions::Inject(di::Injector& in) { in(_accountManager); }

async::Task<bool> AccountManagerActions::SignInWithGoogle() {
  return _accountManager->SignIn<server::GoogleAccountProvider>();
}

async::Task<bool> AccountManagerActions::SignInWithEmail() {
  return _accountManager->SignIn<server::EmailAccountProvider>();
}

async::Task<bool> AccountManagerActions::SignOut(bool shouldSaveGame) { return _accountManager->SignOut(shouldSaveGame); }

void AccountManagerActions::DeleteAccount() { _accountManager->DeleteAccount(); }

}  // namespace tilvane::ui
