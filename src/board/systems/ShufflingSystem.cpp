/*
 * Repairs a dead board in one locked operation. Update waits until CanCheckShuffleState passes,
 * then TryFixBoard takes the Shuffle input lock and chooses between a shuffle and a bomb. Both
 * paths end in OnShuffleOperationFinished, which gives the lock back and clears the hint data. A
 * shuffle lasts as long as its animation: _shuffles carries the planned moves from
 * StartShufflingBoard to ApplyShuffles and must not change in between.
 */
#include "board/systems/ShufflingSystem.h"

#include "app/config/Match3PresentationParameters.h"
#include "app/services/Utils.h"
#include "board/model/core/BoardOperationsValidator.h"
#include "board/model/core/BoardStabilityHandler.h"
#include "board/model/core/FrameStabilityData.h"
#include "board/model/core/HintData.h"
#include "board/model/core/RandomSlotSelectionHandler.h"
#include "board/model/core/SessionBoosterData.h"
#include "board/model/core/SessionInputData.h"
#include "board/model/core/TutorialData.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/BoardPresentation.h"
#include "board/systems/EntityCreationHandler.h"

namespace tilvane::board {

void ShufflingSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_boardStabilityHandler)(_presentationHandler)(_boardOperationsValidator)(_randomSlotSelectionHandler)(
      _entityCreationHandler)(_parameters)(_items);
}

void ShufflingSystem::Initialize() {
  GameplaySystem::Initialize();
  _hintData = &GetSessionData<HintData>();
  _frameStabilityData = &GetFrameData<FrameStabilityData>();
  _sessionInputData = &GetSessionData<SessionInputData>();
  _sessionBoosterData = &GetSessionData<SessionBoosterData>();
  _tutorialData = &GetSessionData<TutorialData>();
  _slotsToShuffle.reserve(81);
  _shuffles.reserve(81);
}

void ShufflingSystem::Update(float) {
  // A board with a move and no shuffle counted has nothing to check: the step could only count none again.
  if (!_hintData->ShouldShuffleOnNoMoveAvailable && _currentShufflesCount == 0) return;
  // While the check cannot run the count stays as it is, so a search still in progress is not
  // taken for a found move.
  if (!CanCheckShuffleState()) return;
  if (_hintData->ShouldShuffleOnNoMoveAvailable) {
    _frameStabilityData->IsBoardStableInLastCheck = false;
    _hintData->IsShuffling = true;
    TryFixBoard();
  } else {
    // The search found a move: the next dead board starts counting again.
    _currentShufflesCount = 0;
  }
}

bool ShufflingSystem::CanCheckShuffleState() const {
  return _boardStabilityHandler->IsInStableWaitingState(_parameters->shuffleDelay) &&
         _boardStabilityHandler->IsStableByItemStacks() && !_hintData->IsFindingPattern &&
         _hintData->IsFindingPatternFinished && !_tutorialData->IsInTutorial() && !_hintData->IsShuffling &&
         !_sessionInputData->IsLocked() && _sessionBoosterData->ActiveBooster == Booster::None;
}

void ShufflingSystem::TryFixBoard() {
  _sessionInputData->AddLockedBy(LockCause::Shuffle);
  // With a limit of 4, counts 0 to 3 shuffle and the fifth attempt in a row plants a bomb. The
  // bomb path does not raise the count, so it stays at 4 until Update resets it.
  if (_currentShufflesCount < MaxShuffleCount)
    StartShufflingBoard();
  else
    PlaceExplosiveItem();
}

bool ShufflingSystem::IsValidSlotForShuffle(Slot* slot) const {
  if (!slot || !slot->CurrentItemStack || slot->CurrentItemStack->IsDepleted()) return false;
  // The colour is read beneath any add-on, so a covered bead still qualifies by its own colour.
  const Item* top = slot->CurrentItemStack->TopNonAddOn();
  return top && top->Model()->color != BeadColor::None && _boardOperationsValidator->IsSlotValidForSwapping(slot);
}

void ShufflingSystem::StartShufflingBoard() {
  _frameStabilityData->IsBoardStableInLastCheck = false;
  // Counted before the cells are collected, so a board with nothing to shuffle still advances
  // towards the bomb.
  ++_currentShufflesCount;
  _slotsToShuffle.clear();
  for (Slot* slot : *Slots)
    if (IsValidSlotForShuffle(slot)) _slotsToShuffle.push_back(slot);
  if (_slotsToShuffle.empty()) {
    OnShuffleOperationFinished();
    return;
  }
  app::Utils::Shuffle(_slotsToShuffle);

  // One cycle through every chosen cell: each stack moves one place on, the last one back to the first cell.
  _shuffles.clear();
  const std::size_t n = _slotsToShuffle.size();
  // With cells A, B, C the stacks go A to B, B to C and C to A; a single chosen cell gets its own
  // stack back.
  for (std::size_t i = 0; i < n; ++i) {
    const std::shared_ptr<ItemStack>& origin = _slotsToShuffle[i]->CurrentItemStack;
    origin->Lock(LockCause::Shuffle);
    _shuffles.push_back({origin, _slotsToShuffle[(i + 1) % n]});
  }
  _slotsToShuffle.clear();
  // The cells keep their old stacks until the presentation calls back; the model changes in
  // ApplyShuffles.
  _presentationHandler->Shuffle(_shuffles, [this] { ApplyShuffles(); });
}

void ShufflingSystem::ApplyShuffles() {
  // Works from the recorded origins, not from the cells: once A's stack is put into B, cell B no
  // longer holds the stack that has to go to C.
  for (ShuffleData& shuffle : _shuffles) {
    shuffle.Origin->Unlock();
    shuffle.Destination->SetCurrentItemStack(shuffle.Origin);
    shuffle.Origin->Position = shuffle.Destination->Position;
  }
  _shuffles.clear();
  OnShuffleOperationFinished();
}

void ShufflingSystem::PlaceExplosiveItem() {
  _frameStabilityData->IsBoardStableInLastCheck = false;
  Slot* slot = _randomSlotSelectionHandler->ChooseOne([this](Slot* candidate) { return IsValidSlotForShuffle(candidate); });
  const ItemModel* bomb = _items->GetItemModelByType(ItemType::Bomb, 1, BeadColor::None);
  // Without a candidate cell or a bomb model nothing is placed, but the operation still has to
  // finish to free the input.
  if (slot && bomb) _entityCreationHandler->ReplaceWithItemInItemStack(*bomb, *slot->CurrentItemStack);
  OnShuffleOperationFinished();
}

void ShufflingSystem::OnShuffleOperationFinished() {
  _sessionInputData->RemoveLockedBy(LockCause::Shuffle);
  _hintData->Clear();
}

}  // namespace tilvane::board
