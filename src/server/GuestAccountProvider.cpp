/*
 * Signs a player in by the device's identifier and moves older guest accounts to the custom-id
 * scheme. OldGetSession authenticates with the stored guest id, has the general SignIn link a new
 * custom id to that session, then removes the old device link. If that removal fails, it is tried
 * again after a later GetSession with the custom id.
 */
#include "server/GuestAccountProvider.h"

#include "app/services/DeviceIdHelper.h"
#include "app/services/LogHelper.h"
#include "platform/backend/ApiResponseException.h"
#include "platform/backend/IClient.h"
#include "platform/di/Injector.h"
#include "server/ServerData.h"
#include "storage/UserData.h"

namespace tilvane::server {

using app::LogHelper;
using backend::ApiResponseException;

void GuestAccountProvider::Inject(di::Injector& in) {
  GeneralAccountProvider::Inject(in);
  in(_deviceIdHelper);
}

async::Task<GeneralAccountProvider::HandleSignInResult> GuestAccountProvider::HandleSignIn() {
  // No session is given, so SignIn links to the override passed by OldGetSession or, without one,
  // creates an account. An empty identifier would count as a failed sign-in.
  co_return HandleSignInResult{std::nullopt, _deviceIdHelper->GetDeviceID(), false, false};
}

bool GuestAccountProvider::OldIsSignedIn() { return User().IsGuest() && !User().GuestId().empty(); }

void GuestAccountProvider::OldClearAccountData() {
  User().SetIsGuest(false);
  User().SetGuestId("");
}

void GuestAccountProvider::OnNewGetSessionSuccess(const backend::Session& session) { RemoveOldLink(session).Forget(); }

async::Task<SessionResult> GuestAccountProvider::OldGetSession() {
  std::optional<backend::Session> session;
  try {
    auto call = serverData->Client->AuthenticateDeviceAsync(User().GuestId(), "", false);
    session = co_await std::move(call);
  } catch (const ApiResponseException& e) {
    if (e.StatusCode == 401 || e.StatusCode == 404) {
      // The server refuses this guest id, so it is forgotten; otherwise each later start would try
      // it again.
      OldClearAccountData();
      co_return SessionResult{};
    }
    LogHelper::WriteError(std::string("[GuestAccountProvider]: Auth-b error: ") + e.what());
  } catch (const std::exception& e) {
    LogHelper::WriteError(std::string("[GuestAccountProvider]: Unknown error on auth-b: ") + e.what());
  }
  if (!session) co_return SessionResult{};
  // This installation's identifier becomes a new guest custom id of the same server user.
  auto migrate = GeneralAccountProvider::SignIn(session, false);
  const SignInResult migrated = co_await std::move(migrate);
  // The old link goes only once the new id is in place, since until then it is the only way back
  // to the account. If migration fails, the session is still returned and the guest id kept for
  // another try.
  if (migrated.session) co_await RemoveOldLink(*session);
  co_return SessionResult{session, false};
}

// The session is taken by value because OnNewGetSessionSuccess does not wait: the coroutine needs
// its own copy after the caller's reference ends.
async::Task<> GuestAccountProvider::RemoveOldLink(backend::Session session) {
  if (!OldIsSignedIn()) co_return;
  try {
    auto call = serverData->Client->UnlinkDeviceAsync(session, User().GuestId());
    co_await std::move(call);
    OldClearAccountData();
  } catch (const ApiResponseException& e) {
    // Either status counts as the link being gone, so the local guest data is cleared. After other
    // errors it stays, which keeps OldIsSignedIn true and allows a retry.
    if (e.StatusCode == 401 || e.StatusCode == 404) {
      OldClearAccountData();
    } else {
      LogHelper::WriteError(std::string("[GuestAccountProvider]: Auth-b-c error: ") + e.what());
    }
  } catch (const std::exception& e) {
    LogHelper::WriteError(std::string("[GuestAccountProvider]: Unknown error on auth-b-c: ") + e.what());
  }
}

}  // namespace tilvane::server
