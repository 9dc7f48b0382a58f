/*
 * Plays gramophone and bead animations through the players on their facades, and starts the
 * butterfly's flight through a factory. Bead calls look up the bead on the slot each time, so they
 * do nothing when the slot has no stack, no bead or no player. The flight's completion action is
 * handed to the created view, or run immediately when the flight cannot be set up.
 */
#include "board_view/ButterflyPresentationHandler.h"

#include "app/config/Match3PresentationParameters.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/data/ItemModel.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemFacade.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board_view/ButterflyController.h"
#include "board_view/EntityController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"

namespace tilvane::board_view {

namespace {

board::IEntitySpineAnimationController* BeadPlayerOn(const board::Slot& slot) {
  const board::Item* bead =
      slot.CurrentItemStack ? slot.CurrentItemStack->GetItemOfParentType(board::ItemType::Bead) : nullptr;
  return bead && bead->Facade ? bead->Facade->entitySpineAnimationController : nullptr;
}

}  // namespace

void ButterflyPresentationHandler::Inject(di::Injector& in) {
  in.Optional(_parameters).Optional(_prefabs).Optional(_objectMovementToSlotFactory);
}

void ButterflyPresentationHandler::ResetGramaphoneLayerAnimation(board::Item& gramophone) {
  auto* player = gramophone.Facade ? gramophone.Facade->entitySpineAnimationController : nullptr;
  if (!player) return;
  // The layer is read from the model now, so the model must already hold the refilled value: 3
  // plays "transition_1_to_3" and then the idle of layer 3.
  const std::int32_t layer = gramophone.Model()->layer;
  player->Play("transition_1_to_" + std::to_string(layer), {}, false, 0);
  player->AddToPlayList(EntityController::GetIdleAnimationName(layer), {}, false, 0);
}

void ButterflyPresentationHandler::CreateButterfly(board::Slot& targetSlot, engine::Vector2 gramaphonePos,
                                                   std::function<void()> action) {
  // The factory, prefabs, tuning and template are all needed; if one is absent the action runs
  // before this call returns.
  if (!_objectMovementToSlotFactory || !_prefabs || !_parameters ||
      !engine::Resources::HasTemplate(_prefabs->butterflyCreation)) {
    if (action) action();
    return;
  }
  ObjectMovementToSlotData data;
  data.initialPosition = {gramaphonePos.x, gramaphonePos.y, 0.0f};
  data.targetPosition = {targetSlot.Position.x, targetSlot.Position.y, 0.0f};
  data.animName = "to_slot";
  data.duration = _parameters->butterflyAnimationDuration;
  data.onComplete = std::move(action);
  // Both points are copied out because data is moved into the factory below and must not be read
  // afterwards.
  const engine::Vector3 flower = data.initialPosition;
  const engine::Vector3 target = data.targetPosition;
  ObjectMovementToSlotController* view =
      _objectMovementToSlotFactory->Create(_prefabs->butterflyCreation, std::move(data));
  if (auto* butterfly = view ? view->gameObject().GetComponent<ButterflyController>() : nullptr) {
    // The view stands at the flower from the start, so the bones stay put when it takes its place.
    view->transform().SetPosition(flower);
    butterfly->SetBoneOnFlower(flower);
    butterfly->SetBoneOnTarget(target);
  }
}

void ButterflyPresentationHandler::PlayButterflyAnimationOnBead(board::Slot& targetSlot) {
  // The loop runs on its own track, apart from the layer animations that are played on track 0.
  if (auto* player = BeadPlayerOn(targetSlot)) player->Play("idle_butterfly", {}, true, ButterflyTrack);
}

void ButterflyPresentationHandler::PlayBeadColorChangeAnimation(board::Slot& targetSlot) {
  auto* player = BeadPlayerOn(targetSlot);
  if (!player) return;
  // The change plays once, replacing the resting loop on this track, so the loop is queued again
  // behind it.
  player->Play("change", {}, false, ButterflyTrack);
  player->AddToPlayList("idle_butterfly", {}, true, ButterflyTrack);
}

}  // namespace tilvane::board_view
