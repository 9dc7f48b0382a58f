// The e-mail kind of account: the player types an e-mail address and a password in the sign-in popup; an
// address the server does not know is linked to the current session, one it knows signs in to its user.
// The address is the custom-id input.
#pragma once
#include <optional>
#include <string>
#include <utility>

#include "server/GeneralAccountProvider.h"
#include "server/AccountPopups.h"
#include "server/EmailCredentials.h"

namespace tilvane::server {

class IErrorMessages;

class EmailAccountProvider : public GeneralAccountProvider {
 public:
  using UserInput = std::pair<std::optional<std::string>, std::optional<std::string>>;

  void Inject(di::Injector& in) override;

  std::string GetProviderId() override { return "Email"; }
  std::string GetCustomIdPrefix() override { return "Email-"; }
  bool ShowLoadingOnSignIn() override { return true; }
  bool ShowLoadingOnUnlink() override { return true; }
  async::Task<HandleSignInResult> HandleSignIn() override;
  void HandleSignOut() override {}
  async::Task<bool> HandleUnlink() override;

  async::Task<UserInput> GetUserInput();
  static bool IsValidEmail(const std::string& email) { return EmailCredentials::IsValidEmail(email); }

 private:
  void ShowMessage(const std::string& entry);

  IEmailSignInPopups* _emailSignInPopups = nullptr;
  IErrorMessages* uiMessageManager = nullptr;
};

}  // namespace tilvane::server
