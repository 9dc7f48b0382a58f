// The two ways the game reaches its backend. EmbeddedBackendClientFactory opens the backend in the data
// folder ("backend.db") with the game's server functions, so the game plays with no set-up; a backend.db that
// is there but is no good database of the backend (empty, not SQLite, damaged, without its tables) is never
// deleted: it is moved aside as backend.db.corrupt-<n> with a message, and a fresh one takes its place;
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
  bool StartedAfresh() const override { return _startedAfresh; }

 private:
  std::unique_ptr<backend::EmbeddedBackend> OpenBackend();
  void MoveAside(const std::string& problem);

  std::filesystem::path _dataFolder;
  std::filesystem::path _assetsRoot;
  std::string _googleTokenKey;
  std::unique_ptr<backend::EmbeddedBackend> _backend;
  bool _startedAfresh = false;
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
