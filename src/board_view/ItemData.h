// What an item's view was set up from: the item, where it stood and at which place in its stack, its skeletal
// data, its view's facade and transform, and its layer then. The item's view controller fills one each time it
// sets its view up for an item (ItemController::Data); the record points at what the board and the view own.
#pragma once
#include <cstdint>
#include <string>

#include "board/model/data/Int2.h"

namespace tilvane::board {
class Item;
class ItemFacade;
}  // namespace tilvane::board
namespace tilvane::engine {
class Transform;
}

namespace tilvane::board_view {

struct ItemData {
  // The item's place in its stack, bottom first; -1 for an item outside a stack.
  std::int32_t Index = -1;
  // The cell of the item's stack at set-up; (0, 0) outside the board.
  board::Int2 InitialCoord;
  board::Item* Item = nullptr;
  board::ItemFacade* Facade = nullptr;
  // The skeletal data the view plays, empty for a sprite view.
  std::string SkeletonDataAsset;
  engine::Transform* Transform = nullptr;
  std::int32_t Layer = 0;
  // The item's stack also holds an add-on (a piece lying over the item).
  bool HasAddOn = false;
  bool IsMoving = false;

  // The record of `item` shown by the view of `facade` at `transform`.
  static ItemData Of(board::Item& item, board::ItemFacade* facade, engine::Transform* transform);
};

}  // namespace tilvane::board_view
