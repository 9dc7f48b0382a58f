/*
 * Supplies the Google-specific steps of the sign-in: GoogleSignInManager deals with the player,
 * and the backend client takes the resulting token to authenticate or to link it to a session.
 */
#include "server/GoogleAccountProvider.h"

#include "platform/backend/IClient.h"
#include "platform/di/Injector.h"
#include "server/GoogleSignInManager.h"
#include "server/ServerData.h"

namespace tilvane::server {

void GoogleAccountProvider::Inject(di::Injector& in) {
  CommonGoogleAccountProvider::Inject(in);
  in(_googleSignInManager);
}

async::Task<std::optional<backend::GoogleUser>> GoogleAccountProvider::GoogleSignIn() {
  // With true, the manager disconnects as soon as it has the user; a failed sign-in throws through
  // this await to the caller.
  auto signIn = _googleSignInManager->SignInAsync(true);
  co_return co_await std::move(signIn);
}

void GoogleAccountProvider::GoogleSignOut() {
  _googleSignInManager->OnSignOut();
  _googleSignInManager->OnDisconnect();
}

async::Task<backend::Session> GoogleAccountProvider::BackendAuthenticate(std::string token) {
  return serverData->Client->AuthenticateGoogleAsync(token, "", false);
}

async::Task<> GoogleAccountProvider::BackendLink(backend::Session session, std::string token) {
  return serverData->Client->LinkGoogleAsync(session, token);
}

}  // namespace tilvane::server
