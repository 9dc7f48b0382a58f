/*
 * Plays a shuffle as a chain of callbacks, each phase started by the end of the one before.
 * Shuffle hands the completion through both notices to StartShuffling, where a shared Countdown
 * holds one count per animated stack; a stack that settles, or whose view is found gone on the
 * way, takes one off, and zero leads to TearDownShuffling. During the flight the items' sorting
 * orders are raised and the views' logic position updates are off. The injected parts are all
 * optional, and without the coroutine handler or the parameters the notices' waits fall away.
 */
#include "board_view/BoardShufflingPresentationHandler.h"

#include "app/config/Match3PresentationParameters.h"
#include "app/services/CoroutineHandler.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/data/ItemModel.h"
#include "board/model/entities/EntityFacade.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board_view/EntityTransformController.h"
#include "board_view/IHeadsUpSideObjects.h"
#include "board_view/ItemStackController.h"
#include "board_view/SlotFacade.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

namespace {

// Null both for a stack without a view and for a view of another type; callers take either as
// nothing to animate.
ItemStackController* ViewOf(const board::ItemStack& stack) {
  return dynamic_cast<ItemStackController*>(stack.ItemStackController);
}

engine::Vector3 SlotPosition(const board::Slot& slot) {
  if (slot.Facade) return slot.Facade->transform().Position();
  return {slot.Position.x, slot.Position.y, 0.0f};
}

// Counts the animated pieces down and runs the completion when the last has settled.
struct Countdown {
  int remaining = 0;
  std::function<void()> onZero;
  // Clears the stored function before running it, so it runs once and a later call, taking the
  // count below zero, does nothing.
  void Down() {
    if (--remaining == 0 && onZero) {
      auto done = std::move(onZero);
      onZero = nullptr;
      done();
    }
  }
};

}  // namespace

void BoardShufflingPresentationHandler::Inject(di::Injector& in) {
  in.Optional(_coroutineHandler).Optional(_parameters).Optional(_slotContainer).Optional(_prefabs);
  in.OptionalWithId(CoreCanvasId, _coreCanvas);
}

// Without a handler, or for a wait of zero or less, the action runs before this returns.
void BoardShufflingPresentationHandler::After(float seconds, std::function<void()> action) {
  if (_coroutineHandler && seconds > 0.0f)
    _coroutineHandler->ActionAfterDelay(seconds, std::move(action));
  else
    action();
}

// The list is copied because the caller's may be gone when the waits end. Each stage moves its
// captures on to the next, so a stage can run only once.
void BoardShufflingPresentationHandler::Shuffle(const std::vector<board::ShuffleData>& shuffles,
                                                std::function<void()> onCompleted) {
  ShowNoMoveFeedback([this, shuffles, onCompleted = std::move(onCompleted)]() mutable {
    ShowShufflingFeedback([this, shuffles = std::move(shuffles), onCompleted = std::move(onCompleted)]() mutable {
      StartShuffling(shuffles, std::move(onCompleted));
    });
  });
}

void BoardShufflingPresentationHandler::ShowNoMoveFeedback(std::function<void()> onFinished) {
  engine::GameObject* notice = _prefabs ? engine::Resources::TryInstantiate(_prefabs->noMoveFeedBack, _coreCanvas) : nullptr;
  engine::Ref<engine::GameObject> ref(notice);
  // The notice may be missing or already gone after the wait, hence the test. It is removed before
  // onFinished, which brings up the next notice.
  After(_parameters ? _parameters->noMoveFeedbackDuration : 0.0f, [ref, onFinished = std::move(onFinished)] {
    if (ref) engine::Destroy(*ref);
    onFinished();
  });
}

void BoardShufflingPresentationHandler::ShowShufflingFeedback(std::function<void()> onFinished) {
  engine::GameObject* notice = _prefabs ? engine::Resources::TryInstantiate(_prefabs->shuffleFeedBack, _coreCanvas) : nullptr;
  engine::Ref<engine::GameObject> ref(notice);
  const float duration = _parameters ? _parameters->shuffleFeedbackDuration : 0.0f;
  // The pieces start moving while the notice is still shown; it goes one duration later.
  After(duration, [this, ref, duration, onFinished = std::move(onFinished)] {
    // With a duration of 0.5 the pieces start at 0.5 and the notice goes at 1.0. With zero this
    // wait runs at once, so the notice is removed before the pieces start.
    After(duration, [ref] {
      if (ref) engine::Destroy(*ref);
    });
    onFinished();
  });
}

engine::Vector2 BoardShufflingPresentationHandler::GetPositionOffset(board::Int2 coord, board::Int2 boardCenter) const {
  // For example, with a coefficient of 0.1 and the centre at (4, 4), a piece at (6, 2) is pushed
  // by (0.2, -0.2).
  const float k = _parameters ? _parameters->shufflePositionOffsetCoefficient : 0.0f;
  return {static_cast<float>(coord.x - boardCenter.x) * k, static_cast<float>(coord.y - boardCenter.y) * k};
}

void BoardShufflingPresentationHandler::SetItemStackSortingLayer(board::ItemStack& itemStack, int sortingOrder) {
  for (const auto& item : itemStack.Items()) {
    if (!item || !item->Facade || !item->Facade->entitySpineAnimationController) continue;
    const int own = item->Model()->visualSortingOrder;
    // Counts from the model's own order, so raising twice does not add up: an own order of 7 gives
    // 1007 for 1000, and 7 again for -1.
    item->Facade->entitySpineAnimationController->ChangeSortingOrder(sortingOrder == -1 ? own : own + sortingOrder);
  }
}

