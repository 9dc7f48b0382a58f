// The spawner component of item views made from the kind's own template: sets the view up for its item, and
// destroys the view when the item goes.
#pragma once
#include <string>

#include "board/model/entities/ItemFacade.h"
#include "board/presentation/BoardViews.h"
#include "platform/di/Injector.h"
#include "platform/engine/Component.h"

namespace tilvane::board {
class Item;
}

namespace tilvane::board_view {

class ItemController;

class NonPoolableItemSpawner final : public engine::Component, public board::IItemSpawner, public board::IItemView {
 public:
  void Inject(di::Injector& in);

  void Setup(board::Item& item) override;
  void Dispose() override;

 private:
  ItemController* _itemController = nullptr;
};

}  // namespace tilvane::board_view
