// The two ways the game reaches its backend. EmbeddedBackendClientFactory opens the backend in the data
// folder ("backend.db") with the game's server functions, so the game plays with no set-up;
// WireBackendClientFactory talks to a server at an address ("--server URL", else the build's primary
// connection) with the build's server key.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/backend/ServerAddress.h"
#include "server/IBackendClientFactory.h"

namespace tilvane::backend {
class EmbeddedBackend;
}

namespace tilvane::server {

class EmbeddedBackendClientFactory final : public IBackendClientFactory {
 public:
  static constexpr const char* DatabaseFileName = "backend.db";

  // `googleTokenKey`: the key of the test identity's Google tokens (a setting; empty refuses Google).
  EmbeddedBackendClientFactory(std::filesystem::path dataFolder, std::filesystem::path assetsRoot,
                               std::string googleTokenKey);
  ~EmbeddedBackendClientFactory() override;

  std::shared_ptr<backend::IClient> CreateClient(const app::NakamaConnectionData& connection,
                                                 double timeoutSeconds) override;

 private:
  std::filesystem::path _dataFolder;
  std::filesystem::path _assetsRoot;
  std::string _googleTokenKey;
  std::unique_ptr<backend::EmbeddedBackend> _backend;
};

class WireBackendClientFactory final : public IBackendClientFactory {
 public:
  // Without an address the connection data's scheme, domain and port are used.
  explicit WireBackendClientFactory(std::optional<backend::ServerAddress> address = std::nullopt);

  std::shared_ptr<backend::IClient> CreateClient(const app::NakamaConnectionData& connection,
                                                 double timeoutSeconds) override;

 private:
  std::optional<backend::ServerAddress> _address;
};

}  // namespace tilvane::server
