/*
 * Names and plays a crown box's fill animations on track 0 and sends pins flying between the box
 * and the cells. Both flight directions share Fly and differ only in start item, target cell and
 * animation name. The injected members are optional, so Fly checks them before use; it runs the
 * completion callback itself when no flight can be shown and otherwise hands it to the flight.
 */
#include "board_view/CrownBoxPresentationHandler.h"

#include "app/config/Match3PresentationParameters.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/data/ItemModel.h"
#include "board/model/data/LayoutsConfig.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/Slot.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

namespace {

board::IEntitySpineAnimationController* PlayerOf(const board::Item& item) {
  return item.Facade ? item.Facade->entitySpineAnimationController : nullptr;
}

// An item whose facade is missing or is not an engine component counts as standing at the origin.
engine::Vector3 ViewPosition(const board::Item& item) {
  if (auto* view = dynamic_cast<engine::Component*>(item.Facade)) return view->transform().Position();
  return {};
}

}  // namespace

void CrownBoxPresentationHandler::Inject(di::Injector& in) {
  in.Optional(_layoutsConfig).Optional(_parameters).Optional(_prefabs).Optional(_objectMovementFactory);
}

void CrownBoxPresentationHandler::SetupSkin(board::Item& item, board::CrownPinColor color) {
  if (auto* player = PlayerOf(item)) player->Setup(item.Model()->skeletonDataAsset, GetSkin(color));
}

// The skin comes first, because Setup gives the player the skeleton data the idle belongs to.
void CrownBoxPresentationHandler::SetupCrownInitialState(board::Item& item, board::CrownPinColor color) {
  SetupSkin(item, color);
  if (auto* player = PlayerOf(item)) player->Play("idle_5", {}, false, 0);
}

// The count is the one after the step: 3 plays "transition_4_to_3". Nothing is queued behind it;
// UpdateCrownAnimation adds the resting idle.
void CrownBoxPresentationHandler::PlayTransition(board::Item& item, std::int32_t count) {
  if (auto* player = PlayerOf(item))
    player->Play("transition_" + std::to_string(count + 1) + "_to_" + std::to_string(count), {}, false, 0);
}

void CrownBoxPresentationHandler::EmptyCrownBox(board::Item& item, std::function<void()> onComplete) {
  // A full box shows 5, so emptying plays "transition_5_to_4" and then loops "idle_4"; this call
  // goes no lower.
  UpdateCrownAnimation(item, 4);
  if (onComplete) onComplete();
}

void CrownBoxPresentationHandler::UpdateCrownAnimation(board::Item& item, std::int32_t count) {
  PlayTransition(item, count);
  if (auto* player = PlayerOf(item)) player->AddToPlayList("idle_" + std::to_string(count), {}, true, 0);
}

void CrownBoxPresentationHandler::MovePinsFromCrownToSlots(board::Item& crownBox, board::Slot& targetSlot,
                                                           board::CrownPinColor color,
                                                           std::function<void()> onComplete) {
  Fly(crownBox, targetSlot, "to_slot", color, std::move(onComplete));
}

void CrownBoxPresentationHandler::MovePinToCrown(board::Item& pin, board::Slot& crownSlot, board::CrownPinColor color,
                                                 std::function<void()> onComplete) {
  Fly(pin, crownSlot, "to_box", color, std::move(onComplete));
}

void CrownBoxPresentationHandler::Fly(board::Item& from, board::Slot& to, const char* animation,
                                      board::CrownPinColor color, std::function<void()> onComplete) {
  // A board without the flight's view (headless play) lands the pin at once.
  if (!_objectMovementFactory || !_prefabs || !_layoutsConfig || !_parameters ||
      !engine::Resources::HasTemplate(_prefabs->crownPinCreation)) {
    // The cells stay locked until this callback, so it has to run even when nothing flies.
    if (onComplete) onComplete();
    return;
  }
  const engine::Vector3 start = ViewPosition(from);
  ObjectMovementToSlotData data;
  // The start is the view's position moved by half a slot in x and y: a view at (2, 3) with slots
  // 1 by 1 starts the pin at (2.5, 3.5).
  data.initialPosition = {start.x + _layoutsConfig->SlotSize.x / 2.0f, start.y + _layoutsConfig->SlotSize.y / 2.0f,
                          start.z};
  data.targetPosition = {to.Position.x, to.Position.y, 0.0f};
  data.animName = animation;
  data.duration = _parameters->crownPinCreationAnimationDuration;
  // Any colour other than Green flies with the Purple skin.
  data.skin = GetSkin(color);
  data.onComplete = std::move(onComplete);
  _objectMovementFactory->Create(_prefabs->crownPinCreation, std::move(data));
}

}  // namespace tilvane::board_view
