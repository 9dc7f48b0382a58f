/*
 * Loads the build's record, keeps it in the installer, then binds that instance in the container.
 */
#include "app/config/BuildConfigInstaller.h"

#include "platform/di/DiContainer.h"

namespace tilvane::app {

void BuildConfigInstaller::InstallBindings() {
  _record = std::make_unique<BuildConfigs>(ConfigAssets::LoadBuildConfigs());
  Container.Bind<BuildConfigs>().FromInstance(*_record);
}

}  // namespace tilvane::app
