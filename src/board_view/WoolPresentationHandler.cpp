/*
 * Carries the wool mechanic's steps over to the views of wools, stacks and baskets. The helpers at
 * the top look up a view part from a model object and give null when it has none, and the methods
 * then skip that part. A move does not depend on views: its two callbacks are scheduled through
 * the coroutine handler whether or not anything is drawn.
 */
#include "board_view/WoolPresentationHandler.h"

#include "app/config/Match3PresentationParameters.h"
#include "app/services/CoroutineHandler.h"
#include "board/model/data/ItemModel.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board_view/ItemStackController.h"
#include "board_view/WoolController.h"
#include "platform/engine/GameObject.h"

namespace tilvane::board_view {

namespace {

board::IEntitySpineAnimationController* SkeletonOf(const board::Item& item) {
  board::EntityFacade* facade = item.GetEntityFacade();
  return facade ? facade->entitySpineAnimationController : nullptr;
}

// The facade is a board type, so the cast finds out whether it is also an engine component; a null
// facade or one of another kind gives no tail.
WoolController* TailOf(const board::Item& wool) {
  auto* component = dynamic_cast<engine::Component*>(wool.Facade);
  return component ? component->gameObject().GetComponentInChildren<WoolController>(true) : nullptr;
}

ItemStackController* ViewOf(board::ItemStack* stack) {
  return stack ? dynamic_cast<ItemStackController*>(stack->ItemStackController) : nullptr;
}

}  // namespace

void WoolPresentationHandler::Inject(di::Injector& in) {
  in(_parameters)(_coroutineHandler).Optional(_woolPathObjectFactory);
}

// Strands use tracks 1 to 3 and spools 4 to 6, one for each colour, so animations of different
// colours, or a strand and its spool, do not replace each other on the basket.
BasketAnimation WoolPresentationHandler::StrandFor(board::BeadColor color) {
  switch (color) {
    case board::BeadColor::Red: return {"basket strand red", 2};
    case board::BeadColor::Green: return {"basket strand green", 1};
    case board::BeadColor::Yellow: return {"basket strand yellow", 3};
    default: return {};
  }
}

BasketAnimation WoolPresentationHandler::SpoolFor(board::BeadColor color) {
  switch (color) {
    case board::BeadColor::Red: return {"spool in red", 5};
    case board::BeadColor::Green: return {"spool in green", 4};
    case board::BeadColor::Yellow: return {"spool in yellow", 6};
    default: return {};
  }
}

WoolPathObjectController* WoolPresentationHandler::CreatePathObjects(board::Int2 coord, board::Item& woolItem,
                                                                     std::vector<board::Side> adjacentSides) {
  return _woolPathObjectFactory ? _woolPathObjectFactory->Create(coord, &woolItem, std::move(adjacentSides)) : nullptr;
}

// Starts the stack's move and schedules both callbacks, then returns at once. With a Duration of
// 0.5 the arrival is reported after 0.45 and the completion after 0.5. The wool is held by shared
// pointer in both delayed calls, but the slot only by raw pointer, so it must outlive the move.
// Both callbacks are called without a check and must not be empty.
void WoolPresentationHandler::MoveWoolToSlot(std::shared_ptr<board::WoolItemData> wool, board::Slot* pathSlot,
                                             board::Slot* nextPathSlot, MoveCallback onWoolArrivedToSlot,
                                             MoveCallback onWoolMovementComplete) {
  const board::AnimationConfig& animation = _parameters->woolItemMovementAnimation;
  if (ItemStackController* view = ViewOf(wool->WoolItem->Parent()))
    view->Move({pathSlot->Position.x, pathSlot->Position.y, 0.0f}, animation);
  WoolController* tail = TailOf(*wool->WoolItem);
  // The tail still points along the old step, so it stays hidden until the arrival.
  if (tail) tail->HideTail();
  // The side comes from the cell difference: (2, 3) to (3, 3) gives (1, 0). At the end of the path
  // there is no next slot and the side is Null.
  const board::Side tailSide =
      nextPathSlot ? (nextPathSlot->Coord - pathSlot->Coord).ToStraightSide() : board::Side::Null;
  _coroutineHandler->ActionAfterDelay(
      animation.Duration * ArrivalShare,
      [wool, pathSlot, tailSide, onWoolArrivedToSlot = std::move(onWoolArrivedToSlot)] {
        // The tail is looked up anew, so no view pointer is kept across the delay. It is shown
        // before the callback, which lets the callback hide it again, as
        // PlayWoolInBasketBasketAnimation does.
        if (WoolController* tail = TailOf(*wool->WoolItem)) tail->ShowTail(*wool->WoolItem, tailSide);
        onWoolArrivedToSlot(wool, pathSlot);
      });
  _coroutineHandler->ActionAfterDelay(animation.Duration,
                                      [wool, pathSlot, onWoolMovementComplete = std::move(onWoolMovementComplete)] {
                                        onWoolMovementComplete(wool, pathSlot);
                                      });
}

void WoolPresentationHandler::SetWoolItemStackPositionUpdateFlag(board::ItemStack* itemStack, bool isActive) {
  if (ItemStackController* view = ViewOf(itemStack)) view->SetLogicPositionUpdateFlag(isActive);
}

void WoolPresentationHandler::SetupBasketAnimation(const board::WoolBasketItemData& basket) {
  board::IEntitySpineAnimationController* skeleton = basket.BasketItem ? SkeletonOf(*basket.BasketItem) : nullptr;
  if (!skeleton) return;
  // Wools of one colour share a track and a name, so the basket shows one strand for each colour,
  // not for each wool. A wool without a model counts as None and adds nothing.
  for (const std::shared_ptr<board::Item>& wool : basket.Wools) {
    const BasketAnimation strand = StrandFor(wool->Model() ? wool->Model()->color : board::BeadColor::None);
    if (!strand.name.empty()) skeleton->TryPlay(strand.name, {}, false, strand.track);
  }
}

void WoolPresentationHandler::PlayWoolInBasketBasketAnimation(const board::Item& basketItem,
                                                              const board::Item& woolItem) {
  // Done first and on its own, so the tail goes even when the basket has no skeleton or the colour
  // no spool.
  if (WoolController* tail = TailOf(woolItem)) tail->HideTail();
  const BasketAnimation spool = SpoolFor(woolItem.Model() ? woolItem.Model()->color : board::BeadColor::None);
  if (board::IEntitySpineAnimationController* skeleton = SkeletonOf(basketItem); skeleton && !spool.name.empty())
    skeleton->TryPlay(spool.name, {}, false, spool.track);
}

// The hit has a track apart from the moving loop, so it can play while the wool rolls without
// ending the loop.
void WoolPresentationHandler::PlayWoolHitAnimation(const board::Item& woolItem) {
  if (board::IEntitySpineAnimationController* skeleton = SkeletonOf(woolItem))
    skeleton->TryPlay("hit", {}, false, WoolHitAnimationTrack);
  if (WoolController* tail = TailOf(woolItem)) tail->PlayHitAnimation();
}

void WoolPresentationHandler::PlayWoolMovingAnimation(const board::Item& woolItem) {
  if (board::IEntitySpineAnimationController* skeleton = SkeletonOf(woolItem))
    skeleton->TryPlay("moving", {}, true, WoolMovingAnimationTrack);
}

// Empties the hit track too, so a hit still playing ends together with the rolling.
void WoolPresentationHandler::StopWoolMovingAnimation(const board::Item& woolItem) {
  if (board::IEntitySpineAnimationController* skeleton = SkeletonOf(woolItem)) {
    skeleton->SetEmptyAnimation(WoolHitAnimationTrack);
    skeleton->SetEmptyAnimation(WoolMovingAnimationTrack);
  }
}

}  // namespace tilvane::board_view
