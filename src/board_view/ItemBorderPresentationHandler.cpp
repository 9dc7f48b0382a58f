/*
 * Answers the outline builder's questions for one item kind: which cells hold it, under which
 * transform a piece goes and how the piece is made. The kind comes from Initialize, which must
 * therefore run before the outline is built.
 */
#include "board_view/ItemBorderPresentationHandler.h"

#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace tilvane::board_view {

bool ItemBorderPresentationHandler::HoldsKind(const board::Slot& slot) const { return slot.HasItem(_itemType); }

bool ItemBorderPresentationHandler::HoldsAnyEntity(const board::Slot& slot) const { return slot.HasAnyItem(); }

engine::Transform* ItemBorderPresentationHandler::ParentView(const board::Slot& slot) const {
  // An empty slot, a stack without this kind or an item without a view gives null.
  board::Item* item = slot.CurrentItemStack ? slot.CurrentItemStack->GetItem(_itemType) : nullptr;
  auto* view = item ? dynamic_cast<engine::Component*>(item->Facade) : nullptr;
  return view ? &view->transform() : nullptr;
}

BorderController* ItemBorderPresentationHandler::MakeView(const BorderCreationData& data) {
  return _itemBorderFactory ? _itemBorderFactory->Create(TemplateName(), data) : nullptr;
}

}  // namespace tilvane::board_view
