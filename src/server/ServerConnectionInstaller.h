// Binds what the server connection needs beyond the project's own bindings: the backend client factory
// (embedded by default; the wire client when a server address is given), the Google sign-in of this
// build, the analytics remote configuration, the cohort validation configs, and the message catalogue and
// popups of the account flows. Secrets come from assets/settings and are never logged.
#pragma once
#include <memory>
#include <optional>

#include "platform/backend/ServerAddress.h"
#include "platform/di/Installer.h"

namespace tilvane::backend {
class IGoogleSignIn;
}

namespace tilvane::server {

class IBackendClientFactory;
struct CohortValidationConfigs;

class ServerConnectionInstaller final : public di::Installer {
 public:
  ServerConnectionInstaller(di::DiContainer& container, std::optional<backend::ServerAddress> server);
  ~ServerConnectionInstaller() override;
  void InstallBindings() override;

 private:
  std::optional<backend::ServerAddress> _server;
  std::unique_ptr<IBackendClientFactory> _clientFactory;
  std::unique_ptr<backend::IGoogleSignIn> _googleSignIn;
  std::unique_ptr<CohortValidationConfigs> _cohortValidationConfigs;
};

}  // namespace tilvane::server
