/*
 * Ties an item stack of the board to its view node. Setup links the two both ways; after that each
 * Update copies the stack's position onto the transform and counts the frames spent without
 * children, until the node destroys itself. Hint clips go straight to the clip players below the
 * node, while bounce and gravity calls are passed to the fall views of the stack's items.
 */
#include "board_view/ItemStackController.h"

#include "board/model/entities/ItemStack.h"
#include "board_view/EntityTransformController.h"
#include "board_view/ItemFacadeView.h"
#include "board_view/ItemGravityController.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

void ItemStackController::Inject(di::Injector& in) {
  board::ItemStack* stack = nullptr;
  in.Arg(stack);
  if (stack) Setup(*stack);
}

void ItemStackController::Setup(board::ItemStack& itemStack) {
  _itemStack = &itemStack;
  itemStack.ItemStackController = this;
  // The z kept here lasts until UpdatePosition first writes the transform, which sets it to 0.
  transform().SetPosition({itemStack.Position.x, itemStack.Position.y, transform().Position().z});
}

void ItemStackController::Update() {
  UpdatePosition();
  CheckSelfRemoval();
}

void ItemStackController::OnDestroy() {
  // The stack may have been given another view since, so its pointer is cleared only while it
  // still names this one.
  if (_itemStack && _itemStack->ItemStackController == this) _itemStack->ItemStackController = nullptr;
  _itemStack = nullptr;
}

void ItemStackController::UpdatePosition() {
  if (!_shouldUpdateToLogicalPosition || !_itemStack) return;
  transform().SetPosition({_itemStack->Position.x, _itemStack->Position.y, 0.0f});
}

void ItemStackController::CheckSelfRemoval() {
  if (transform().ChildCount() > 0) {
    _waitingFramesToDestroy = 0;
    return;
  }
  // With the limit at 30, childless updates 1 to 30 return here and the 31st destroys the node. A
  // child seen in between sets the count back to 0, so an empty spell between two items does not
  // add up with an earlier one.
  if (++_waitingFramesToDestroy <= MaxChildlessFrames) return;
  // The stack must not point at a view that is going.
  if (_itemStack && _itemStack->ItemStackController == this) _itemStack->ItemStackController = nullptr;
  _itemStack = nullptr;
  engine::Destroy(gameObject());
}

void ItemStackController::Move(engine::Vector3 destination, const board::AnimationConfig& animationConfig,
                               std::function<void()> callback, float delay) {
  EntityTransformController::MoveTransform(transform(), destination, animationConfig, std::move(callback), delay,
                                           false);
}

void ItemStackController::Scale(engine::Vector3 scale, const board::AnimationConfig& animationConfig,
                                std::function<void()> callback, float delay) {
  EntityTransformController::ScaleTransform(transform(), scale, animationConfig, std::move(callback), delay);
}

const char* ItemStackController::HintClipFor(board::Side moveDirection) {
  switch (moveDirection) {
    case board::Side::Right: return "HintRight";
    case board::Side::Top: return "HintTop";
    case board::Side::Left: return "HintLeft";
    case board::Side::Bottom: return "HintBottom";
    default: return "HintInPlace";
  }
}

void ItemStackController::ApplyHintMovement(board::Side moveDirection) {
  const char* clip = HintClipFor(moveDirection);
  for (anim::ClipPlayer* player : gameObject().GetComponentsInChildren<anim::ClipPlayer>(true)) {
    player->Stop();
    player->Play(clip);
  }
}

void ItemStackController::StopHintMovement() {
  for (anim::ClipPlayer* player : gameObject().GetComponentsInChildren<anim::ClipPlayer>(true)) {
    player->Stop();
    player->Play("Idle");
  }
}

namespace {
// Null items, items whose facade is not an ItemFacadeView and views without a fall view are
// skipped, so a stack whose views are only partly built can still be played.
template <class TPlay>
void ForEachItemFallView(board::ItemStack* stack, TPlay&& play) {
  if (!stack) return;
  for (const auto& item : stack->Items()) {
    auto* facade = item ? dynamic_cast<ItemFacadeView*>(item->Facade) : nullptr;
    if (facade && facade->itemGravityController) play(*facade->itemGravityController, item->Layer());
  }
}
}  // namespace

void ItemStackController::PlayBounceAnimation(board::Side direction) {
  ForEachItemFallView(_itemStack, [direction](ItemGravityController& gravity, std::int32_t layer) {
    gravity.PlayBounceAnimation(direction, layer);
  });
}

void ItemStackController::PlayGravityAnimation(board::Side direction) {
  ForEachItemFallView(_itemStack, [direction](ItemGravityController& gravity, std::int32_t layer) {
    gravity.PlayGravityAnimation(direction, layer);
  });
}

}  // namespace tilvane::board_view
