/*
 * Keeps a cell's piece, add-on and obstacle consistent while the tool edits them. The piece and
 * obstacle setters share one test of the obstacle the cell holds at that moment, and the
 * multi-cell setters go through the plain obstacle setter first, so they follow the same rule.
 */
#include "board/model/data/EditorLevelLayout.h"

namespace tilvane::board::editor {

namespace {

bool HoldsObstacleUnderPieces(const BoardSlot& slot) { return slot.StaticItem && !slot.StaticItem->IsOverItem; }

}  // namespace

void BoardSlot::SetItem(std::optional<editor::Item> item) {
  Item = std::move(item);
  if (!Item) ItemAddOn.reset();
  if (HoldsObstacleUnderPieces(*this)) StaticItem.reset();
}

void BoardSlot::SetItem(std::optional<editor::Item> item, std::int32_t layer) {
  SetItem(std::move(item));
  independentLayer = layer;
}

void BoardSlot::SetItemAddOn(std::optional<editor::ItemAddOn> itemAddOn) {
  // In a cell without a piece the call changes nothing, whatever it is given.
  if (HasItem()) ItemAddOn = std::move(itemAddOn);
}

void BoardSlot::SetStaticItem(std::optional<editor::StaticItem> staticItem) {
  // Looks at the obstacle being replaced, so it has to run before the assignment; the new
  // obstacle's IsOverItem plays no part.
  if (HoldsObstacleUnderPieces(*this)) Item.reset();
  StaticItem = std::move(staticItem);
}

void BoardSlot::SetMultiSlotStaticItem(std::optional<editor::StaticItem> staticItem, bool isMainSlot,
                                       Int2 mainSlotCoord, std::vector<Int2> relatedCoords, std::int32_t layer,
                                       Side direction) {
  SetStaticItem(std::move(staticItem));
  MultiSlotStaticItem.MainSlotCoord = mainSlotCoord;
  MultiSlotStaticItem.RelatedSlotCoords = std::move(relatedCoords);
  MultiSlotStaticItem.HasMultiSlotStaticItem = true;
  MultiSlotStaticItem.IsMainSlot = isMainSlot;
  MultiSlotStaticItem.Direction = direction;
  MultiSlotStaticItem.IndependentLayer = layer;
}

void BoardSlot::ResetMultiSlotStaticItem() {
  SetStaticItem(std::nullopt);
  MultiSlotStaticItem.HasMultiSlotStaticItem = false;
  MultiSlotStaticItem.IsMainSlot = false;
  MultiSlotStaticItem.MainSlotCoord = Int2{-1, -1};
  MultiSlotStaticItem.RelatedSlotCoords = {};
}

}  // namespace tilvane::board::editor
