// The account manager behind the settings' account actions.
#pragma once
#include "platform/di/Interfaces.h"
#include "ui/settings/IAccountActions.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class AccountManager;
}

namespace tilvane::ui {

class AccountManagerActions final : public IAccountActions {
 public:
  using Interfaces = di::Interfaces<IAccountActions>;

  void Inject(di::Injector& in);
  async::Task<bool> SignInWithGoogle() override;
  async::Task<bool> SignInWithEmail() override;
  async::Task<bool> SignOut(bool shouldSaveGame) override;
  void DeleteAccount() override;

 private:
  server::AccountManager* _accountManager = nullptr;
};

}  // namespace tilvane::ui
