// Makes the game-backend client the account manager starts with: the embedded backend in the data folder
// by default, or the wire client for "--server URL". The connection data is the build's primary one.
#pragma once
#include <memory>

namespace tilvane::app {
struct NakamaConnectionData;
}
namespace tilvane::backend {
class IClient;
}

namespace tilvane::server {

class IBackendClientFactory {
 public:
  virtual ~IBackendClientFactory() = default;
  // Throws when the client cannot be made; the account manager logs it and tries again later.
  virtual std::shared_ptr<backend::IClient> CreateClient(const app::NakamaConnectionData& connection,
                                                         double timeoutSeconds) = 0;
  // True once CreateClient had to start the backend's store afresh (a damaged one was moved aside): the
  // accounts it held are gone, and the player's own sign-in makes theirs again.
  virtual bool StartedAfresh() const { return false; }
};

}  // namespace tilvane::server
