/*
 * Runs the player's account from client creation at start-up to sign-out and deletion.
 * InitializeRoutine retries until there is a client and RestoreAccount reports that start-up may
 * finish, then raises OnInitialized or completes a pending reload. Interactive sign-in, linking
 * and first-time guest creation share the private SignIn, which swaps sessions and, for another
 * server user, replaces the local data and restarts. Two guards hold this together: the operation
 * lock, which its holder must release, and the shared alive flag, which routines and callbacks
 * check before touching the manager.
 */
#include "server/AccountManager.h"

#include <typeinfo>

#include "app/config/BuildConfigs.h"
#include "app/config/DesignConfigs.h"
#include "app/services/LogHelper.h"
#include "app/services/SessionData.h"
#include "platform/async/RunOnWorker.h"
#include "platform/async/Waits.h"
#include "platform/backend/ApiResponseException.h"
#include "platform/backend/HttpTransport.h"
#include "platform/backend/IClient.h"
#include "platform/di/Injector.h"
#include "server/BackendRequestSender.h"
#include "server/ConfigsManager.h"
#include "server/IErrorMessages.h"
#include "server/IGameReloader.h"
#include "server/ILoadingOverlay.h"
#include "server/IBackendClientFactory.h"
#include "server/ServerConstants.h"
#include "server/ServerData.h"
#include "server/ServerStorageManager.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/UserData.h"

