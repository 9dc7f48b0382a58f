#include "server/BackendClientFactories.h"

#include "app/config/BuildConfigs.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/EmbeddedClient.h"
#include "platform/backend/WireClient.h"
#include "server/functions/GameServerFunctions.h"

namespace tilvane::server {

EmbeddedBackendClientFactory::EmbeddedBackendClientFactory(std::filesystem::path dataFolder,
                                                           std::filesystem::path assetsRoot, std::string googleTokenKey)
    : _dataFolder(std::move(dataFolder)), _assetsRoot(std::move(assetsRoot)), _googleTokenKey(std::move(googleTokenKey)) {}

EmbeddedBackendClientFactory::~EmbeddedBackendClientFactory() = default;

std::shared_ptr<backend::IClient> EmbeddedBackendClientFactory::CreateClient(const app::NakamaConnectionData&,
                                                                             double) {
  if (!_backend) {
    backend::EmbeddedBackend::Options options;
    options.databaseFile = _dataFolder / DatabaseFileName;
    options.googleTokenKey = _googleTokenKey;
    // The in-process backend serves one player on their own machine: nothing of another player to guard.
    options.development = true;
    auto made = std::make_unique<backend::EmbeddedBackend>(std::move(options));
    GameServerFunctions::Install(*made, _assetsRoot);
    _backend = std::move(made);
  }
  return std::make_shared<backend::EmbeddedClient>(*_backend);
}

WireBackendClientFactory::WireBackendClientFactory(std::optional<backend::ServerAddress> address)
    : _address(std::move(address)) {}

std::shared_ptr<backend::IClient> WireBackendClientFactory::CreateClient(const app::NakamaConnectionData& connection,
                                                                         double timeoutSeconds) {
  backend::ServerAddress address =
      _address ? *_address : backend::ServerAddress{connection.scheme, connection.domain, connection.port};
  return std::make_shared<backend::WireClient>(std::move(address), connection.key, timeoutSeconds);
}

}  // namespace tilvane::server
