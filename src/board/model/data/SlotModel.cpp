/*
 * Edits and searches the tiles, items and attachments of one cell record. Tiles and items are kept
 * as pointers to the caller's models, which must outlive the record, while attachments are copied
 * in. Adding keeps one tile per tile type and one item per parent type, and removing an item by
 * type also drops its override. Searches by type step over null entries.
 */
#include "board/model/data/SlotModel.h"

#include <algorithm>

namespace tilvane::board {

// The same type on the same layer changes nothing and returns false. On another layer the old tile
// is erased and the new one goes to the end, so its place in the order changes.
bool SlotModel::AddTile(const TileModel& tileModel) {
  auto present = std::find_if(tiles.begin(), tiles.end(),
                              [&](const TileModel* t) { return t && t->tileType == tileModel.tileType; });
  if (present != tiles.end()) {
    if ((*present)->layer == tileModel.layer) return false;
    tiles.erase(present);
  }
  tiles.push_back(&tileModel);
  return true;
}

void SlotModel::RemoveTile(TileType tileType) {
  auto it = std::find_if(tiles.begin(), tiles.end(), [&](const TileModel* t) { return t && t->tileType == tileType; });
  if (it != tiles.end()) tiles.erase(it);
}

void SlotModel::RemoveLastTile() {
  if (!tiles.empty()) tiles.pop_back();
}

bool SlotModel::AddItem(const ItemModel& itemModel) {
  auto present = std::find_if(items.begin(), items.end(), [&](const ItemModel* i) {
    return i && i->parentItemType == itemModel.parentItemType;
  });
  if (present != items.end()) {
    if ((*present)->itemType == itemModel.itemType && (*present)->layer == itemModel.layer) return false;
    // Removal goes through RemoveItem so that the replaced item's override leaves with it; the
    // iterator is invalid afterwards.
    RemoveItem((*present)->itemType);
  }
  items.push_back(&itemModel);
  return true;
}

void SlotModel::AddItem(const ItemModel& itemModel, Side direction, std::int32_t customLayer) {
  // The override is stored only if the item was added; repeating a present item and layer leaves
  // the existing override as it is.
  if (AddItem(itemModel)) customItemData.emplace_back(itemModel.itemType, direction, customLayer);
}

void SlotModel::RemoveItem(ItemType itemType) {
  auto item = std::find_if(items.begin(), items.end(), [&](const ItemModel* i) { return i && i->itemType == itemType; });
  if (item == items.end()) return;
  items.erase(item);
  auto data = std::find_if(customItemData.begin(), customItemData.end(),
                           [&](const CustomItemData& d) { return d.itemType == itemType; });
  if (data != customItemData.end()) customItemData.erase(data);
}

// The item is matched by address and the override by all its fields. The two removals are
// independent, and a null customData leaves the overrides alone.
void SlotModel::RemoveItem(const ItemModel* item, const CustomItemData* customData) {
  auto it = std::find(items.begin(), items.end(), item);
  if (it != items.end()) items.erase(it);
  if (customData) {
    auto data = std::find(customItemData.begin(), customItemData.end(), *customData);
    if (data != customItemData.end()) customItemData.erase(data);
  }
}

void SlotModel::RemoveLastItem() {
  if (items.empty()) return;
  // Copied before the pop because its type is needed to find the override.
  const ItemModel* last = items.back();
  items.pop_back();
  if (!last) return;
  auto data = std::find_if(customItemData.begin(), customItemData.end(),
                           [&](const CustomItemData& d) { return d.itemType == last->itemType; });
  if (data != customItemData.end()) customItemData.erase(data);
}

const ItemModel* SlotModel::GetItem(ItemType itemType) const {
  for (const ItemModel* i : items)
    if (i && i->itemType == itemType) return i;
  return nullptr;
}

// The first record of a type and side wins; a later one is ignored even if its id differs.
void SlotModel::AddAttachment(const SlotAttachmentModel& model) {
  if (HasAttachment(model.type, model.placementSide)) return;
  attachments.push_back(model);
}

// The pointer leads into the vector, so adding or removing attachments can invalidate it.
const SlotAttachmentModel* SlotModel::GetAttachment(SlotAttachmentType type, Side side) const {
  for (const auto& a : attachments)
    if (a.type == type && a.placementSide == side) return &a;
  return nullptr;
}

void SlotModel::RemoveAttachment(SlotAttachmentType type, Side side) {
  std::erase_if(attachments, [&](const SlotAttachmentModel& a) { return a.type == type && a.placementSide == side; });
}

}  // namespace tilvane::board
