/*
 * Drives the platform's Google sign-in in two ways. SignInAsync gives the user, or the exception,
 * to the caller that awaits it. The OnSignIn methods return at once and report through the stored
 * callback by way of OnAuthenticationFinished. All of them work on one platform configuration, so
 * each flow sets the flags it depends on; Initialize must run before any of them to fill in the
 * client id.
 */
#include "server/GoogleSignInManager.h"

#include "app/config/BuildConfigs.h"
#include "app/services/LogHelper.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/di/Injector.h"

namespace tilvane::server {

using app::LogHelper;

void GoogleSignInManager::Inject(di::Injector& in) { in.Optional(buildConfigs)(_googleSignIn); }

void GoogleSignInManager::Initialize() {
  _configuration = {};
  _configuration.WebClientId = buildConfigs ? buildConfigs->webClientId : std::string();
  _configuration.RequestIdToken = true;
}

void GoogleSignInManager::EnsureConfiguration() {
  // A configuration already in place is kept, along with any flags an earlier flow changed.
  if (!_googleSignIn->HasConfiguration()) _googleSignIn->SetConfiguration(_configuration);
}

async::Task<backend::GoogleUser> GoogleSignInManager::SignInAsync(bool autoDisconnect) {
  EnsureConfiguration();
  auto& configuration = _googleSignIn->Configuration();
  // Set on every call, since OnGamesSignIn may have left UseGameSignIn true and RequestIdToken
  // false.
  configuration.UseGameSignIn = false;
  configuration.RequestEmail = true;
  configuration.RequestIdToken = true;
  configuration.RequestProfile = true;
  auto signIn = _googleSignIn->SignIn();
  // A failure or cancellation throws here, so the disconnect below is skipped.
  backend::GoogleUser user = co_await std::move(signIn);
  // So that the next sign-in asks the player again.
  if (autoDisconnect) OnDisconnect();
  co_return user;
}

void GoogleSignInManager::OnSignOut() {
  EnsureConfiguration();
  _googleSignIn->SignOut();
}

void GoogleSignInManager::OnDisconnect() {
  EnsureConfiguration();
  _googleSignIn->Disconnect();
}

void GoogleSignInManager::SignOutAndDisconnect() {
  OnSignOut();
  OnDisconnect();
}

void GoogleSignInManager::OnSignIn() {
  EnsureConfiguration();
  auto& configuration = _googleSignIn->Configuration();
  configuration.UseGameSignIn = false;
  configuration.RequestEmail = configuration.RequestIdToken = configuration.RequestProfile = true;
  // Nobody awaits this task; OnAuthenticationFinished catches what the sign-in throws, and only
  // success reaches the callback.
  OnAuthenticationFinished(_googleSignIn->SignIn()).Forget();
}

void GoogleSignInManager::OnSignInSilently() {
  _googleSignIn->SetConfiguration(_configuration);
  _googleSignIn->Configuration().UseGameSignIn = false;
  _googleSignIn->Configuration().RequestIdToken = true;
  OnAuthenticationFinished(_googleSignIn->SignInSilently()).Forget();
}

void GoogleSignInManager::OnGamesSignIn() {
  // Set unconditionally, unlike in EnsureConfiguration, before the flags for a games sign-in,
  // which asks for no id token.
  _googleSignIn->SetConfiguration(_configuration);
  _googleSignIn->Configuration().UseGameSignIn = true;
  _googleSignIn->Configuration().RequestIdToken = false;
  OnAuthenticationFinished(_googleSignIn->SignIn()).Forget();
}

void GoogleSignInManager::SetOnSignInCompleteAction(std::function<void(backend::GoogleUser)> onSignInComplete) {
  _onSignInComplete = std::move(onSignInComplete);
}

async::Task<> GoogleSignInManager::OnAuthenticationFinished(async::Task<backend::GoogleUser> task) {
  std::optional<backend::GoogleUser> user;
  try {
    user = co_await std::move(task);
  } catch (const async::OperationCanceledException&) {
    LogHelper::WriteLog("Canceled");
  } catch (const std::exception& e) {
    LogHelper::WriteLog(std::string("Got Error: ") + e.what());
  }
  // Empty after a cancellation or error, in which case the callback is not called and the log is
  // the only trace.
  if (!user) co_return;
  LogHelper::WriteLog("Welcome: " + user->DisplayName + "!");
  if (_onSignInComplete) _onSignInComplete(*user);
}

}  // namespace tilvane::server
