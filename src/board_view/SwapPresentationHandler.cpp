/*
 * Slides and pulses the stack views of two slots and reports the end of the swap through one of
 * them. The two public swap calls count themselves and go through Present, which finds the live
 * views, picks the one whose arrival carries the completion and starts HandleAnimation for each
 * view that moves. Views are held by references that can be tested after a delay, and _lifetime
 * ties the completion to this handler.
 */
#include "board_view/SwapPresentationHandler.h"

#include "app/config/Match3PresentationParameters.h"
#include "app/services/LogHelper.h"
#include "board/model/entities/OnceAction.h"
#include "board/model/entities/Slot.h"
#include "board_view/EntityTransformController.h"
#include "board_view/ItemStackController.h"
#include "board_view/SlotFacade.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

namespace {
// Null when the slot has no stack, or when the stack's controller is not an ItemStackController;
// callers treat both as nothing to animate.
ItemStackController* LiveViewOf(const board::Slot& slot) {
  if (!slot.CurrentItemStack) return nullptr;
  return dynamic_cast<ItemStackController*>(slot.CurrentItemStack->ItemStackController);
}

// A slot without a facade falls back to its board position at depth zero.
engine::Vector3 ViewPositionOf(const board::Slot& slot) {
  if (slot.Facade) return slot.Facade->transform().Position();
  return {slot.Position.x, slot.Position.y, 0.0f};
}

void ReportFault() { app::LogHelper::WriteError("Could not apply swapping correctly."); }
}  // namespace

void SwapPresentationHandler::Inject(di::Injector& in) { in(_match3PresentationParameters); }

void SwapPresentationHandler::HandleSwap(board::Slot& originSlot, board::Slot& destinationSlot,
                                         board::Action onComplete, bool isSwapRestore) {
  ++(isSwapRestore ? RestoredSwaps : HandledSwaps);
  Present(originSlot, destinationSlot, std::move(onComplete), isSwapRestore, true);
}

void SwapPresentationHandler::HandleGloveSwap(board::Slot& originSlot, board::Slot& destinationSlot,
                                              board::Action onComplete) {
  ++HandledSwaps;
  Present(originSlot, destinationSlot, std::move(onComplete), false, false);
}

// The completion is carried by the origin when its stack is not depleted, otherwise by such a
// destination that moves. With a depleted origin and a live destination, both slide but only the
// destination's arrival completes the swap.
void SwapPresentationHandler::Present(board::Slot& originSlot, board::Slot& destinationSlot,
                                      board::Action onComplete, bool isSwapRestore, bool keepsExplosiveDestination) {
  ItemStackController* originView = LiveViewOf(originSlot);
  ItemStackController* destinationView = LiveViewOf(destinationSlot);
  if (!originView && !destinationView) {
    // Nothing to move (a simulation-only board): the swap completes at once, with no callback kept for later.
    ReportFault();
    if (onComplete) onComplete();
    return;
  }
  // The board's simulation goes with this handler: a swap still moving when the board is torn down (its views
  // destroyed after it) completes nothing, as the cells it would swap are gone.
  const board::OnceAction complete([alive = std::weak_ptr<const char>(_lifetime), onComplete = std::move(onComplete)] {
    if (!alive.expired() && onComplete) onComplete();
  });
  // A glove swap passes false here, so two explosives then trade places like other pieces.
  const bool bothExplosive = keepsExplosiveDestination && originSlot.HasExplosive() && destinationSlot.HasExplosive();

  bool completionCarried = false;
  if (originView) {
    const bool originCarries = !originSlot.CurrentItemStack->IsDepleted();
    completionCarried = originCarries;
    originView->SetLogicPositionUpdateFlag(false);
    engine::Ref<ItemStackController> view(originView);
    HandleAnimation(*originView, ViewPositionOf(destinationSlot), true, isSwapRestore, [view, originCarries, complete] {
      // The flag lowered before the slide is raised again before the completion runs, so code
      // reacting to the swap finds it already restored.
      if (view) view->SetLogicPositionUpdateFlag(true);
      if (originCarries) complete();
    });
  }

  if (bothExplosive) {
    // The combination that follows takes both pieces away: the destination stays where it is.
    if (destinationView) destinationView->SetLogicPositionUpdateFlag(false);
  } else if (destinationView) {
    destinationView->SetLogicPositionUpdateFlag(false);
    engine::Ref<ItemStackController> view(destinationView);
    if (completionCarried) {
      HandleAnimation(*destinationView, ViewPositionOf(originSlot), false, isSwapRestore, [view] {
        if (view) view->SetLogicPositionUpdateFlag(true);
      });
    } else if (!destinationSlot.CurrentItemStack->IsDepleted()) {
      completionCarried = true;
      HandleAnimation(*destinationView, ViewPositionOf(originSlot), false, isSwapRestore, [view, complete] {
        if (view) view->SetLogicPositionUpdateFlag(true);
        complete();
      });
    } else {
      HandleAnimation(*destinationView, ViewPositionOf(originSlot), false, isSwapRestore, {});
      ReportFault();
      complete();
      return;
    }
  }

  // Reached without a carrier when, for example, the origin is depleted and the destination slot
  // has no view; the swap then completes without waiting for the slide.
  if (!completionCarried) {
    ReportFault();
    complete();
  }
}

void SwapPresentationHandler::HandleAnimation(ItemStackController& view, engine::Vector3 destination, bool isOrigin,
                                              bool isSwapRestore, std::function<void()> onMoved) {
  const app::Match3PresentationParameters& parameters = *_match3PresentationParameters;
  const board::AnimationConfig& config =
      isSwapRestore ? parameters.swapItemRestoreAnimation : parameters.swapItemAnimation;
  // A configured Duration of 0.1 gives a move of 0.3 seconds and two pulse halves of 0.15 seconds
  // each.
  const float swapTime = config.Duration * 3.0f;
  engine::Transform& transform = view.transform();
  if (isOrigin) transform.SetPosition(transform.Position() - engine::Vector3{0.0f, 0.0f, OriginDepthOffset});

  board::AnimationConfig move = config;
  move.Duration = swapTime;
  // The target keeps the view's current depth, already shifted for the origin: a piece at z 0
  // slides at z -5 instead of being drawn back among the others.
  const engine::Vector3 target{destination.x, destination.y, transform.Position().z};
  EntityTransformController::MoveTransform(transform, target, move, std::move(onMoved), config.Delay, false);

  // The scale is read before the pulse starts, so the second half returns to exactly this value:
  // an origin at 1 goes to 1.3 and back to 1.
  const engine::Vector3 startScale = transform.LocalScale();
  board::AnimationConfig pulse{swapTime * 0.5f, 0.0f, 0.0f, config.Easing};
  const float factor = isOrigin ? OriginScale : DestinationScale;
  engine::Ref<engine::Transform> pulsed(transform);
  EntityTransformController::ScaleTransform(
      transform, startScale * factor, pulse,
      [pulsed, startScale, pulse, isOrigin] {
        if (!pulsed) return;
        EntityTransformController::ScaleTransform(
            *pulsed, startScale, pulse,
            [pulsed, isOrigin] {
              if (isOrigin && pulsed)
                pulsed->SetPosition(pulsed->Position() + engine::Vector3{0.0f, 0.0f, OriginDepthOffset});
            },
            0.0f);
      },
      0.0f);
}

}  // namespace tilvane::board_view
