/*
 * Carries the player's input from queued commands to counted moves. Commands wait in a queue and
 * run at the next update, unless the session is locked. The later systems pass a swap along
 * through lists in the shared UserActionData: a request is validated, locked and animated, its
 * stacks change places when the animation completes, and the result is recorded as executed. An
 * executed swap that achieved nothing is animated back, while the others become successful swaps,
 * which are counted together with taps as moves. Systems with no work sleep until that shared data
 * is written.
 */
#include <cstdint>
#include <limits>

#include "app/audio/CoreSfxManager.h"
#include "app/services/CoreMetaData.h"
#include "board/model/core/BoardOperationsValidator.h"
#include "board/model/core/BoardStabilityHandler.h"
#include "board/model/core/MatchData.h"
#include "board/model/core/SessionInputData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/SlotUtils.h"
#include "board/model/core/UserActionData.h"
#include "board/model/entities/BlockPool.h"
#include "board/presentation/BoardPresentation.h"
#include "board/systems/InputSystem.h"
#include "board/systems/SwapRestorationSystem.h"
#include "board/systems/SwapSystem.h"
#include "board/systems/UserActionManagementSystem.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::board {

void InputSystem::Initialize() {
  GameplaySystem::Initialize();
  _sessionInputData = &GetSessionData<SessionInputData>();
}

// Takes ownership of the command. One that arrives during a lock or before Initialize is dropped,
// not held for later. Wake is needed because Update puts the system to sleep once the queue is
// drained.
void InputSystem::Apply(std::unique_ptr<Command> command) {
  if (!command || !_sessionInputData || _sessionInputData->IsLocked()) return;
  _inputQueue.push_back(std::move(command));
  Wake();
}

void InputSystem::Update(float) {
  // A lock taken after commands were queued discards them, so they do not run late when the
  // session unlocks.
  if (_sessionInputData->IsLocked()) _inputQueue.clear();
  while (!_inputQueue.empty()) {
    // The command leaves the queue before it runs, so one that queues another through Apply does
    // not disturb its own entry, and the new one runs in this same loop.
    std::unique_ptr<Command> command = std::move(_inputQueue.front());
    _inputQueue.pop_front();
    Execute(*command);
  }
  // Nothing is queued: nothing to do until Apply queues a command.
  SleepUntilWoken();
}

void SwapSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_boardOperationsValidator)(_swapPresentationHandler);
}

void SwapSystem::Initialize() {
  GameplaySystem::Initialize();
  _userActionData = &GetFrameData<UserActionData>();
}

// Steps from the stack's own cell by the direction: a stack at (3, 4) moved by (1, 0) gives the
// slot at (4, 4). The result is null when the request has no stack, the stack has no slot, or the
// lookup finds no cell.
Slot* SwapSystem::DetermineDestinationSlot(const RequestedSwapData& swapData) const {
  const Slot* origin = swapData.ItemStack ? swapData.ItemStack->ParentSlot() : nullptr;
  if (!origin) return nullptr;
  return (*SlotContainer)[origin->Coord + swapData.Direction];
}

void SwapSystem::Update(float) {
  // Only a swap request gives work, and it is written to the player's actions.
  if (_userActionData->RequestedSwaps.empty()) {
    SleepUntilChanged(_userActionData->Writes());
    return;
  }
  ExecuteRequestedSwaps();
}

// Each request gets one chance: a refused one is skipped and then removed with the rest by the
// clear at the end, not retried.
void SwapSystem::ExecuteRequestedSwaps() {
  for (const auto& request : _userActionData->RequestedSwaps) {
    Slot* origin = request->ItemStack ? request->ItemStack->ParentSlot() : nullptr;
    if (!_boardOperationsValidator->IsValidForSwapping(origin, request->Direction)) continue;
    // A null origin gets no further than this, since DetermineDestinationSlot answers null for the
    // same missing slot. The lock checks below rely on that.
    Slot* destination = DetermineDestinationSlot(*request);
    if (!destination) continue;
    // A tutorial may hold either cell for its own purpose even though the board rules allow the swap.
    if (!origin->InputLockState.IsFree() || !destination->InputLockState.IsFree()) continue;
    // Both cells are locked before the presentation starts, because OnSwapCompleted releases them
    // and may only run after the locks are in place.
    origin->FullyLock(LockCause::SwapExecution);
    destination->FullyLock(LockCause::SwapExecution);
    ProcessSwap(*origin, *destination);
  }
  _userActionData->RequestedSwaps.clear();
}

