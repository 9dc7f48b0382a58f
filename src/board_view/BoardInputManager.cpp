/*
 * Turns pointer events on slots into board commands. A drag out of a slot asks for a swap, or a
 * glove move while that booster is active; a click selects a stack, swaps the selected one, taps,
 * or uses a hammer booster. These paths all end in ApplyCommand, which checks the lock, the region
 * and the allowed command before passing anything on. Initialize must run before the first event,
 * since the active booster and the allowed command are read from the session data it fetches.
 */
#include "board_view/BoardInputManager.h"

#include "board/model/core/Command.h"
#include "board/model/core/CommandFactory.h"
#include "board/model/core/IInputCommandReceiver.h"
#include "board/model/core/SessionBoosterData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/SessionInputData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/entities/Slot.h"
#include "board_view/FrameController.h"
#include "board_view/SlotFacade.h"
#include "board_view/TutorialPresentationHandler.h"

namespace tilvane::board_view {

using board::Booster;
using board::InputCommandType;
using board::Keys;

void BoardInputManager::Inject(di::Injector& in) {
  in(_sessionDataContainer)(_slotContainer);
  // A board shown without a board step (construction tests, previews) takes no input.
  in.Optional(_inputSystem).Optional(_commandFactory).Optional(_tutorialPresentation);
}

void BoardInputManager::Initialize() {
  _sessionBoosterData = &_sessionDataContainer->GetData<board::SessionBoosterData>();
  _sessionInputData = &_sessionDataContainer->GetData<board::SessionInputData>();
}

void BoardInputManager::OnPointerExitSlot(board::Slot& slot, board::Side side) {
  if (_isSwapDone) return;
  // Tested before the flag is set, so leaving towards a place with no slot does not use up the
  // swap.
  if (!(*_slotContainer)[slot.Coord + side]) return;
  _isSwapDone = true;
  OnDraggingDone(slot, side);
}

void BoardInputManager::OnDraggingDone(board::Slot& slot, board::Side side) {
  const bool glove = _sessionBoosterData->ActiveBooster == Booster::Glove;
  // Sent all the same: the board's own rules refuse it.
  if (IsRefusedByTutorial(glove ? InputCommandType::Glove : InputCommandType::Swap, slot, side)) RemindTutorial();
  if (glove)
    CreateGloveCommand(slot, side);
  else
    CreateSwapCommand(slot, side);
}

void BoardInputManager::OnPointerClickSlot(board::Slot& slot) {
  // A click on a locked slot neither selects nor activates; at most it brings the tutorial's
  // reminder.
  if (!slot.InputLockState.IsFree()) {
    if (IsRefusedByTutorial(InputCommandType::Tap, slot, board::Side::Null)) RemindTutorial();
    return;
  }
  const Booster booster = _sessionBoosterData->ActiveBooster;
  // The two hammer boosters act on the clicked slot at once and skip the selection steps.
  if (booster != Booster::Sledgehammer && booster != Booster::Hammer) {
    if (!_selectedSlot) {
      TrySetSelectedItemStack(slot);
      return;
    }
    if (_selectedSlot != &slot) {
      board::Slot& selected = *_selectedSlot;
      // With (2, 3) selected, a click on (3, 3) gives the difference (1, 0), a straight side, and
      // so a swap. A difference with no straight side makes the clicked slot the new selection
      // candidate.
      const board::Side side = (slot.Coord - selected.Coord).ToStraightSide();
      // The reference taken above keeps the slot for the command; the frame goes even if the
      // command is then blocked.
      ClearSelectedSlot();
      if (side != board::Side::Null)
        CreateSwapCommand(selected, side);
      else
        TrySetSelectedItemStack(slot);
      return;
    }
  }
  // Reached with a hammer booster, or by a second click on the selected slot, which becomes a tap.
  ActivateItemStack(slot);
  ClearSelectedSlot();
}

bool BoardInputManager::IsNotSwappable(const board::ItemStack* itemStack) {
  // The order matters: a null or depleted stack must be ruled out before its top item is read.
  return !itemStack || itemStack->IsDepleted() || !itemStack->TopNonAddOn()->Model()->isSwappable;
}

bool BoardInputManager::HasSingleTapActivation(const board::ItemStack* itemStack) {
  return itemStack && !itemStack->IsDepleted() && itemStack->TopNonAddOn()->Model()->hasSingleTapActivation;
}

void BoardInputManager::TrySetSelectedItemStack(board::Slot& slot) {
  const board::ItemStack* stack = slot.CurrentItemStack.get();
  if (IsNotSwappable(stack)) return;
  // Such a stack goes off on the first click and is never selected. The swappable test comes
  // first, so one that cannot be swapped is ignored here.
  if (HasSingleTapActivation(stack)) {
    ActivateItemStack(slot);
    return;
  }
  ShowFrame(slot, true);
  _selectedSlot = &slot;
}

// Does nothing without a selection, so a hammer click can call it regardless.
void BoardInputManager::ClearSelectedSlot() {
  if (_selectedSlot) ShowFrame(*_selectedSlot, false);
  _selectedSlot = nullptr;
}

void BoardInputManager::ShowFrame(board::Slot& slot, bool show) {
  // A slot without this kind of view, or without a frame, can still be selected; it just shows no
  // frame.
  auto* facade = dynamic_cast<SlotFacade*>(slot.Facade);
  FrameController* frame = facade ? facade->frameController : nullptr;
  if (!frame) return;
  if (show)
    frame->ShowFrame();
  else
    frame->HideFrame();
}

void BoardInputManager::ActivateItemStack(board::Slot& slot) {
  switch (_sessionBoosterData->ActiveBooster) {
    case Booster::Sledgehammer: CreateSledgehammerCommand(slot); break;
    case Booster::Hammer: CreateHammerCommand(slot); break;
    default: CreateTapCommand(slot); break;
  }
}

void BoardInputManager::CreateSwapCommand(board::Slot& slot, board::Side side) {
  ApplyCommand(slot, InputCommandType::Swap, {{Keys::ItemStack, slot.CurrentItemStack}, {Keys::Direction, side}});
}

void BoardInputManager::CreateGloveCommand(board::Slot& slot, board::Side side) {
  ApplyCommand(slot, InputCommandType::Glove, {{Keys::ItemStack, slot.CurrentItemStack}, {Keys::Direction, side}});
}

void BoardInputManager::CreateTapCommand(board::Slot& slot) {
  ApplyCommand(slot, InputCommandType::Tap, {{Keys::ItemStack, slot.CurrentItemStack}});
}

void BoardInputManager::CreateHammerCommand(board::Slot& slot) {
  ApplyCommand(slot, InputCommandType::Hammer, {{Keys::Slot, &slot}});
}

void BoardInputManager::CreateSledgehammerCommand(board::Slot& slot) {
  ApplyCommand(slot, InputCommandType::Sledgehammer, {{Keys::Slot, &slot}});
}

void BoardInputManager::ApplyCommand(board::Slot& slot, InputCommandType inputCommandType, Parameters parameters) {
  if (!_inputSystem || !_commandFactory) return;
  // Only the starting slot's lock is looked at; a locked slot on the far side does not stop the
  // command here.
  if (!slot.InputLockState.IsFree() || IsCommandBlocked(inputCommandType, slot)) return;
  _inputSystem->Apply(_commandFactory->CreateCommand(inputCommandType, std::move(parameters)));
}

bool BoardInputManager::IsCommandBlocked(InputCommandType inputCommandType, const board::Slot& slot) const {
  if (!_slotContainer->IsInRegionRange(slot.Coord)) return true;
  // With the hammer active a drag still asks for a swap, and with the glove active so do two
  // clicks on neighbours; both are dropped here.
  if (inputCommandType == InputCommandType::Swap && _sessionBoosterData->ActiveBooster != Booster::None) return true;
  const InputCommandType allowed = _sessionInputData->AllowedCommand;
  // None allows every command; if Tap is allowed, a swap or a hammer is blocked.
  return allowed != InputCommandType::None && allowed != inputCommandType;
}

bool BoardInputManager::IsRefusedByTutorial(InputCommandType inputCommandType, const board::Slot& slot, board::Side side) const {
  // Outside a tutorial step nothing counts as the tutorial's refusal, even when an allowed command
  // is set.
  if (!_tutorialPresentation || !_tutorialPresentation->CurrentStepController()) return false;
  if (slot.InputLockState.IsLockedBy(board::LockCause::Tutorial)) return true;
  // A tap passes Null, having no second slot to check.
  if (side != board::Side::Null) {
    const board::Slot* target = (*_slotContainer)[slot.Coord + side];
    if (target && target->InputLockState.IsLockedBy(board::LockCause::Tutorial)) return true;
  }
  const InputCommandType allowed = _sessionInputData->AllowedCommand;
  // The same test as in IsCommandBlocked, so a command blocked there for its type brings a
  // reminder during a step.
  return allowed != InputCommandType::None && allowed != inputCommandType;
}

void BoardInputManager::RemindTutorial() {
  if (_tutorialPresentation) _tutorialPresentation->RemindCurrentStep();
}

}  // namespace tilvane::board_view
