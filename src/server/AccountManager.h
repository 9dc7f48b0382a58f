// The player's identity on the game backend. At start it creates the client, restores the remembered
// account (non-guest kinds before the guest) or makes a new guest account and uploads the local data. It
// offers sign-in, link, unlink, sign-out and account deletion, and decides what happens to the local data
// when the account changes: kept when the new credential is the same server user; replaced by the
// server's copy, then a restart, when it is another user. A restart that was cut short is finished at the
// next start (UserData.RequiresDataReload).
//
// One account operation runs at a time: a second one returns false at once. A refused link leaves the
// device's record (custom id and linked accounts) as it was. Start-up errors are logged and retried with
// the growing reconnection delay. Main thread only.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <typeindex>
#include <vector>

#include "platform/async/Task.h"
#include "platform/backend/BackendTypes.h"
#include "platform/di/Lifecycle.h"
#include "server/AccountPopups.h"
#include "server/AccountProvider.h"
#include "server/LockFreeEvent.h"
#include "server/ReconnectionDelay.h"

namespace tilvane::app {
struct BuildConfigs;
class SessionData;
struct NakamaConnectionData;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::server {

class IErrorMessages;
class IGameReloader;
class ILoadingOverlay;

class BackendRequestSender;
class ConfigsManager;
class IBackendClientFactory;
class ServerData;
class ServerStorageManager;

class AccountManager : public di::IInitializable {
 public:
  static constexpr double ClientTimeoutSeconds = 8.0;
  static constexpr int RestartDelayMilliseconds = 1000;
  static constexpr double SignOutFlushTimeout = 10.0;
  static constexpr float SignOutLoadingTimeOut = 12.0f;

  AccountManager();
  ~AccountManager() override;
  void Inject(di::Injector& in);
  void Initialize() override;

  template <class T>
  async::Task<bool> SignIn() {
    return PublicSignIn(FindProvider<T>(), true);
  }
  template <class T>
  async::Task<bool> Link() {
    return PublicSignIn(FindProvider<T>(), false);
  }
  template <class T>
  async::Task<bool> Unlink() {
    return PublicUnlink(FindProvider<T>());
  }
  template <class T>
  bool IsSignedIn() {
    AccountProvider* provider = FindProvider<T>();
    return provider && provider->IsSignedIn();
  }

  async::Task<bool> SignOut(bool shouldSaveGame);
  void DeleteAccount();
  bool CanSignIn() const { return Initialized; }
  int GetReconnectionDelay();
  void ReportConnectionSuccessful() { _reconnectionDelay.Reset(); }
  async::Task<> ReloadGameData();
  async::Task<> SaveGameData();
  // After a sign-in that made the player's account again on a backend started afresh: the local data goes up.
  async::Task<> SaveGameDataOfARemadeAccount(backend::Session session);
  void StartSavingGameData() { Run(SaveGameData()); }
  void ResetSession();
  // The alternative connection when a request to the primary fails, but only when it is TLS too.
  async::Task<app::NakamaConnectionData> SwitchToHttpSchemeIfDeviceHasProblemWithHttps();

  bool Initialized = false;
  LockFreeEvent<> OnInitialized;

 private:
  // Keeps a started routine until it ends (finished ones are let go as the next starts).
  void Run(async::Task<> routine);
  struct InternalSignInResult {
    bool success = false;
    bool accountNotFound = false;
    bool shouldReloadData = false;
  };

  template <class T>
  AccountProvider* FindProvider() {
    for (AccountProvider* provider : NonGuestProviders())
      if (dynamic_cast<T*>(provider)) return provider;
    return nullptr;
  }
  const std::vector<AccountProvider*>& NonGuestProviders();

  async::Task<> InitializeRoutine();
  async::Task<bool> RestoreAccount();  // one attempt; true when start-up may finish
  async::Task<InternalSignInResult> SignIn(AccountProvider* provider, bool isGuest, bool isInitial, bool allowReload);
  async::Task<bool> PublicSignIn(AccountProvider* provider, bool allowReload);
  async::Task<bool> PublicUnlink(AccountProvider* provider);
  bool LockAccountOperation();
  void UnlockAccountOperation() { _isAccountOperationLocked = false; }
  void OnDeleteAccountSucceed(backend::RpcResult reply);
  void OnDeleteAccountFailed();
  void OnAccountInvalidated(bool accountNotFound);
  async::Task<> Relogin();
  async::Task<> ReloadAndRestart();
  void ResetAndRestart();
  void ResetGameData();
  void RestartGame();
  void SetSession(const backend::Session& session, bool isGuest, bool isInitialConnection);
  void LockSync(int timeOut);
  void UnlockSync();
  void GuaranteeGameDataReload();
  void FinishLoading();

  ServerStorageManager* serverStorageManager = nullptr;
  storage::PlayerPrefsManager* playerPrefsManager = nullptr;
  const app::BuildConfigs* buildConfigs = nullptr;
  ServerData* serverData = nullptr;
  app::SessionData* sessionData = nullptr;
  ConfigsManager* configsManager = nullptr;
  IGameReloader* gameReloader = nullptr;
  BackendRequestSender* backendRequestSender = nullptr;
  IErrorMessages* uiMessageManager = nullptr;
  ILoadingOverlay* uiEventManager = nullptr;
  IAccountInvalidatedPopups* _accountInvalidatedPopups = nullptr;
  IBackendClientFactory* _clientFactory = nullptr;
  AccountProvider* _guestAccountProvider = nullptr;
  std::vector<AccountProvider*> _accountProviders;
  // Built on first use: one provider per type, in binding order, the guest's type left out.
  std::optional<std::vector<AccountProvider*>> _typeToNonGuestAccountProvider;
  bool _initializationStarted = false;
  bool _isAccountOperationLocked = false;
  ReconnectionDelay _reconnectionDelay;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  // The manager's own routines (its start, saves, deletion, sign-in again): they die with it, so none of them
  // wakes after the manager is gone. Last, so they go first.
  std::vector<async::Task<>> _routines;
};

}  // namespace tilvane::server
