#include "board_view/HintPresentationHandler.h"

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

void HintPresentationHandler::Apply(const Hint& hint) {
  if (_pendingShow && _coroutineHandler) _coroutineHandler->DisposeCoroutine(_pendingShow);
  _pendingShow = {};
  const float delay = _parameters ? _parameters->hintDelay : 0.0f;
  if (!_coroutineHandler) {
    ShowHint(hint);
    return;
  }
  _pendingHint = hint;
  _pendingShow = _coroutineHandler->ActionAfterDelay(delay, [this] {
    _pendingShow = {};
    ShowHint(_pendingHint);
  });
}

void HintPresentationHandler::ShowHint(const Hint& hint) {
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
  if (_combinationHint || !_combinationHintFactory) return;
  _combinationHint = _combinationHintFactory->Create(firstSlot.Coord, secondSlot.Coord);
  if (_combinationHint) _combinationHint->Show();
}

void HintPresentationHandler::StopSlotBorderEffect() {
  if (_combinationHint) _combinationHint->Destroy();
  _combinationHint = nullptr;
}

}  // namespace tilvane::board_view
