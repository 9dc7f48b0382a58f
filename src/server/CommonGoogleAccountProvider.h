// The Google kinds of account: the platform's Google sign-in gives an id token; an account the server does
// not know is linked to the current session, one it knows signs in to its user. The id token is the
// custom-id input. The older login record (e-mail and user name) is migrated by the next Google sign-in.
#pragma once
#include <optional>

#include "platform/backend/IGoogleSignIn.h"
#include "server/GeneralAccountProvider.h"

namespace tilvane::server {

class IErrorMessages;

class CommonGoogleAccountProvider : public GeneralAccountProvider {
 public:
  void Inject(di::Injector& in) override;

  bool ShowLoadingOnSignIn() override { return true; }
  bool ShowLoadingOnUnlink() override { return true; }
  async::Task<HandleSignInResult> HandleSignIn() override;
  void HandleSignOut() override;
  async::Task<bool> HandleUnlink() override;
  bool OldIsSignedIn() override;
  async::Task<SessionResult> OldGetSession() override;
  void OldClearAccountData() override;

  virtual async::Task<std::optional<backend::GoogleUser>> GoogleSignIn() = 0;
  virtual void GoogleSignOut() = 0;
  virtual async::Task<backend::Session> BackendAuthenticate(std::string token) = 0;
  virtual async::Task<> BackendLink(backend::Session session, std::string token) = 0;

  async::Task<> RemoveOldGoogleLink(backend::Session session);

 protected:
  IErrorMessages* uiMessageManager = nullptr;
};

}  // namespace tilvane::server