namespace {

// The two cells of a swap by their coordinates: with the system they fit in the completion's own storage, so a
// swap's callback takes no memory of its own.
struct SwapCells {
  std::int16_t originX, originY, destinationX, destinationY;

  // Accepts coordinates from -32768 to 32767. Without the check a value such as 40000 would be
  // narrowed to -25536 and the callback would look up another cell.
  static bool Fit(Int2 a, Int2 b) {
    using Limits = std::numeric_limits<std::int16_t>;
    auto fits = [](std::int32_t v) { return v >= Limits::min() && v <= Limits::max(); };
    return fits(a.x) && fits(a.y) && fits(b.x) && fits(b.y);
  }
};

}  // namespace

// Starts the animation only. The stacks stay in their old slots until the callback exchanges them,
// so the model changes after the presentation has finished.
void SwapSystem::ProcessSwap(Slot& originSlot, Slot& destinationSlot) {
  if (SwapCells::Fit(originSlot.Coord, destinationSlot.Coord)) {
    const SwapCells cells{static_cast<std::int16_t>(originSlot.Coord.x), static_cast<std::int16_t>(originSlot.Coord.y),
                          static_cast<std::int16_t>(destinationSlot.Coord.x),
                          static_cast<std::int16_t>(destinationSlot.Coord.y)};
    _swapPresentationHandler->HandleSwap(
        originSlot, destinationSlot,
        [this, cells] {
          // The slots are found again by coordinate when the animation ends, and a cell that is
          // missing by then ends the callback before either slot is touched.
          Slot* origin = (*SlotContainer)[{cells.originX, cells.originY}];
          Slot* destination = (*SlotContainer)[{cells.destinationX, cells.destinationY}];
          if (!origin || !destination) return;
          SlotUtils::SwapItemStacks(*origin, *destination);
          OnSwapCompleted(*origin, *destination);
        },
        false);
    return;
  }
  // Coordinates too large for SwapCells take this path, which captures the slots by pointer, so
  // both must outlive the animation.
  Slot* origin = &originSlot;
  Slot* destination = &destinationSlot;
  _swapPresentationHandler->HandleSwap(
      originSlot, destinationSlot,
      [this, origin, destination] {
        SlotUtils::SwapItemStacks(*origin, *destination);
        OnSwapCompleted(*origin, *destination);
      },
      false);
}

// Must run after the stacks are exchanged, because SwapRestorationSystem judges the slots named in
// this record by what they hold now. The record points to the slots and does not own them.
void SwapSystem::OnSwapCompleted(Slot& originSlot, Slot& destinationSlot) {
  originSlot.FullyUnlock();
  destinationSlot.FullyUnlock();
  _userActionData->ExecutedSwaps.push_back(MakePooled<ExecutedSwapData>(&originSlot, &destinationSlot));
}

void SwapRestorationSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  // The swap-back sound is presentation: a headless board plays none.
  in(_boardStabilityHandler)(_swapPresentationHandler).Optional(_coreSfxManager);
}

void SwapRestorationSystem::Initialize() {
  GameplaySystem::Initialize();
  _userActionData = &GetFrameData<UserActionData>();
  _matchData = &GetFrameData<MatchData>();
}

void SwapRestorationSystem::Update(float) {
  if (_userActionData->ExecutedSwaps.empty()) {
    SleepUntilChanged(_userActionData->Writes());
    return;
  }
  CheckExecutedSwaps();
}

// Sorts the executed swaps. A restored one is not added to SuccessfulSwaps, so it costs no move.
// The matches of the exchanged board must already be in CreatedMatches, or a good swap would be
// sent back.
void SwapRestorationSystem::CheckExecutedSwaps() {
  for (const auto& swap : _userActionData->ExecutedSwaps) {
    Slot& origin = *swap->OriginSlot;
    Slot& destination = *swap->DestinationSlot;
    if (ShouldRestoreSwap(origin, destination)) {
      RestoreSwap(origin, destination);
      continue;
    }
    _boardStabilityHandler->ResetStability();
    _userActionData->SuccessfulSwaps.push_back(swap);
  }
}

