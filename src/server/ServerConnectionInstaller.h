// Binds what the server connection needs beyond the project's own bindings: the backend client factory
// (embedded by default; the wire client when the backend selection names a server), the Google sign-in of this
// build, the analytics remote configuration and the cohort validation configs (the account flows' popups
// come with the interface's other views). Secrets come from assets/settings and are never logged.
#pragma once
#include <memory>
#include "platform/di/Installer.h"

namespace tilvane::backend {
class IGoogleSignIn;
}

namespace tilvane::di {
class Injector;
}

namespace tilvane::server {

struct BackendSelection;
class IBackendClientFactory;
struct CohortValidationConfigs;
struct HybridConfigsConfig;

class ServerConnectionInstaller final : public di::Installer {
 public:
  explicit ServerConnectionInstaller(di::DiContainer& container);
  ~ServerConnectionInstaller() override;
  void Inject(di::Injector& in);
  void InstallBindings() override;

 private:
  const BackendSelection* _selection = nullptr;
  std::unique_ptr<IBackendClientFactory> _clientFactory;
  std::unique_ptr<backend::IGoogleSignIn> _googleSignIn;
  std::unique_ptr<CohortValidationConfigs> _cohortValidationConfigs;
  std::unique_ptr<HybridConfigsConfig> _hybridConfigsConfig;
};

}  // namespace tilvane::server
