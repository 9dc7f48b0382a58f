/*
 * Plays bookshelf animations through each item's spine controller and launches books towards their
 * cells. Layer changes queue the new idle behind a transition, and a book's flight is packed into
 * movement data and handed to a factory with its completion callback. Items without a facade or a
 * controller are skipped silently.
 */
#include "board_view/BookshelfPresentationHandler.h"

#include "app/config/Match3PresentationParameters.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/data/ItemModel.h"
#include "board/model/data/LayoutsConfig.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/Slot.h"
#include "board_view/EntityController.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

namespace {

board::IEntitySpineAnimationController* PlayerOf(const board::Item& item) {
  return item.Facade ? item.Facade->entitySpineAnimationController : nullptr;
}

engine::Vector3 ViewPosition(const board::Item& item) {
  // The facade counts as a view only if it is also an engine component; otherwise, or with no
  // facade, the origin is returned.
  if (auto* view = dynamic_cast<engine::Component*>(item.Facade)) return view->transform().Position();
  return {};
}

}  // namespace

void BookshelfPresentationHandler::Inject(di::Injector& in) {
  in.Optional(_layoutsConfig).Optional(_parameters).Optional(_prefabs).Optional(_objectMovementFactory);
}

std::string BookshelfPresentationHandler::ColorName(board::BeadColor color) {
  switch (color) {
    case board::BeadColor::Blue: return "Blue";
    case board::BeadColor::Red: return "Red";
    case board::BeadColor::Green: return "Green";
    case board::BeadColor::Yellow: return "Yellow";
    case board::BeadColor::Cyan: return "Cyan";
    case board::BeadColor::Pink: return "Pink";
    default: return {};
  }
}

std::string BookshelfPresentationHandler::GetColor(const board::Item& item) { return ColorName(item.Model()->color); }

void BookshelfPresentationHandler::SetupShelf(board::Item& item) {
  if (auto* player = PlayerOf(item)) player->Play(EntityController::GetIdleAnimationName(item.Layer()), {}, false, 0);
}

void BookshelfPresentationHandler::ChangeItemLayer(board::Item& item, std::int32_t layer) {
  auto* player = PlayerOf(item);
  if (!player) return;
  // Going down to layer 2 plays "transition_3_to_2" and then queues the idle of layer 2. The
  // argument is the new layer, and the name assumes the shelf was exactly one layer higher.
  player->Play("transition_" + std::to_string(layer + 1) + "_to_" + std::to_string(layer), {}, false, 0);
  player->AddToPlayList(EntityController::GetIdleAnimationName(layer), {}, false, 0);
}

void BookshelfPresentationHandler::MoveBookFromShelfToSlot(board::Item& bookshelf, board::Slot& targetSlot,
                                                           board::BeadColor bookColor,
                                                           std::function<void()> onComplete) {
  // The flight needs the factory, the prefabs, both configurations and a registered template. If
  // one is missing, the callback runs before this method returns, so callers must be ready for
  // completion during the call.
  if (!_objectMovementFactory || !_prefabs || !_layoutsConfig || !_parameters ||
      !engine::Resources::HasTemplate(_prefabs->bookshelfBookCreation)) {
    if (onComplete) onComplete();
    return;
  }
  const engine::Vector3 start = ViewPosition(bookshelf);
  ObjectMovementToSlotData data;
  // The book starts half a cell right of and above the shelf's view position: a shelf at (2, 3)
  // with cells of 1 by 1 launches it from (2.5, 3.5).
  data.initialPosition = {start.x + _layoutsConfig->SlotSize.x / 2.0f, start.y + _layoutsConfig->SlotSize.y / 2.0f,
                          start.z};
  data.targetPosition = {targetSlot.Position.x, targetSlot.Position.y, 0.0f};
  data.animName = "to_slot";
  data.duration = _parameters->crownPinCreationAnimationDuration;
  // A colour without a name gives an empty skin string here.
  data.skin = ColorName(bookColor);
  // Moved into the data, so from here on the movement view is what must report completion.
  data.onComplete = std::move(onComplete);
  _objectMovementFactory->Create(_prefabs->bookshelfBookCreation, std::move(data));
}

void BookshelfPresentationHandler::SetupBookSkin(board::Item& item) {
  if (auto* player = PlayerOf(item)) player->SetSkin(GetColor(item));
}

}  // namespace tilvane::board_view
