/*
 * Turns and animates the ivy pot through its facade and spawns a hit effect at a tail piece's
 * cell; a pot without a view is left alone. The effect gets its position by injection, moves there
 * in Awake, and from Start waits out its Lifetime before destroying its own game object.
 */
#include "board_view/CreepingIvyPresentationHandler.h"

#include <string>

#include "app/services/CoroutineHandler.h"
#include "board/model/data/SideUtil.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/EffectViews.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {
namespace {

board::IEntitySpineAnimationController* PlayerOf(const board::Item& item) {
  board::EntityFacade* facade = item.GetEntityFacade();
  return facade ? facade->entitySpineAnimationController : nullptr;
}

}  // namespace

void CreepingIvyPresentationHandler::Inject(di::Injector& in) { in(_ivyEffectFactory); }

// A direction whose own angle is 90 gives 180.
float CreepingIvyPresentationHandler::PotAngle(const board::Item& pot) {
  return board::SideUtil::ToAngle(pot.Direction) + 90.0f;
}

void CreepingIvyPresentationHandler::SetupPot(const board::Item& pot, std::int32_t animNumber) {
  // The cast gives null both for a missing facade and for one that is not an engine component, so
  // either case skips the rotation.
  if (auto* view = dynamic_cast<engine::Component*>(pot.GetEntityFacade()))
    view->transform().SetLocalRotation(PotAngle(pot));
  if (board::IEntitySpineAnimationController* player = PlayerOf(pot))
    player->TryPlay("idle_" + std::to_string(animNumber), {}, true, 0);
}

void CreepingIvyPresentationHandler::UpdatePotAnimation(const board::Item& pot, std::size_t tailCount) {
  board::IEntitySpineAnimationController* player = PlayerOf(pot);
  if (!player) return;
  // Zero is handled first because tailCount is unsigned: tailCount - 1 would wrap to a huge number
  // in the transition's name.
  if (tailCount == 0) {
    player->TryPlay("idle_0", {}, true, 0);
    return;
  }
  // For 3 pieces this plays "transition_2_to_3" once and queues a looping "idle_3"; the name
  // assumes the tail grew by one piece.
  player->TryPlay("transition_" + std::to_string(tailCount - 1) + "_to_" + std::to_string(tailCount), {}, false, 0);
  player->AddToPlayList("idle_" + std::to_string(tailCount), {}, true, 0);
}

void CreepingIvyPresentationHandler::PlayHitEffect(const board::Item& tail) {
  const board::ItemStack* stack = tail.Parent();
  const board::Slot* slot = stack ? stack->ParentSlot() : nullptr;
  // A piece outside a stack, or in a stack without a slot, has no cell to show the effect at.
  if (!slot) return;
  board::TryCreateEffect(_ivyEffectFactory, engine::Vector3{slot->Position.x, slot->Position.y, 0.0f});
}

void IvyHitEffectController::Inject(di::Injector& in) { in.Arg(_position)(_coroutineHandler); }

void IvyHitEffectController::Awake() { transform().SetPosition(_position); }

void IvyHitEffectController::Start() {
  // The delayed callback can outlive the effect, so it holds a Ref and checks it before
  // destroying.
  _coroutineHandler->ActionAfterDelay(Lifetime, [self = engine::Ref<IvyHitEffectController>(this)] {
    if (self) engine::Destroy(self->gameObject());
  });
}

}  // namespace tilvane::board_view
