// The view controller of an item: ties the item to its view, lets the kind's strategy subscribe first, shows the
// starting layer, plays "creation" for items made after the board's initial filling, and puts the view under
// its stack's view.
#pragma once
#include "board_view/EntityController.h"
#include "board_view/ItemData.h"
#include "platform/di/Injector.h"

namespace tilvane::board {
class IItemStrategy;
class Item;
class ItemFacade;
class SessionDataContainer;
}  // namespace tilvane::board

namespace tilvane::board_view {

class ItemController final : public EntityController {
 public:
  void Inject(di::Injector& in);
  // The entity is an Item.
  void Setup(board::Entity& entity) override;
  void SetParent(board::Item& item);
  // What the view was last set up from.
  const ItemData& Data() const { return _itemData; }

 private:
  ItemData _itemData;
  board::ItemFacade* _itemFacade = nullptr;
  board::IItemStrategy* _itemStrategy = nullptr;
  board::SessionDataContainer* _sessionDataContainer = nullptr;
};

}  // namespace tilvane::board_view
