// The guest kind of account: the device's unique identifier is the custom-id input. The older guest
// record (device authentication by `GuestId`) is migrated to a "Guest-" custom id of the same server user
// and then unlinked from it.
#pragma once
#include "server/GeneralAccountProvider.h"

namespace tilvane::app {
class DeviceIdHelper;
}

namespace tilvane::server {

class GuestAccountProvider : public GeneralAccountProvider {
 public:
  void Inject(di::Injector& in) override;

  std::string GetProviderId() override { return "Guest"; }
  std::string GetCustomIdPrefix() override { return "Guest-"; }
  bool ShowLoadingOnSignIn() override { return false; }
  bool ShowLoadingOnUnlink() override { return false; }
  async::Task<HandleSignInResult> HandleSignIn() override;
  void HandleSignOut() override {}
  // Forgets the guest on this device only; the server account keeps its credentials.
  async::Task<bool> HandleUnlink() override { co_return true; }
  bool OldIsSignedIn() override;
  async::Task<SessionResult> OldGetSession() override;
  void OldClearAccountData() override;
  void OnNewGetSessionSuccess(const backend::Session& session) override;

  async::Task<> RemoveOldLink(backend::Session session);

 private:
  app::DeviceIdHelper* _deviceIdHelper = nullptr;
};

}  // namespace tilvane::server
