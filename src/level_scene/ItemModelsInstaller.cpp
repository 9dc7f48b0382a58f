/*
 * Loads the item catalogue and binds that single instance under both its own type and the provider
 * interface. The installer owns it and must outlive whatever uses the bindings.
 */
#include "level_scene/ItemModelsInstaller.h"

#include "board/model/entities/Items.h"
#include "platform/di/DiContainer.h"

namespace tilvane::level {

ItemModelsInstaller::ItemModelsInstaller(di::DiContainer& container) : Installer(container) {}
ItemModelsInstaller::~ItemModelsInstaller() = default;

void ItemModelsInstaller::InstallBindings() {
  _items = board::Items::Load();
  Container.Bind<board::Items, board::IEntityModelProvider>().FromInstance(*_items);
}

}  // namespace tilvane::level
