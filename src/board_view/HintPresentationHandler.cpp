/*
 * Delays, shows and takes down the hint for a move. Apply stores the hint and the views it will
 * touch; when the delay ends, its callback hands the stored hint to ShowHint, provided those views
 * still exist. ShowHint keeps the hint as _currentHint so that Stop can undo the same stacks and
 * border. Without a coroutine handler, Apply shows the hint immediately. Apply cancels only a
 * waiting show, so a hint already on screen needs Stop before a new one replaces the record of
 * what to undo.
 */
#include "board_view/HintPresentationHandler.h"

#include <algorithm>

#include "app/config/Match3PresentationParameters.h"
#include "board/model/data/ItemModel.h"
#include "board/model/entities/EntityFacade.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board_view/ItemStackController.h"

namespace tilvane::board_view {

namespace {

ItemStackController* ViewOf(board::ItemStack& itemStack) {
  return dynamic_cast<ItemStackController*>(itemStack.ItemStackController);
}

// Start and stop share this filter, so both reach the items that have a hint animation and a spine
// controller. Both loop on track 4, so stopping replaces "hint" with "idle_1" there instead of
// clearing the track.
void PlayOnHintItems(board::ItemStack& itemStack, const char* animation) {
  for (const auto& item : itemStack.Items()) {
    if (!item || !item->Model()->hasHintAnimation || !item->Facade) continue;
    if (auto* spine = item->Facade->entitySpineAnimationController)
      spine->Play(animation, {}, true, HintPresentationHandler::GlowTrack);
  }
}

}  // namespace

void HintPresentationHandler::Inject(di::Injector& in) {
  in.Optional(_coroutineHandler).Optional(_parameters).Optional(_combinationHintFactory);
}

// The delayed callback captures this object, so it has to be cancelled before the object goes;
// after an earlier Dispose there is nothing left to cancel.
HintPresentationHandler::~HintPresentationHandler() { Dispose(); }

// Forgets the shown hint without calling into its stacks or views, unlike Stop, which runs the
// stop animations.
void HintPresentationHandler::Dispose() {
  if (_pendingShow && _coroutineHandler) _coroutineHandler->DisposeCoroutine(_pendingShow);
  _pendingShow = {};
  _pendingHint.Clear();
  _pendingViews.clear();
  _currentHint.Clear();
  _isShowing = false;
}

void HintPresentationHandler::Apply(const board::Hint& hint) {
  if (_pendingShow && _coroutineHandler) _coroutineHandler->DisposeCoroutine(_pendingShow);
  _pendingShow = {};
  const float delay = _parameters ? _parameters->hintDelay : 0.0f;
  if (!_coroutineHandler) {
    ShowHint(hint);
    return;
  }
  // Copied because the callback runs later, when the caller's reference may no longer be valid.
  _pendingHint = hint;
  // The views the hint will touch, as they are now: a level that goes before the delay takes them with it.
  _pendingViews.clear();
  for (const auto& [stack, side] : hint.ItemStacksToMove)
    if (ItemStackController* view = stack ? ViewOf(*stack) : nullptr) _pendingViews.emplace_back(view);
  for (const auto& stack : hint.ItemStacksToGlow)
    if (ItemStackController* view = stack ? ViewOf(*stack) : nullptr) _pendingViews.emplace_back(view);
  _pendingShow = _coroutineHandler->ActionAfterDelay(delay, [this] {
    // The handle is emptied first, so that a Stop or Apply made from here on does not dispose the
    // coroutine whose action is now running.
    _pendingShow = {};
    const bool viewsGone = std::any_of(_pendingViews.begin(), _pendingViews.end(), [](const auto& view) { return !view; });
    _pendingViews.clear();
    if (viewsGone) {
      _pendingHint.Clear();
      return;
    }
    ShowHint(_pendingHint);
  });
}

void HintPresentationHandler::ShowHint(const board::Hint& hint) {
  _currentHint = hint;
  _isShowing = true;
  for (const auto& [stack, side] : _currentHint.ItemStacksToMove)
    if (stack) ApplyItemStackMovement(*stack, side);
  for (const auto& stack : _currentHint.ItemStacksToGlow)
    if (stack) ApplyItemStackGlow(*stack);
  const auto& border = _currentHint.SlotsToShowBorder;
  if (border.size() == 2 && border[0] && border[1]) ApplySlotBorder(*border[0], *border[1]);
}

void HintPresentationHandler::Stop() {
  if (_pendingShow && _coroutineHandler) _coroutineHandler->DisposeCoroutine(_pendingShow);
  _pendingShow = {};
  if (!_isShowing) return;
  for (const auto& [stack, side] : _currentHint.ItemStacksToMove)
    if (stack) StopItemStackMovement(*stack);
  for (const auto& stack : _currentHint.ItemStacksToGlow)
    if (stack && stack->HasAnyItem()) StopItemStackGlow(*stack);
  if (_currentHint.SlotsToShowBorder.size() == 2) StopSlotBorderEffect();
  _currentHint.Clear();
  _isShowing = false;
}

void HintPresentationHandler::ApplyItemStackMovement(board::ItemStack& itemStack, board::Side moveDirection) {
  if (ItemStackController* view = ViewOf(itemStack)) view->ApplyHintMovement(moveDirection);
}

void HintPresentationHandler::StopItemStackMovement(board::ItemStack& itemStack) {
  if (ItemStackController* view = ViewOf(itemStack)) view->StopHintMovement();
}

void HintPresentationHandler::ApplyItemStackGlow(board::ItemStack& itemStack) {
  PlayOnHintItems(itemStack, GlowAnimation);
}

void HintPresentationHandler::StopItemStackGlow(board::ItemStack& itemStack) {
  PlayOnHintItems(itemStack, IdleAnimation);
}

void HintPresentationHandler::ApplySlotBorder(board::Slot& firstSlot, board::Slot& secondSlot) {
  // One frame at a time: while one is held, a further request is ignored until
  // StopSlotBorderEffect clears the pointer.
  if (_combinationHint || !_combinationHintFactory) return;
  _combinationHint = _combinationHintFactory->Create(firstSlot.Coord, secondSlot.Coord);
  if (_combinationHint) _combinationHint->Show();
}

void HintPresentationHandler::StopSlotBorderEffect() {
  if (_combinationHint) _combinationHint->Destroy();
  _combinationHint = nullptr;
}

}  // namespace tilvane::board_view
