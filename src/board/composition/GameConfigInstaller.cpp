/*
 * Reads the board's four tuning records from the assets and binds them into a container.
 * GameConfigs::Load returns them as one owning bundle, while the installer keeps only pointers,
 * taken from such a bundle or given one by one, and checks them when InstallBindings runs.
 */
#include "board/composition/GameConfigInstaller.h"

#include <stdexcept>
#include <string>

#include "board/model/data/BoardConfigLoader.h"
#include "platform/di/DiContainer.h"

namespace tilvane::board {

namespace {

// Turns a pointer that may be null into a reference, or throws with the record's name in the
// message, such as "GameConfigInstaller: no LayoutsConfig to bind".
template <class T>
T& Given(T* record, const char* name) {
  if (record == nullptr) throw std::invalid_argument(std::string("GameConfigInstaller: no ") + name + " to bind");
  return *record;
}

}  // namespace

GameConfigs GameConfigs::Load(const std::filesystem::path& assetsRoot) {
  // Braced initialisation reads the fields in their declared order, which is the binding order.
  return GameConfigs{BoardConfigLoader::Load<GeneralConfig>(BoardConfigLoader::GeneralConfigPath, assetsRoot),
                     BoardConfigLoader::Load<LayoutsConfig>(BoardConfigLoader::LayoutsConfigPath, assetsRoot),
                     BoardConfigLoader::Load<AnimationsConfig>(BoardConfigLoader::AnimationsConfigPath, assetsRoot),
                     BoardConfigLoader::Load<DesignParameters>(BoardConfigLoader::DesignParametersPath, assetsRoot)};
}

GameConfigInstaller::GameConfigInstaller(di::DiContainer& container, Records records)
    : Installer(container), _records(records) {}

// A null bundle becomes four null pointers, so the failure comes from InstallBindings, which then
// names GeneralConfig, the first it checks. Otherwise the pointers lead into the bundle itself,
// which must stay where it is and not be moved from.
GameConfigInstaller::GameConfigInstaller(di::DiContainer& container, GameConfigs* configs)
    : Installer(container),
      _records(configs == nullptr ? Records{}
                                  : Records{&configs->general, &configs->layouts, &configs->animations,
                                            &configs->designParameters}) {}

void GameConfigInstaller::InstallBindings() {
  // Every record is checked first: a scope with part of its tuning bound would fail later, far from the cause.
  GeneralConfig& general = Given(_records.general, "GeneralConfig");
  LayoutsConfig& layouts = Given(_records.layouts, "LayoutsConfig");
  AnimationsConfig& animations = Given(_records.animations, "AnimationsConfig");
  DesignParameters& designParameters = Given(_records.designParameters, "DesignParameters");
  Container.Bind<GeneralConfig>().FromInstance(general);
  Container.Bind<LayoutsConfig>().FromInstance(layouts);
  Container.Bind<AnimationsConfig>().FromInstance(animations);
  Container.Bind<DesignParameters>().FromInstance(designParameters);
}

}  // namespace tilvane::board
