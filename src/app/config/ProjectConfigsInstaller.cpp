#include "app/config/ProjectConfigsInstaller.h"

#include "platform/di/DiContainer.h"

namespace tilvane::app {

void ProjectConfigsInstaller::InstallBindings() {
  _securityConfig = std::make_unique<SecurityConfig>(ConfigAssets::LoadSecurityConfig());
  _progressionEventsConfig = std::make_unique<ProgressionEventsConfig>();
  _iapConfig = std::make_unique<IAPConfig>(ConfigAssets::LoadIAPConfig());
  Container.Bind<SecurityConfig>().FromInstance(*_securityConfig);
  Container.Bind<ProgressionEventsConfig>().FromInstance(*_progressionEventsConfig);
  Container.Bind<IAPConfig>().FromInstance(*_iapConfig);
}

}  // namespace tilvane::app
