/*
 * Runs sign-in, session renewal, sign-out and unlinking for every kind of account, leaving the
 * kind's own steps to virtual methods. SignIn turns the input from HandleSignIn into a custom id,
 * registers it with the server and stores it in UserData; GetSession later authenticates with that
 * stored id. The Old methods serve an earlier credential, which is consulted only when the new
 * scheme is not signed in.
 */
#include "server/GeneralAccountProvider.h"

#include <algorithm>

#include "app/services/LogHelper.h"
#include "platform/backend/ApiResponseException.h"
#include "platform/backend/IClient.h"
#include "platform/core/Clock.h"
#include "platform/crypto/Hash.h"
#include "platform/crypto/Uuid.h"
#include "platform/di/Injector.h"
#include "server/ServerData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/UserData.h"
#include "server/ILoadingOverlay.h"

namespace tilvane::server {

using app::LogHelper;
using backend::ApiResponseException;

void GeneralAccountProvider::Inject(di::Injector& in) {
  in(playerPrefsManager)(serverData).Optional(uiEventManager);
}

storage::UserData& GeneralAccountProvider::User() { return *playerPrefsManager->UserData; }

void GeneralAccountProvider::StartLoading() {
  if (uiEventManager) uiEventManager->StartLoading(false, true, SignInLoadingTimeOut, false, false);
}

void GeneralAccountProvider::FinishLoading() {
  if (uiEventManager) uiEventManager->FinishLoading(false);
}

bool GeneralAccountProvider::IsSignedInNew() {
  // The custom token is one value for all kinds of account, so the provider id in the list tells
  // which kind is signed in. SignOut removes only the id from the list, which is enough to make
  // this false.
  const auto& linked = User().LinkedAccounts();
  return !User().CustomToken().empty() && std::find(linked.begin(), linked.end(), GetProviderId()) != linked.end();
}

std::string GeneralAccountProvider::ComputeSha256Hash(const std::string& rawData) {
  return crypto::Hash::Sha256Hex(std::string_view(rawData));
}

std::int32_t GeneralAccountProvider::GetUnixEpochTime() {
  return static_cast<std::int32_t>(core::Clock::Current().UnixSeconds());
}

std::string GeneralAccountProvider::MakeCustomId(const std::string& customTokenInput) {
  // The time and GUID make each result different even for the same input, so the id cannot be
  // computed again and has to be stored. With the prefix "Email-" it is 6 + 16 = 22 characters
  // long.
  const std::string raw = customTokenInput + std::to_string(GetUnixEpochTime()) + crypto::Uuid::NewUuid();
  return GetCustomIdPrefix() + ComputeSha256Hash(raw).substr(0, 16);
}

async::Task<SessionResult> GeneralAccountProvider::OldGetSession() { co_return SessionResult{}; }

async::Task<SessionResult> GeneralAccountProvider::GetSession() {
  if (!IsSignedInNew()) {
    if (OldIsSignedIn()) co_return co_await OldGetSession();
    co_return SessionResult{};
  }
  std::optional<backend::Session> session;
  try {
    // Made again when the backend lost its accounts, under the same credentials: the same player signs back in.
    auto call = serverData->Client->AuthenticateCustomAsync(User().CustomToken(), "", serverData->BackendStartedAfresh);
    session = co_await std::move(call);
  } catch (const ApiResponseException& e) {
    // These two statuses alone set the second field, which lets the caller tell a refused id from
    // a failure such as a lost connection. The stored token is left as it is in both cases.
    if (e.StatusCode == 401 || e.StatusCode == 404) co_return SessionResult{std::nullopt, true};
    LogHelper::WriteError(std::string("[GeneralAccountProvider]: Auth error: ") + e.what());
  } catch (const std::exception& e) {
    LogHelper::WriteError(std::string("[GeneralAccountProvider]: Unknown error on auth: ") + e.what());
  }
  if (!session) co_return SessionResult{};
  // Runs only for sessions obtained with the custom id; the guest provider uses it to remove its
  // older device link.
  OnNewGetSessionSuccess(*session);
  co_return SessionResult{session, false};
}

async::Task<SignInResult> GeneralAccountProvider::SignIn(bool skipFinishLoading) {
  return SignIn(std::nullopt, skipFinishLoading);
}

async::Task<SignInResult> GeneralAccountProvider::SignIn(std::optional<backend::Session> sessionOverrideForNullSession,
                                                         bool skipFinishLoading) {
  SignInResult result;
  const bool showLoading = ShowLoadingOnSignIn();
  if (showLoading) StartLoading();
  try {
    auto handle = HandleSignIn();
    const HandleSignInResult handled = co_await std::move(handle);
    if (handled.customTokenInput.empty()) {
      result = SignInResult{std::nullopt, false, handled.accountNotFound};
    } else {
      const std::string customId = MakeCustomId(handled.customTokenInput);
      // The kind's own session comes first, then the caller's override. With neither, as for a new
      // guest, the create call below makes an account for the custom id.
      std::optional<backend::Session> session = handled.session ? handled.session : sessionOverrideForNullSession;
      if (session) {
        auto link = serverData->Client->LinkCustomAsync(*session, customId);
        co_await std::move(link);
      } else {
        auto create = serverData->Client->AuthenticateCustomAsync(customId, "", true);
        session = co_await std::move(create);
      }
      // Stored only after the server has accepted the id. If the link or create call throws, both
      // lines are skipped and the device keeps its earlier token.
      User().SetCustomToken(customId);
      User().AddLinkedAccount(GetProviderId());
      result = SignInResult{session, handled.shouldReloadData, handled.accountNotFound};
    }
  } catch (const ApiResponseException& e) {
    LogHelper::WriteError(std::string("[GeneralAccountProvider]: Auth error on sign-in: ") + e.what());
  } catch (const std::exception& e) {
    LogHelper::WriteError(std::string("[GeneralAccountProvider]: Unknown error on sign-in: ") + e.what());
  }
  // Reached after failures too, since the handlers above do not return. With skipFinishLoading the
  // overlay stays up for the caller to end.
  if (showLoading && !skipFinishLoading) FinishLoading();
  co_return result;
}

bool GeneralAccountProvider::SignOut() {
  if (IsSignedInNew()) {
    HandleSignOut();
    User().RemoveLinkedAccount(GetProviderId());
    return true;
  }
  if (OldIsSignedIn()) {
    HandleSignOut();
    OldClearAccountData();
    return true;
  }
  return false;
}

async::Task<bool> GeneralAccountProvider::Unlink() {
  // Both states are read before the await, because HandleUnlink may change what is stored while it
  // runs, and they decide which record is cleared afterwards.
  const bool signedInNew = IsSignedInNew();
  const bool signedInOld = OldIsSignedIn();
  if (!signedInNew && !signedInOld) co_return false;
  const bool showLoading = ShowLoadingOnUnlink();
  if (showLoading) StartLoading();
  auto unlink = HandleUnlink();
  const bool unlinked = co_await std::move(unlink);
  // On false the local record stays, so the device still counts as signed in.
  if (unlinked) {
    if (signedInNew) {
      User().RemoveLinkedAccount(GetProviderId());
    } else {
      OldClearAccountData();
    }
  }
  if (showLoading) FinishLoading();
  co_return unlinked;
}

}  // namespace tilvane::server
