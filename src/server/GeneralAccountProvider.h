// The custom-id scheme shared by every kind of account. The kind's own step supplies an input (a device
// identifier, a Google id token, an e-mail address); the general step turns it into a fresh custom id
// (the kind's prefix and 16 hexadecimal digits of SHA-256 over the input, the time and a new GUID), links
// it to the right server account or creates one, and records it in UserData. Later starts sign in with
// that id alone. An older credential path per kind is only read and migrated, never made anew.
//
// No credential (id, token, e-mail, password) is ever logged.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "server/AccountProvider.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
class UserData;
}  // namespace tilvane::storage
namespace tilvane::server {

class ILoadingOverlay;

class ServerData;

class GeneralAccountProvider : public AccountProvider {
 public:
  struct HandleSignInResult {
    std::optional<backend::Session> session;
    std::string customTokenInput;  // empty: the sign-in failed
    bool shouldReloadData = false;
    bool accountNotFound = false;

    static HandleSignInResult Failed() { return {}; }
    static HandleSignInResult AccountNotFound() { return {std::nullopt, "", false, true}; }
  };

  static constexpr float SignInLoadingTimeOut = 20.0f;

  virtual void Inject(di::Injector& in);

  bool IsSignedIn() override { return IsSignedInNew() || OldIsSignedIn(); }
  async::Task<SessionResult> GetSession() override;
  async::Task<SignInResult> SignIn(bool skipFinishLoading) override;
  async::Task<SignInResult> SignIn(std::optional<backend::Session> sessionOverrideForNullSession,
                                   bool skipFinishLoading);
  bool SignOut() override;
  async::Task<bool> Unlink() override;

  bool IsSignedInNew();
  // The custom id for an input: the prefix and the first 16 hexadecimal digits of SHA-256 over the input,
  // the Unix time and a new GUID.
  std::string MakeCustomId(const std::string& customTokenInput);
  static std::string ComputeSha256Hash(const std::string& rawData);
  static std::int32_t GetUnixEpochTime();

  virtual std::string GetProviderId() = 0;
  virtual std::string GetCustomIdPrefix() = 0;
  virtual bool ShowLoadingOnSignIn() = 0;
  virtual bool ShowLoadingOnUnlink() = 0;
  virtual async::Task<HandleSignInResult> HandleSignIn() = 0;
  virtual void HandleSignOut() = 0;
  virtual async::Task<bool> HandleUnlink() = 0;
  virtual bool OldIsSignedIn() { return false; }
  virtual async::Task<SessionResult> OldGetSession();
  virtual void OldClearAccountData() {}
  virtual void OnNewGetSessionSuccess(const backend::Session&) {}

 protected:
  storage::UserData& User();
  void StartLoading();
  void FinishLoading();

  storage::PlayerPrefsManager* playerPrefsManager = nullptr;
  ServerData* serverData = nullptr;
  ILoadingOverlay* uiEventManager = nullptr;
};

}  // namespace tilvane::server
