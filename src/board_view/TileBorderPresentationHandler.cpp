/*
 * Answers the questions the shared outline code asks about a slot, using the tile kind set by
 * Initialize: whether it belongs to the area, whether it holds a tile at all, and which view
 * carries its pieces.
 */
#include "board_view/TileBorderPresentationHandler.h"

#include "board/model/entities/Slot.h"
#include "board/model/entities/Tile.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace tilvane::board_view {

bool TileBorderPresentationHandler::HoldsKind(const board::Slot& slot) const { return slot.HasTile(_tileType); }

bool TileBorderPresentationHandler::HoldsAnyEntity(const board::Slot& slot) const { return slot.HasAnyTile(); }

engine::Transform* TileBorderPresentationHandler::ParentView(const board::Slot& slot) const {
  board::Tile* tile = slot.GetTile(_tileType);
  // The cast goes sideways from the facade interface to the component base, and gives null when
  // the facade is no component.
  auto* view = tile ? dynamic_cast<engine::Component*>(tile->Facade) : nullptr;
  return view ? &view->transform() : nullptr;
}

BorderController* TileBorderPresentationHandler::MakeView(const BorderCreationData& data) {
  return _tileBorderFactory ? _tileBorderFactory->Create(TemplateName(), data) : nullptr;
}

}  // namespace tilvane::board_view