void BoardShufflingPresentationHandler::SetItemsSoringLayer(board::ItemStack& origin, board::Slot& destination,
                                                            int sortingOrder) {
  if (destination.CurrentItemStack) SetItemStackSortingLayer(*destination.CurrentItemStack, sortingOrder);
  SetItemStackSortingLayer(origin, sortingOrder);
}

void BoardShufflingPresentationHandler::StartShuffling(const std::vector<board::ShuffleData>& shuffles,
                                                       std::function<void()> onCompleted) {
  auto countdown = std::make_shared<Countdown>();
  // All pieces are counted before any animation starts, or one ending at once could bring the
  // count to zero early. The test must match the one in the loop below: a piece counted but not
  // animated would hold the completion back for ever.
  for (const auto& entry : shuffles)
    if (entry.Origin && ViewOf(*entry.Origin) && entry.Destination && entry.Destination->CurrentItemStack)
      ++countdown->remaining;
  countdown->onZero = [this, shuffles, onCompleted = std::move(onCompleted)] { TearDownShuffling(shuffles, onCompleted); };
  if (countdown->remaining == 0) {
    auto done = std::move(countdown->onZero);
    done();
    return;
  }

  const board::Int2 center = _slotContainer ? _slotContainer->GetRegionCenter() : board::Int2{};
  const board::AnimationConfig scale = _parameters ? _parameters->shuffleScaleAnimation : board::AnimationConfig{};
  const board::AnimationConfig move = _parameters ? _parameters->shuffleMoveAnimation : board::AnimationConfig{};
  for (const auto& entry : shuffles) {
    ItemStackController* view = entry.Origin ? ViewOf(*entry.Origin) : nullptr;
    if (!view || !entry.Destination || !entry.Destination->CurrentItemStack) continue;
    board::ItemStack& origin = *entry.Origin;
    board::Slot& destination = *entry.Destination;
    SetItemsSoringLayer(origin, destination, 1000);
    view->SetLogicPositionUpdateFlag(false);

    engine::Transform& transform = view->transform();
    const engine::Vector3 startScale = transform.LocalScale();
    const board::Int2 from = origin.ParentSlot() ? origin.ParentSlot()->Coord : destination.Coord;
    const float r1 = core::Random::Range(0.0f, 1.0f);
    const float r2 = core::Random::Range(0.0f, 1.0f);
    const float r3 = core::Random::Range(0.0f, 1.0f);
    // With Duration 0.3, Delay 0.2 and r2 at 0.5 this is 0.4; the swell then takes 0.8 and the
    // glide waits 0.3 + 0.2 - 0.4 = 0.1 more.
    const float scaleDuration = scale.Duration + r2 * scale.Delay;
    const engine::Vector2 outward = GetPositionOffset(from, center);
    const engine::Vector3 position = transform.Position();

    // Each phase starts when the one before ends, or after the delay given here: never after the animation's own
    // Delay, which only widens the random durations.
    board::AnimationConfig drift = scale;
    drift.Duration = scaleDuration;
    drift.Delay = 0.0f;
    EntityTransformController::MoveTransform(transform, {position.x + outward.x, position.y + outward.y, position.z},
                                             drift, {}, 0.0f, false);
    board::AnimationConfig swell = drift;
    swell.Duration = 2.0f * scaleDuration;
    board::AnimationConfig back = scale;
    back.Delay = 0.0f;
    const float grown = r1 * scale.Degree + 1.1f;
    // The view may be destroyed during the flight, so the next two callbacks test this reference
    // and still count down when it is gone. The stack and the slot are plain pointers and must
    // last until the end.
    engine::Ref<ItemStackController> ref(view);
    const engine::Vector3 landing = SlotPosition(destination);
    const engine::Vector2 pushed = GetPositionOffset(destination.Coord, center);
    EntityTransformController::ScaleTransform(
        transform, {startScale.x * grown, startScale.y * grown, startScale.z}, swell,
        [ref, move, scale, back, scaleDuration, r3, landing, pushed, startScale, countdown, stack = entry.Origin,
         slot = &destination] {
          if (!ref) return countdown->Down();
          board::AnimationConfig glide = move;
          glide.Duration = move.Duration + r3 * move.Delay;
          glide.Delay = 0.0f;
          engine::Transform& t = ref->transform();
          EntityTransformController::MoveTransform(
              t, {landing.x + pushed.x, landing.y + pushed.y, t.Position().z}, glide,
              [ref, back, landing, startScale, countdown, stack, slot] {
                if (!ref) return countdown->Down();
                engine::Transform& settle = ref->transform();
                EntityTransformController::MoveTransform(settle, {landing.x, landing.y, settle.Position().z}, back,
                                                         {}, 0.0f, false);
                // Runs beside the move above with the same timing; only this one counts down, or
                // the piece would be counted twice.
                EntityTransformController::ScaleTransform(settle, startScale, back, [countdown, stack, slot] {
                  // The order is restored before counting down: the last count runs the
                  // completion, which applies the moves, and the slot's current stack could then
                  // be another.
                  SetItemsSoringLayer(*stack, *slot, -1);
                  countdown->Down();
                }, 0.0f);
              },
              scale.Duration + scale.Delay - scaleDuration, false);
        },
        0.0f);
  }
}

void BoardShufflingPresentationHandler::TearDownShuffling(const std::vector<board::ShuffleData>& shuffles,
                                                          const std::function<void()>& onCompleted) {
  // The views take up their logic positions again before the completion applies the moves to the
  // board.
  for (const auto& entry : shuffles)
    if (entry.Origin)
      if (ItemStackController* view = ViewOf(*entry.Origin)) view->SetLogicPositionUpdateFlag(true);
  if (onCompleted) onCompleted();
}

}  // namespace tilvane::board_view
