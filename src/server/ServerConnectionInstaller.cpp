/*
 * Chooses and creates the server connection's services, then binds them in the container. Inject
 * has to run before InstallBindings, because the injected selection decides which client factory
 * is made. Objects bound with FromInstance are created and owned here, while the container creates
 * those bound with To.
 */
#include "server/ServerConnectionInstaller.h"

#include "app/config/Settings.h"
#include "platform/backend/TestIdentityGoogleSignIn.h"
#include "platform/device/Application.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Injector.h"
#include "platform/engine/Resources.h"
#include "server/BackendClientFactories.h"
#include "server/BackendSelection.h"
#include "server/CohortValidationConfigs.h"
#include "server/HybridConfigsConfig.h"
#include "server/FileAnalyticsRemoteConfig.h"
#include "server/HttpApiTransport.h"

namespace tilvane::server {

using app::Settings;

ServerConnectionInstaller::ServerConnectionInstaller(di::DiContainer& container) : Installer(container) {}

// Optional, so _selection can stay null; InstallBindings then takes the embedded backend.
void ServerConnectionInstaller::Inject(di::Injector& in) { in.Optional(_selection); }

// Defined here because the header only forward-declares the types its unique_ptr members hold, and
// deleting them needs the full definitions.
ServerConnectionInstaller::~ServerConnectionInstaller() = default;

void ServerConnectionInstaller::InstallBindings() {
  // Read once and passed to both the embedded backend and the Google sign-in, so the two hold the
  // same key.
  const std::string googleKey =
      Settings::GetString("backend", "googleTestIdentityKey", "TILVANE_GOOGLE_TEST_IDENTITY_KEY").value_or("");
  // Both tests are needed: a selection can be present and still name no server.
  if (_selection && _selection->server) {
    _clientFactory = std::make_unique<WireBackendClientFactory>(*_selection->server);
  } else {
    _clientFactory = std::make_unique<EmbeddedBackendClientFactory>(device::Application::PersistentDataPath(),
                                                                    engine::Resources::AssetsRoot(), googleKey);
  }
  // The factory lives only as long as this installer, so nothing may use the binding after the
  // installer is destroyed.
  Container.Bind<IBackendClientFactory>().FromInstance(*_clientFactory);

  backend::TestIdentityGoogleSignIn::Identity identity{
      Settings::GetString("sdk", "googleTestIdentitySubject").value_or(""),
      Settings::GetString("sdk", "googleTestIdentityEmail").value_or(""),
      Settings::GetString("sdk", "googleTestIdentityName").value_or("")};
  _googleSignIn = std::make_unique<backend::TestIdentityGoogleSignIn>(std::move(identity), googleKey);
  Container.Bind<backend::IGoogleSignIn>().FromInstance(*_googleSignIn);

  Container.Bind<IAnalyticsRemoteConfig>().To<FileAnalyticsRemoteConfig>().AsSingle();
  Container.Bind<IApiTransport>().To<HttpApiTransport>().AsSingle();
  // Loaded during installation rather than on first use, so the values are fixed from here on.
  _cohortValidationConfigs = std::make_unique<CohortValidationConfigs>(CohortValidationConfigs::Load());
  Container.Bind<CohortValidationConfigs>().FromInstance(*_cohortValidationConfigs);
  _hybridConfigsConfig = std::make_unique<HybridConfigsConfig>(HybridConfigsConfig::Load());
  Container.Bind<HybridConfigsConfig>().FromInstance(*_hybridConfigsConfig);
}

}  // namespace tilvane::server
