/*
 * Raises a cell's drawing to the tutorial layer and later lowers it by rewriting sorting layer
 * names on live components. HighlightSlot records the background's layer and order, then
 * MoveCellTo walks the slot's entities and the cell's own object; ResetSlot runs the same walk
 * with the entities' layer name. Only the background gets its recorded layer back, while the rest
 * lands on entitiesSortingLayer whatever layer it had before. Each highlight needs its reset
 * before the next one, because the saved background layer is read from the sprite as it stands.
 */
#include "board_view/HighlightController.h"

#include "board/model/data/SideUtil.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/SlotAttachment.h"
#include "board/model/entities/Tile.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/gui/Canvas.h"

namespace tilvane::board_view {

namespace {

// The tag is read from the object that carries the component, not from its parents, so an untagged
// child of a tagged object still changes layer.
bool IsExempt(const engine::GameObject& object) { return object.Tag() == HighlightController::NoHighlightTutorial; }

}  // namespace

void HighlightController::HighlightSlot(bool) {
  if (!generalConfig) return;
  if (backgroundSprite) _backgroundSavedLayer = {backgroundSprite->sortingLayerName, backgroundSprite->sortingOrder};
  const auto canvases = gameObject().GetComponentsInChildren<gui::Canvas>(true);
  _hasSavedCanvas = !canvases.empty();
  if (_hasSavedCanvas) _canvasSavedLayer = {canvases.front()->sortingLayerName, canvases.front()->sortingOrder};

  _currentLayer = generalConfig->TutorialHighlightSortingLayer;
  MoveCellTo(_currentLayer.Name);
  if (backgroundSprite) SetSpriteLayer(*backgroundSprite, _currentLayer, 1);
}

void HighlightController::ResetSlot() {
  if (!generalConfig) return;
  MoveCellTo(generalConfig->entitiesSortingLayer.Name);
  if (backgroundSprite) SetSpriteLayer(*backgroundSprite, _backgroundSavedLayer, _backgroundSavedLayer.Order);
}

void HighlightController::MoveCellTo(const std::string& layerName) {
  // The background's layer and order are set on their own.
  const board::SortingLayerData background =
      backgroundSprite ? board::SortingLayerData{backgroundSprite->sortingLayerName, backgroundSprite->sortingOrder}
                       : board::SortingLayerData{};
  if (slot) {
    if (slot->CurrentItemStack)
      for (const auto& item : slot->CurrentItemStack->Items())
        if (item) MoveEntityTo(*item, layerName);
    for (const auto& tile : slot->Tiles())
      if (tile) MoveEntityTo(*tile, layerName);
    for (const auto& attachment : slot->Attachments) {
      if (!attachment) continue;
      MoveEntityTo(*attachment, layerName);
      // A cell without a wall attachment of its own does not search its neighbours. With one, all
      // four sides are tried whatever side that wall is on; naming the same layer twice changes
      // nothing.
      if (attachment->Model->type != board::SlotAttachmentType::Wall) continue;
      // A wall between two cells has one view, which may belong to the neighbour.
      for (board::Side side : {board::Side::Top, board::Side::Bottom, board::Side::Left, board::Side::Right}) {
        board::Slot* neighbour = nullptr;
        if (!slot->StraightAdjacentSlots.TryGetValue(side, neighbour) || !neighbour) continue;
        if (board::SlotAttachment* wall =
                neighbour->GetAttachment(board::SlotAttachmentType::Wall, board::SideUtil::MirrorSide(side)))
          MoveEntityTo(*wall, layerName);
      }
    }
  }
  // This sweep also renames the background sprite when it sits under this object, so the values
  // copied at the top are put back afterwards.
  MoveObjectTo(gameObject(), layerName);
  if (backgroundSprite) {
    backgroundSprite->sortingLayerName = background.Name;
    backgroundSprite->sortingOrder = background.Order;
  }
}

template <class TEntity>
void HighlightController::MoveEntityTo(const TEntity& entity, const std::string& layerName) {
  // An entity whose Facade is null or is no engine component casts to null and is passed over.
  if (auto* view = dynamic_cast<engine::Component*>(entity.Facade)) MoveObjectTo(view->gameObject(), layerName);
}

void HighlightController::MoveObjectTo(engine::GameObject& object, const std::string& layerName) {
  for (auto* skeleton : object.GetComponentsInChildren<anim::SkeletonAnimation>(true))
    if (!IsExempt(skeleton->gameObject())) skeleton->sortingLayerName = layerName;
  for (auto* sprite : object.GetComponentsInChildren<engine::SpriteRenderer>(true))
    if (!IsExempt(sprite->gameObject())) sprite->sortingLayerName = layerName;
  for (auto* canvas : object.GetComponentsInChildren<gui::Canvas>(true))
    if (!IsExempt(canvas->gameObject())) canvas->sortingLayerName = layerName;
}

void HighlightController::SetSpriteLayer(engine::SpriteRenderer& sprite, const board::SortingLayerData& layer, int order) {
  sprite.sortingLayerName = layer.Name;
  // For a layer whose own order is 5, an order of -1 gives 5 and an order of 1 gives 1.
  sprite.sortingOrder = order == -1 ? layer.Order : order;
}

void HighlightController::SetCanvasesLayer(const board::SortingLayerData& layer, int order) {
  for (auto* canvas : gameObject().GetComponentsInChildren<gui::Canvas>(true)) {
    canvas->sortingLayerName = layer.Name;
    canvas->sortingOrder = order == -1 ? layer.Order : order;
  }
}

}  // namespace tilvane::board_view