namespace {

// The slot's top piece below any add-on; none for an empty slot.
const Item* TopPiece(const Slot& slot) { return slot.HasAnyItem() ? slot.CurrentItemStack->TopNonAddOn() : nullptr; }

}  // namespace

// IsRainbowMatch expects the rainbow in its first argument, so it is asked both ways round.
bool SwapRestorationSystem::ShouldRestoreSwap(const Slot& a, const Slot& b) const {
  return !HasMatchHappened(a, b) && !IsRainbowMatch(a, b) && !IsRainbowMatch(b, a);
}

// An explosive on top of either slot is enough to keep the swap, even when no match pattern was
// created.
bool SwapRestorationSystem::HasMatchHappened(const Slot& a, const Slot& b) const {
  auto madeSomething = [this](const Slot& slot) {
    const Item* top = TopPiece(slot);
    return MatchMadeFor(slot) || (top && top->Model()->isExplosive);
  };
  return madeSomething(a) || madeSomething(b);
}

bool SwapRestorationSystem::IsRainbowMatch(const Slot& a, const Slot& b) {
  const Item* rainbow = TopPiece(a);
  const Item* partner = TopPiece(b);
  return rainbow && partner && rainbow->IsTypeOf({ItemType::Rainbow}) && partner->Model()->doesMatchWithRainbow;
}

// Compares stacks by identity, not by kind or cell, so it finds the stack wherever the swap has
// put it.
bool SwapRestorationSystem::MatchMadeFor(const Slot& slot) const {
  if (!slot.CurrentItemStack) return false;
  const ItemStack* stack = slot.CurrentItemStack.get();
  for (const auto& pattern : _matchData->CreatedMatches)
    for (const auto& member : *pattern->itemStacks)
      if (member.get() == stack) return true;
  return false;
}

void SwapRestorationSystem::Lock(Slot& a, Slot& b) {
  a.FullyLock(LockCause::SwapRestoration);
  b.FullyLock(LockCause::SwapRestoration);
}

void SwapRestorationSystem::Unlock(Slot& a, Slot& b) {
  a.Unlock();
  b.Unlock();
  a.FullyUnlock();
  b.FullyUnlock();
}

// Animates the pieces back and exchanges the stacks at the end. Nothing is added to ExecutedSwaps,
// so the return trip is not judged as a swap in its turn. The callback holds plain slot pointers,
// which must stay valid until it runs.
void SwapRestorationSystem::RestoreSwap(Slot& origin, Slot& destination) {
  Lock(origin, destination);
  if (_coreSfxManager) _coreSfxManager->PlaySwapBackSfx();
  Slot* a = &origin;
  Slot* b = &destination;
  _swapPresentationHandler->HandleSwap(
      origin, destination,
      [a, b] {
        SlotUtils::SwapItemStacks(*a, *b);
        Unlock(*a, *b);
      },
      true);
}

void UserActionManagementSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_boardStabilityHandler)(_playerPrefsManager)(_coreMetaData);
}

void UserActionManagementSystem::Initialize() {
  GameplaySystem::Initialize();
  _userActionData = &GetFrameData<UserActionData>();
}

void UserActionManagementSystem::Update(float) {
  // One tap and two swaps in the same update give 3 moves.
  const auto moves = static_cast<std::int32_t>(_userActionData->SuccessfulTaps.size() +
                                               _userActionData->SuccessfulSwaps.size());
  if (moves == 0) {
    SleepUntilChanged(_userActionData->Writes());
    return;
  }
  _userActionData->SetMoves(moves);
  _boardStabilityHandler->ResetStability();
  storage::CoreGameData& coreGameData = *_playerPrefsManager->CoreGameData;
  // Only the first move of a level goes on from here, so later moves leave the stored level
  // context as it was.
  if (coreGameData.HasStartedLevel()) return;
  // The returned object lives until the function ends, so both setters run under it. Without the
  // variable the hold would end before the first of them.
  const auto oneRecord = coreGameData.HoldSaves();
  coreGameData.SetHasStartedLevel(true);
  coreGameData.SetStartedLevelContext(_coreMetaData->CoreLevelContext);
}

}  // namespace tilvane::board
