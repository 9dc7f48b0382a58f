/*
 * Connects the magic hat's rules to its visuals. Two methods forward the required piece and amount
 * to the counter found under the hat's view, one sends a collect trail from a destroyed piece to
 * the hat, and PlayActionAnimation fires the hat: skeleton, delayed completion, burst effect and
 * explosion. Views are optional throughout, and positions fall back to the board's cells.
 */
#include "board_view/MagicHatPresentationHandler.h"

#include <utility>

#include "app/config/Match3PresentationParameters.h"
#include "app/services/CoroutineHandler.h"
#include "board/model/data/LayoutsConfig.h"
#include "board/model/data/MechanicRecords.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/EffectViews.h"
#include "board_view/ExplosionPresentationHandler.h"
#include "board_view/MagicHatController.h"
#include "board_view/TrailEffectsPresentationHandler.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {
namespace {

// Null when the item has no facade or its facade is not an engine component, so callers test the
// result.
engine::Component* ViewOf(const board::Item& item) { return dynamic_cast<engine::Component*>(item.GetEntityFacade()); }

MagicHatController* CounterOf(const board::Item& hat) {
  engine::Component* view = ViewOf(hat);
  return view ? view->gameObject().GetComponentInChildren<MagicHatController>(true) : nullptr;
}

// Null for an item that is in no stack, or whose stack has no slot.
const board::Slot* SlotOf(const board::Item& item) {
  const board::ItemStack* stack = item.Parent();
  return stack ? stack->ParentSlot() : nullptr;
}

// Where a piece stands: its view's place, else its cell's.
engine::Vector3 PositionOf(const board::Item& item) {
  if (const engine::Component* view = ViewOf(item)) return view->transform().Position();
  const board::Slot* slot = SlotOf(item);
  return slot ? engine::Vector3{slot->Position.x, slot->Position.y, 0.0f} : engine::Vector3{};
}

}  // namespace

void MagicHatPresentationHandler::Inject(di::Injector& in) {
  in(_match3PresentationParameters)(_trailEffectsPresentationHandler)(_magicHatEffectFactory)(_layoutsConfig)(
      _coroutineHandler)(_explosionPresentationHandler);
}

void MagicHatPresentationHandler::SetupItemCanvas(const board::Item& hat, const board::MagicHatData& data) {
  if (MagicHatController* counter = CounterOf(hat)) counter->Setup(data.requiredItemType, data.requiredAmount);
}

void MagicHatPresentationHandler::UpdateItemValue(const board::Item& hat, const board::MagicHatData& data) {
  if (MagicHatController* counter = CounterOf(hat)) counter->SetAmountText(data.requiredAmount);
}

void MagicHatPresentationHandler::PlayItemCollectTrail(const board::Item& destroyedItem, const board::Item& hat,
                                                       std::function<void()> onComplete) {
  engine::Vector3 target = PositionOf(hat);
  // Aims half a slot to the right of the hat's position: with slots 1 wide, a hat at x = 2 is hit
  // at 2.5.
  target.x += _layoutsConfig->SlotSize.x * 0.5f;
  _trailEffectsPresentationHandler->ShowMagicHatTrailEffect(PositionOf(destroyedItem), target, std::move(onComplete),
                                                            0.5f, 1);
}

void MagicHatPresentationHandler::PlayActionAnimation(const board::Item& hat, std::function<void()> onComplete) {
  const float duration = _match3PresentationParameters->magicHatDuration;
  engine::Component* view = ViewOf(hat);
  if (auto* skeleton = view ? view->gameObject().GetComponentInChildren<anim::SkeletonAnimation>(true) : nullptr) {
    const float length = skeleton->GetAnimationDuration("explosion_spoon");
    // Fits the animation into the configured duration: 2 s of animation in 1 s plays at speed 2.
    // If either value is 0 the speed is left alone, which also avoids dividing by zero.
    if (duration > 0.0f && length > 0.0f) skeleton->timeScale = length / duration;
    skeleton->GetAnimationState().SetAnimation(0, "explosion_spoon", false);
  }
  // Scheduled before the slot check below, and by the configured duration instead of the
  // skeleton's end, so completion is reported even for a hat without a view or a slot.
  _coroutineHandler->ActionAfterDelay(duration, std::move(onComplete));

  // The hat's centre lies halfway between its master's cell and the diagonal one of its four.
  const board::Slot* master = SlotOf(hat);
  if (!master) return;
  // The master's cell stays the centre if no diagonal cell is found.
  engine::Vector2 centre = master->Position;
  const board::CompositionData composition = hat.CompositionData();
  for (const std::weak_ptr<board::Item>& weak : composition.Slaves) {
    // The slaves are held weakly, so one that is already gone is skipped.
    const std::shared_ptr<board::Item> slave = weak.lock();
    const board::Slot* slot = slave ? SlotOf(*slave) : nullptr;
    // Only the diagonal cell differs in both coordinates. With the master at (3, 4), the cells (4,
    // 4) and (3, 5) are passed over and (4, 5) is used; if positions equalled coordinates, the
    // centre would be (3.5, 4.5).
    if (!slot || slot->Coord.x == master->Coord.x || slot->Coord.y == master->Coord.y) continue;
    centre = {(master->Position.x + slot->Position.x) * 0.5f, (master->Position.y + slot->Position.y) * 0.5f};
    break;
  }
  // The burst view may be missing; the explosion below is applied at the same centre either way.
  if (MagicHatEffectController* effect = board::TryCreateEffect(_magicHatEffectFactory))
    effect->PlayExplosionAnimation({centre.x, centre.y, 0.0f});
  _explosionPresentationHandler->ApplyMagicHat(centre.x, centre.y);
}

}  // namespace tilvane::board_view
