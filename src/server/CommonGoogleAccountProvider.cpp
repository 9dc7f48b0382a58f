/*
 * Runs the sign-in, unlink and old-login steps shared by Google accounts, leaving the platform and
 * backend calls to virtual methods. HandleSignIn gets an id token, tries to authenticate with it
 * and, on a 404, links it to the current session. Both successful paths then try to retire the old
 * e-mail login through RemoveOldGoogleLink. Exceptions derived from std::exception are turned into
 * result values within the sign-in, session and unlink methods.
 */
#include "server/CommonGoogleAccountProvider.h"

#include "app/services/LogHelper.h"
#include "platform/backend/ApiResponseException.h"
#include "platform/backend/IClient.h"
#include "platform/di/Injector.h"
#include "server/ServerData.h"
#include "storage/UserData.h"
#include "server/IErrorMessages.h"

namespace tilvane::server {

using app::LogHelper;
using backend::ApiResponseException;

void CommonGoogleAccountProvider::Inject(di::Injector& in) {
  GeneralAccountProvider::Inject(in);
  // Optional, so the pointer may stay null and is tested before use.
  in.Optional(uiMessageManager);
}

bool CommonGoogleAccountProvider::OldIsSignedIn() { return User().IsLoggedIn(); }
void CommonGoogleAccountProvider::OldClearAccountData() { User().SetIsLoggedIn(false); }

void CommonGoogleAccountProvider::HandleSignOut() {
  // Swallowed so that a failing Google sign-out cannot make HandleUnlink report failure after the
  // backend unlink has already succeeded.
  try {
    GoogleSignOut();
  } catch (const std::exception&) {
  }
}

async::Task<GeneralAccountProvider::HandleSignInResult> CommonGoogleAccountProvider::HandleSignIn() {
  std::optional<backend::GoogleUser> user;
  std::string error;
  bool apiError = false;
  try {
    auto signIn = GoogleSignIn();
    user = co_await std::move(signIn);
    // No user or an empty token ends the attempt without a log entry or an error message.
    if (!user || user->IdToken.empty()) co_return HandleSignInResult::Failed();
    const std::string token = user->IdToken;
    int status = 0;
    try {
      auto authenticate = BackendAuthenticate(token);
      const backend::Session session = co_await std::move(authenticate);
      User().SetEmail(user->Email);
      co_await RemoveOldGoogleLink(session);
      // With no current session this is false, so the result's third value is true both for a
      // first session and for a change of user.
      const bool sameUser = serverData->Session && serverData->Session->UserId == session.UserId;
      co_return HandleSignInResult{session, token, !sameUser, false};
    } catch (const ApiResponseException& e) {
      // Other status codes are rethrown to the outer handler, which logs them and shows the
      // network error.
      if (e.StatusCode != 404) throw;
      // C++ does not allow co_await inside a catch handler, so the status is carried out and the
      // linking is done below.
      status = e.StatusCode;
    }
    if (status == 404) {
      // Linking needs a session to attach the Google account to; without one the caller is told
      // that the account was not found.
      if (!serverData->Session) co_return HandleSignInResult::AccountNotFound();
      const backend::Session current = *serverData->Session;
      co_await BackendLink(current, token);
      User().SetEmail(user->Email);
      co_await RemoveOldGoogleLink(current);
      co_return HandleSignInResult{current, token, false, false};
    }
  } catch (const ApiResponseException& e) {
    apiError = true;
    error = e.what();
  } catch (const std::exception& e) {
    error = e.what();
  }
  if (apiError) {
    LogHelper::WriteError("[GoogleAccountProvider]: Auth error: " + error);
    if (uiMessageManager) uiMessageManager->ShowNetworkError();
  } else {
    LogHelper::WriteError("[GoogleAccountProvider]: Unknown error on auth: " + error);
  }
  co_return HandleSignInResult::Failed();
}

async::Task<> CommonGoogleAccountProvider::RemoveOldGoogleLink(backend::Session session) {
  if (!User().IsLoggedIn()) co_return;
  try {
    auto unlink = serverData->Client->UnlinkEmailAsync(session, User().Email(), User().Username());
    co_await std::move(unlink);
    OldClearAccountData();
  } catch (const ApiResponseException& e) {
    // On 401 or 404 the old record is cleared just as after a successful unlink. Other failures
    // keep it, so a later sign-in tries again, and sign-in itself still succeeds.
    if (e.StatusCode == 401 || e.StatusCode == 404) OldClearAccountData();
  } catch (const std::exception&) {
  }
}

async::Task<SessionResult> CommonGoogleAccountProvider::OldGetSession() {
  try {
    auto call = serverData->Client->AuthenticateEmailAsync(User().Email(), User().Username(), "", false);
    backend::Session session = co_await std::move(call);
    co_return SessionResult{session, false};
  } catch (const ApiResponseException& e) {
    // Only 401 and 404 set the second value to true; other errors return the default result after
    // logging, which keeps a rejected login apart from a passing failure.
    if (e.StatusCode == 401 || e.StatusCode == 404) co_return SessionResult{std::nullopt, true};
    LogHelper::WriteError(std::string("[GoogleAccountProvider]: Auth-b error: ") + e.what());
  } catch (const std::exception& e) {
    LogHelper::WriteError(std::string("[GoogleAccountProvider]: Unknown error on auth-b: ") + e.what());
  }
  co_return SessionResult{};
}

// Signs in with Google again because the unlink call needs an id token. The Google sign-out comes
// only after the backend has accepted the unlink, so a failed attempt leaves the Google sign-in in
// place.
async::Task<bool> CommonGoogleAccountProvider::HandleUnlink() {
  try {
    auto signIn = GoogleSignIn();
    const std::optional<backend::GoogleUser> user = co_await std::move(signIn);
    if (!user || user->IdToken.empty() || !serverData->Session) co_return false;
    auto unlink = serverData->Client->UnlinkGoogleAsync(*serverData->Session, user->IdToken);
    co_await std::move(unlink);
    HandleSignOut();
    co_return true;
  } catch (const ApiResponseException& e) {
    if (e.StatusCode == 404) co_return true;  // no longer linked: done, without the Google sign-out
    LogHelper::WriteError(std::string("[GoogleAccountProvider]: Unlink error: ") + e.what());
  } catch (const std::exception& e) {
    LogHelper::WriteError(std::string("[GoogleAccountProvider]: Unknown error on unlink: ") + e.what());
  }
  co_return false;
}

}  // namespace tilvane::server