namespace tilvane::server {

using app::LogHelper;

AccountManager::AccountManager() = default;
// Routines and popup callbacks hold their own reference to this flag, so they can still read it
// after the manager is gone.
AccountManager::~AccountManager() { *_alive = false; }

void AccountManager::Run(async::Task<> routine) {
  // Unfinished tasks stay in the list, since destroying one would end its routine midway. A
  // routine that calls Run is itself unfinished and so is kept.
  std::erase_if(_routines, [](const async::Task<>& running) { return running.IsCompleted(); });
  _routines.push_back(std::move(routine));
}

void AccountManager::Inject(di::Injector& in) {
  in(serverStorageManager)(playerPrefsManager)(buildConfigs)(serverData)(sessionData)(configsManager)(
      gameReloader)(backendRequestSender)(_clientFactory)(_accountProviders);
  // These three may stay null, so each use checks them first. The bindings above are used
  // unchecked.
  in.Optional(uiMessageManager).Optional(uiEventManager).Optional(_accountInvalidatedPopups);
  in.WithId("GuestAccount", _guestAccountProvider);
}

// Compares dynamic types, so the first provider bound of a type wins. The list is not changed once
// built, which lets callers keep iterating over it across a co_await.
const std::vector<AccountProvider*>& AccountManager::NonGuestProviders() {
  if (!_typeToNonGuestAccountProvider) {
    _typeToNonGuestAccountProvider.emplace();
    for (AccountProvider* provider : _accountProviders) {
      if (typeid(*provider) == typeid(*_guestAccountProvider)) continue;
      bool known = false;
      for (AccountProvider* kept : *_typeToNonGuestAccountProvider) known = known || typeid(*kept) == typeid(*provider);
      if (!known) _typeToNonGuestAccountProvider->push_back(provider);
    }
  }
  return *_typeToNonGuestAccountProvider;
}

int AccountManager::GetReconnectionDelay() {
  // The value is in milliseconds, so callers here divide by 1000 for Delay. Asking takes the next
  // step of the growing delay, so call it once per wait.
  return _reconnectionDelay.Next(configsManager->GetConfigOfType<app::DesignConfigs>());
}

void AccountManager::FinishLoading() {
  if (uiEventManager) uiEventManager->FinishLoading(false);
}

// Returns true when another operation already holds the lock, and the caller must then back out.
// On false the caller has just taken it and must unlock on each way out.
bool AccountManager::LockAccountOperation() {
  if (_isAccountOperationLocked) return true;
  _isAccountOperationLocked = true;
  return false;
}

void AccountManager::Initialize() {
  if (_initializationStarted) return;
  _initializationStarted = true;
  Run(InitializeRoutine());
}

async::Task<> AccountManager::InitializeRoutine() {
  // A local copy of the pointer: after a wait the manager may be gone, and this can be read
  // without going through it.
  auto alive = _alive;
  const app::NakamaConnectionData connection = buildConfigs->primaryNakamaConnectionData;
  co_await async::Delay(0.001);
  while (*alive && !serverData->Client) {
    try {
      serverData->Client = _clientFactory->CreateClient(connection, ClientTimeoutSeconds);
    } catch (const std::exception& e) {
      LogHelper::WriteError(std::string("[AccountManager]: Error on client creation: ") + e.what());
    }
    // The wait stands outside the handler because co_await is not allowed in a catch block. A
    // thrown error and a null client both lead here.
    if (!serverData->Client) co_await async::Delay(GetReconnectionDelay() / 1000.0);
  }
  if (!*alive) co_return;
  // Account restoration starts again from the short delay, whatever client creation had built up.
  _reconnectionDelay.Reset();
  // Has to be recorded before RestoreAccount, which relies on it to decide whether a newly made
  // account gets the local data.
  serverData->BackendStartedAfresh = _clientFactory->StartedAfresh();
  serverData->CurrentCoreGameLevel = playerPrefsManager->CoreGameData->CurrentLevel();
  // A reload of an earlier run did not finish: nothing local may reach the server before it does.
  if (playerPrefsManager->UserData->RequiresDataReload()) serverData->LockSavingToServer();

  for (;;) {
    bool done = false;
    try {
      auto attempt = RestoreAccount();
      done = co_await std::move(attempt);
    } catch (const std::exception& e) {
      LogHelper::WriteError(std::string("[AccountManager]: Error on account initialization: ") + e.what());
    }
    if (!*alive) co_return;
    if (done) break;
    co_await async::Delay(GetReconnectionDelay() / 1000.0);
    if (!*alive) co_return;
  }

  _reconnectionDelay.Reset();
  // Covers a reload left over from an earlier run. This path restarts the game, so Initialized
  // stays false and no event is raised.
  if (playerPrefsManager->UserData->RequiresDataReload()) {
    co_await ReloadAndRestart();
    co_return;
  }
  // Set before the event, so that a handler may sign in at once: PublicSignIn refuses while this
  // is false.
  Initialized = true;
  OnInitialized.Invoke();
}

// Tries the signed-in non-guest providers in binding order and stops at the first session; the
// guest is considered only when none of them is signed in. False asks InitializeRoutine for
// another attempt.
async::Task<bool> AccountManager::RestoreAccount() {
  bool signedInToNonGuest = false;
  bool authenticated = false;
  bool invalidated = true;
  for (AccountProvider* provider : NonGuestProviders()) {
    if (!provider->IsSignedIn()) continue;
    signedInToNonGuest = true;
    if (_guestAccountProvider->IsSignedIn()) co_await _guestAccountProvider->Unlink();
    const SessionResult result = co_await provider->GetSession();
    // Stays true only while each provider tried reports its account invalid. With one invalid and
    // one merely unreachable it turns false, and the attempt is repeated.
    invalidated = invalidated && result.isInvalid;
    if (result.session) {
      authenticated = true;
      SetSession(*result.session, false, true);
      _reconnectionDelay.Reset();
      co_await SaveGameDataOfARemadeAccount(*result.session);
      break;
    }
  }
  if (invalidated && signedInToNonGuest) {
    OnAccountInvalidated(false);
    // Start-up finishes without a session here; the popup's choice then leads to Relogin or to a
    // reset.
    co_return true;
  }
  // Returns before the guest branch, so a failed connection does not give a player with a linked
  // account a new guest one.
  if (signedInToNonGuest) co_return authenticated;

  if (_guestAccountProvider->IsSignedIn()) {
    const SessionResult result = co_await _guestAccountProvider->GetSession();
    if (result.session) {
      SetSession(*result.session, true, true);
      co_await SaveGameDataOfARemadeAccount(*result.session);
      co_return true;
    }
    // No session, yet not invalid: the failure may pass, so try again rather than replace the
    // guest account.
    if (!result.isInvalid) co_return false;
    LogHelper::WriteLog("[AccountManager]: Guest account invalidated! Creating a new guest account...");
    const InternalSignInResult created = co_await SignIn(_guestAccountProvider, true, true, true);
    if (created.success) {
      LogHelper::WriteLog("[AccountManager]: Guest account created successfully.");
      co_await SaveGameData();
    }
    co_return true;
  }

  // A first start: the local data becomes the new guest account's server copy.
  const InternalSignInResult created = co_await SignIn(_guestAccountProvider, true, true, true);
  if (!created.success) co_return false;
  LogHelper::WriteLog("[AccountManager]: Guest account created successfully.");
  co_await SaveGameData();
  co_return true;
}

// The common path of first sign-in, interactive sign-in and linking. Linking passes allowReload as
// false. If the lock is taken, the result has all its fields false.
async::Task<AccountManager::InternalSignInResult> AccountManager::SignIn(AccountProvider* provider, bool isGuest,
                                                                        bool isInitial, bool allowReload) {
  if (LockAccountOperation()) co_return InternalSignInResult{};
  const SignInResult result = co_await provider->SignIn(true);
  // Tested before the session: even a valid session is turned down when it belongs to another
  // server user and a reload is not allowed. The current session and the game data stay as they
  // are.
  if (result.shouldReloadData && !allowReload) {
    UnlockAccountOperation();
    FinishLoading();
    co_return InternalSignInResult{false, result.accountNotFound, true};
  }
  if (!result.session) {
    UnlockAccountOperation();
    FinishLoading();
    co_return InternalSignInResult{false, result.accountNotFound, result.shouldReloadData};
  }
  if (!isGuest && _guestAccountProvider->IsSignedIn()) co_await _guestAccountProvider->Unlink();
  if (result.shouldReloadData) {
    // Another server user: its copy replaces the local data, then the game restarts.
    LockSync(-1);
    // Marked before the session changes, so a run cut short from here on finishes the reload at
    // its next start.
    GuaranteeGameDataReload();
    // RestoreAccount takes the first provider with a session, so another one left signed in could
    // win after the restart.
    for (AccountProvider* other : NonGuestProviders())
      if (other != provider && other->IsSignedIn()) other->SignOut();
    SetSession(*result.session, isGuest, isInitial);
    // The operation lock is still held during the reload, which keeps a second account operation
    // from starting in between.
    co_await ReloadAndRestart();
  } else {
    SetSession(*result.session, isGuest, isInitial);
  }
  UnlockAccountOperation();
  FinishLoading();
  co_return InternalSignInResult{true, result.accountNotFound, result.shouldReloadData};
}

async::Task<bool> AccountManager::PublicSignIn(AccountProvider* provider, bool allowReload) {
  if (!Initialized) {
    if (uiMessageManager) uiMessageManager->ShowNetworkError();
    co_return false;
  }
  if (!provider) co_return false;
  storage::UserData& user = *playerPrefsManager->UserData;
  // Read before SignIn. If another operation held the lock, SignIn did nothing, and changes to the
  // record in the meantime belong to that operation and must not be undone.
  const bool wasLocked = _isAccountOperationLocked;
  // Copies, because SignIn may change the stored values before they are compared.
  const std::string customToken = user.CustomToken();
  const std::vector<std::string> linkedAccounts = user.LinkedAccounts();
  const InternalSignInResult result = co_await SignIn(provider, false, false, allowReload);
  // A refused link must not leave the device signed in with the new credential it recorded on the way.
  if (!allowReload && !result.success && !wasLocked &&
      (user.CustomToken() != customToken || user.LinkedAccounts() != linkedAccounts)) {
    user.SetCustomToken(customToken);
    user.SetLinkedAccounts(linkedAccounts);
  }
  co_return result.success;
}

// Unlinks only while another non-guest provider is signed in, so the last such credential cannot
// be removed this way; the result is then false.
async::Task<bool> AccountManager::PublicUnlink(AccountProvider* provider) {
  if (LockAccountOperation()) co_return false;
  if (!provider) {
    UnlockAccountOperation();
    co_return false;
  }
  bool anotherSignedIn = false;
  for (AccountProvider* other : NonGuestProviders())
    anotherSignedIn = anotherSignedIn || (other != provider && other->IsSignedIn());
  bool result = false;
  if (anotherSignedIn) result = co_await provider->Unlink();
  UnlockAccountOperation();
  co_return result;
}

async::Task<bool> AccountManager::SignOut(bool shouldSaveGame) {
  if (LockAccountOperation()) co_return false;
  if (shouldSaveGame) {
    // The overlay's 12 second limit is longer than the 10 second flush, so the flush gives its
    // answer first.
    if (uiEventManager) uiEventManager->StartLoading(false, true, SignOutLoadingTimeOut, false, false);
    const bool flushed = co_await serverStorageManager->WriteAllNowAndWait(SignOutFlushTimeout);
    FinishLoading();
    // An unfinished flush cancels the sign-out, so that progress not yet on the server is not
    // wiped by the reset.
    if (!flushed) {
      UnlockAccountOperation();
      if (uiMessageManager) uiMessageManager->ShowNetworkError();
      co_return false;
    }
  }
  bool any = false;
  // SignOut stands before the `||`, so one success does not skip the providers that follow.
  for (AccountProvider* provider : NonGuestProviders())
    if (provider->IsSignedIn()) any = provider->SignOut() || any;
  // With only a guest nothing is signed out and the result is false; OnDeleteAccountSucceed relies
  // on that to do the reset itself.
  if (any) ResetAndRestart();
  UnlockAccountOperation();
  co_return any;
}

void AccountManager::DeleteAccount() {
  if (LockAccountOperation()) return;
  auto alive = _alive;
  // Takes its state as parameters instead of captures: parameters are copied into the coroutine's
  // frame, while captures would die with this lambda when DeleteAccount returns.
  const auto send = [](AccountManager* self, std::shared_ptr<bool> alive) -> async::Task<> {
    try {
      auto send = self->backendRequestSender->ExplicitRequestWithLoading(
          ServerConstants::DeleteAccountRpcId,
          [self, alive](ErrorCode) {
            if (*alive) self->OnDeleteAccountFailed();
          },
          [self, alive](backend::RpcResult reply) {
            if (*alive) self->OnDeleteAccountSucceed(std::move(reply));
          });
      co_await std::move(send);
    } catch (const std::exception& e) {
      LogHelper::WriteError(std::string("[AccountManager]: Account deletion failed: ") + e.what());
      // The callbacks release the lock for a reply or a reported error; this covers an exception.
      if (*alive) self->UnlockAccountOperation();
    }
  };
  Run(send(this, alive));
}

void AccountManager::OnDeleteAccountSucceed(backend::RpcResult) {
  // Must come before SignOut, which takes the same lock and would otherwise return false without
  // signing out.
  UnlockAccountOperation();
  auto alive = _alive;
  const auto signOut = [](AccountManager* self, std::shared_ptr<bool> alive) -> async::Task<> {
    // No save first: the account it would go to has just been deleted.
    const bool signedOut = co_await self->SignOut(false);
    // Only a guest: nothing to sign out of, so reset here. Either way the next start is a new guest.
    if (*alive && !signedOut) self->ResetAndRestart();
  };
  Run(signOut(this, alive));
}

void AccountManager::OnDeleteAccountFailed() {
  UnlockAccountOperation();
  if (uiMessageManager) uiMessageManager->ShowNetworkError();
}

void AccountManager::OnAccountInvalidated(bool accountNotFound) {
  // Without popups there is nobody to ask, so neither a new sign-in nor a reset is started.
  if (!_accountInvalidatedPopups) return;
  auto alive = _alive;
  _accountInvalidatedPopups->ShowAccountInvalidated(
      accountNotFound,
      [this, alive] {
        if (*alive) Run(Relogin());
      },
      [this, alive] {
        if (*alive) ResetAndRestart();
      });
}

async::Task<> AccountManager::Relogin() {
  for (AccountProvider* provider : NonGuestProviders()) {
    if (!provider->IsSignedIn()) continue;
    // Passed as an initial connection, so that SetSession announces the session which start-up
    // could not create.
    const InternalSignInResult result = co_await SignIn(provider, false, true, true);
    // Shows the popup again, so the player can retry or reset as often as needed.
    if (!result.success) OnAccountInvalidated(result.accountNotFound);
    co_return;
  }
  ResetAndRestart();
}

async::Task<> AccountManager::SaveGameData() {
  // Cleared only after the upload has ended; a run cut short or an upload that throws leaves the
  // save marked as due.
  playerPrefsManager->UserData->SetRequiresDataSave(true);
  // Every write is gated as it starts, inside this call: the whole local data goes to the new account.
  serverStorageManager->SetAccountUploadInProgress(true);
  auto save = playerPrefsManager->SaveAllDataToServer();
  // Lowered before the wait, so the gate is open just while this upload's writes start and not
  // while they are in flight.
  serverStorageManager->SetAccountUploadInProgress(false);
  co_await std::move(save);
  playerPrefsManager->UserData->SetRequiresDataSave(false);
}

// The session comes by value so that the coroutine owns it across its waits. Both conditions are
// needed: an account that already existed, or a store that was kept, leaves the server's copy
// alone.
async::Task<> AccountManager::SaveGameDataOfARemadeAccount(backend::Session session) {
  if (!serverData->BackendStartedAfresh || !session.Created) co_return;
  LogHelper::WriteLog("[AccountManager]: The backend's store was started afresh; this player's account is made again "
                      "and the game's data is its server copy.");
  co_await SaveGameData();
}

void AccountManager::GuaranteeGameDataReload() {
  // The local data is about to be replaced, so a save still due is dropped and only the reload
  // stays pending.
  playerPrefsManager->UserData->SetRequiresDataSave(false);
  playerPrefsManager->UserData->SetRequiresDataReload(true);
}

async::Task<> AccountManager::ReloadGameData() {
  GuaranteeGameDataReload();
  serverData->InvalidateServerWrites();
  co_await playerPrefsManager->ReadAllDataFromServer();
  // Reached only once the read has succeeded. If it throws, the mark stays and the next start
  // reloads.
  playerPrefsManager->UserData->SetRequiresDataReload(false);
}

async::Task<> AccountManager::ReloadAndRestart() {
  LockSync(-1);
  // If this throws, the game does not restart and saving stays locked, which keeps half-replaced
  // data from reaching the server.
  co_await ReloadGameData();
  UnlockSync();
  RestartGame();
}

void AccountManager::ResetGameData() {
  playerPrefsManager->UserData->ResetData();
  serverData->ResetData();
  playerPrefsManager->ResetAllData();
  serverData->InvalidateServerWrites();
}

void AccountManager::ResetAndRestart() {
  serverData->ResetData();
  ResetGameData();
  RestartGame();
}

void AccountManager::RestartGame() { gameReloader->ReloadGame(true, RestartDelayMilliseconds); }

void AccountManager::ResetSession() { serverData->ResetData(); }

void AccountManager::SetSession(const backend::Session& session, bool isGuest, bool isInitialConnection) {
  serverData->SetAuthData(session, playerPrefsManager, isGuest, isInitialConnection);
  // Raised after the auth data is stored, so listeners find the session in place.
  if (isInitialConnection) sessionData->InvokeOnSessionCreated();
}

// The argument has no effect: the lock lasts until UnlockSync, whatever number is passed.
void AccountManager::LockSync(int) { serverData->LockSavingToServer(); }
void AccountManager::UnlockSync() { serverData->UnlockSavingToServer(); }

async::Task<app::NakamaConnectionData> AccountManager::SwitchToHttpSchemeIfDeviceHasProblemWithHttps() {
  const app::NakamaConnectionData primary = buildConfigs->primaryNakamaConnectionData;
  const app::NakamaConnectionData alternative = buildConfigs->alternativeNakamaConnectionData;
  backend::ServerAddress address{primary.scheme, primary.domain, primary.port};
  bool reached = true;
  try {
    // The address is captured by value because the request runs on another thread. The reply is
    // ignored; only an exception counts as not reached.
    auto probe = async::RunOnWorker([address] {
      backend::HttpRequest request;
      request.Method = "GET";
      request.Target = "/";
      backend::HttpTransport::Send(address, request, ClientTimeoutSeconds, 64 * 1024, "connection probe");
    });
    co_await std::move(probe);
  } catch (const std::exception&) {
    reached = false;
  }
  // Falling back to an address without TLS would send the player's session in the clear.
  if (!reached && alternative.scheme == "https") co_return alternative;
  co_return primary;
}

}  // namespace tilvane::server
