/*
 * Binds the caller's template record into the container; a null record is accepted by the
 * constructor and refused only in InstallBindings, before the pointer is dereferenced.
 */
#include "board/composition/CoreGamePrefabsInstaller.h"

#include <stdexcept>

#include "board/model/data/CoreGamePrefabs.h"
#include "platform/di/DiContainer.h"

namespace tilvane::board {

CoreGamePrefabsInstaller::CoreGamePrefabsInstaller(di::DiContainer& container, CoreGamePrefabs* prefabs)
    : Installer(container), _prefabs(prefabs) {}

void CoreGamePrefabsInstaller::InstallBindings() {
  if (_prefabs == nullptr) throw std::invalid_argument("CoreGamePrefabsInstaller: no CoreGamePrefabs to bind");
  Container.Bind<CoreGamePrefabs>().FromInstance(*_prefabs);
}

}  // namespace tilvane::board
