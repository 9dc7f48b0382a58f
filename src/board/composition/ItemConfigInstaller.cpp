/*
 * Binds the caller's piece catalogue into the container; the constructor just stores the pointer,
 * and InstallBindings throws on null before dereferencing it.
 */
#include "board/composition/ItemConfigInstaller.h"

#include <stdexcept>

#include "board/model/entities/Items.h"
#include "platform/di/DiContainer.h"

namespace tilvane::board {

ItemConfigInstaller::ItemConfigInstaller(di::DiContainer& container, Items* items) : Installer(container), _items(items) {}

void ItemConfigInstaller::InstallBindings() {
  if (_items == nullptr) throw std::invalid_argument("ItemConfigInstaller: no Items to bind");
  Container.Bind<Items>().FromInstance(*_items);
}

}  // namespace tilvane::board
