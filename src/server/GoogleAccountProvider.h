// The Google account provider, through the game's Google sign-in manager.
#pragma once
#include "server/CommonGoogleAccountProvider.h"

namespace tilvane::server {

class GoogleSignInManager;

class GoogleAccountProvider : public CommonGoogleAccountProvider {
 public:
  void Inject(di::Injector& in) override;

  // Stored in UserData's linked accounts and compared by IsSignedInNew, so changing it would make
  // players already linked appear signed out.
  std::string GetProviderId() override { return "Google"; }
  std::string GetCustomIdPrefix() override { return "Google-"; }
  async::Task<std::optional<backend::GoogleUser>> GoogleSignIn() override;
  void GoogleSignOut() override;
  async::Task<backend::Session> BackendAuthenticate(std::string token) override;
  async::Task<> BackendLink(backend::Session session, std::string token) override;

 private:
  // Not owned. Inject sets it and the methods use it without a null check, so Inject must come
  // first.
  GoogleSignInManager* _googleSignInManager = nullptr;
};

}  // namespace tilvane::server
