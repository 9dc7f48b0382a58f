/*
 * Loads the configs container, keeps it in the installer and binds that same instance by type.
 */
#include "app/config/ConfigsContainerInstaller.h"

#include "platform/di/DiContainer.h"

namespace tilvane::app {

void ConfigsContainerInstaller::InstallBindings() {
  _record = std::make_unique<ConfigsContainer>(ConfigAssets::LoadConfigsContainer());
  Container.Bind<ConfigsContainer>().FromInstance(*_record);
}

}  // namespace tilvane::app
