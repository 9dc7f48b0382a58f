/*
 * Runs the change of region as a state machine that Update advances by at most one state per call.
 * Playing leads to Finished, then through RemainedItemsHit to Changing, or straight to Changing in
 * the last region. From there the view's callback returns the state to Playing, or the last region
 * ends in Idle. The input lock taken on leaving Playing spans all the states between and is
 * released on both ways out.
 */
#include "board/systems/RegionChangerSystem.h"

#include <stdexcept>
#include <string>

#include "board/model/core/BoardStabilityHandler.h"
#include "board/model/core/GameplayEventsData.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/SessionInputData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/TargetData.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/data/LevelModel.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/BoardPresentation.h"
#include "board/systems/GameplayManager.h"
#include "board/systems/MechanicHitActivationSystem.h"

namespace tilvane::board {

void RegionChangerSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_gameplayManager)(_presentationHandler)(_levelModel)(_mechanicHitActivationSystem)(_boardStabilityHandler);
}

void RegionChangerSystem::Initialize() {
  GameplaySystem::Initialize();
  FetchRecords();
}

void RegionChangerSystem::FetchRecords() {
  _targetData = &GetSessionData<session::TargetData>();
  _levelData = &GetSessionData<LevelData>();
  _gameplayEventsData = &GetSessionData<GameplayEventsData>();
  _sessionInputData = &GetSessionData<SessionInputData>();
}

void RegionChangerSystem::Update(float) {
  switch (_regionState) {
    case RegionState::Playing: return HandlePlayingState();
    case RegionState::Finished: return HandleFinishedState();
    case RegionState::RemainedItemsHit: return HandleRemainedItemsHitState();
    case RegionState::Changing: return HandleChangingState();
    case RegionState::Idle: return SleepUntilWoken();
  }
  // Reached only when the state holds a value outside the five cases, since each case returns.
  throw std::out_of_range("Region state " + std::to_string(static_cast<std::int32_t>(_regionState)) +
                          " is not a region state");
}

void RegionChangerSystem::HandlePlayingState() {
  if (!AreAllRegionTargetsReached()) {
    // Nothing to do until a goal changes; a new region or state wakes the system itself.
    SleepUntilChanged(_targetData->Changes);
    return;
  }
  _sessionInputData->AddLockedBy(LockCause::RegionChanging);
  _regionState = RegionState::Finished;
}

bool RegionChangerSystem::AreAllRegionTargetsReached() const {
  // The lambda works the verdict out afresh: each tracker must have met both its explicit and its
  // implicit goal. With no trackers it yields true, so such a region counts as finished.
  return _regionTargetsReached.Get(*_targetData, _levelData->CurrentRegionIndex, [this] {
    for (const auto& tracker : _targetData->TargetTrackers)
      if (!tracker->IsCurrentRegionTargetReached() || !tracker->IsCurrentRegionImplicitTargetReached()) return false;
    return true;
  });
}

void RegionChangerSystem::HandleFinishedState() {
  _regionState = CanHitItems() ? RegionState::RemainedItemsHit : RegionState::Changing;
}

std::int32_t RegionChangerSystem::LastRegionIndex() const {
  // The cast comes before the subtraction so that an empty list gives -1; an unsigned size would
  // wrap round instead.
  return static_cast<std::int32_t>(_levelModel->regions.size()) - 1;
}

bool RegionChangerSystem::CanHitItems() const {
  // With three regions the last index is 2, so leftovers are hit in regions 0 and 1 but not in
  // region 2.
  return _levelModel->regions.size() >= 2 && _levelData->CurrentRegionIndex < LastRegionIndex();
}

void RegionChangerSystem::HandleRemainedItemsHitState() {
  // The leftovers are hit whether or not the board has settled already: waiting for it to move first would leave
  // a board that was still at this point locked for good.
  for (Slot* slot : *Slots)
    if (slot->CurrentItemStack) _mechanicHitActivationSystem->ActiveItemStackFullHit(slot->CurrentItemStack);
  _regionState = RegionState::Changing;
}

void RegionChangerSystem::HandleChangingState() {
  // Tested before stability, so the last region gives input back without waiting for the board to
  // settle.
  if (_levelData->CurrentRegionIndex >= LastRegionIndex()) {
    _regionState = RegionState::Idle;
    _sessionInputData->RemoveLockedBy(LockCause::RegionChanging);
    return;
  }
  if (_boardStabilityHandler->IsInStableWaitingState(StableTimeBeforeChange)) ChangeRegion();
}

void RegionChangerSystem::ChangeRegion() {
  // The state stays Changing until the view calls back, so an Update run in between would test for
  // yet another change. The data is updated before the event so that listeners already find the
  // new region and its cells.
  _gameplayManager->Pause();
  UpdateRegionData(_levelData->CurrentRegionIndex + 1);
  OnRegionChanged();
  _presentationHandler->ShowNextRegion([this] { OnShowingNextRegionFinished(); });
}

void RegionChangerSystem::UpdateRegionData(std::int32_t regionIndex) {
  // The level's creation calls in before the board's systems are initialised.
  FetchRecords();
  Wake();
  // Regions are matched by their own index, not by their place in the list; without a match the
  // current region stays as it was. LastRegionIndex counts entries, so indices must run from 0
  // without gaps. CurrentRegion points into this list, which must therefore not be reallocated.
  for (const Region& region : _levelModel->regions) {
    if (region.index != regionIndex) continue;
    _levelData->CurrentRegion = &region;
    _levelData->CurrentRegionIndex = region.index;
    break;
  }
  SlotContainer->UpdateRegionSlots();
}

void RegionChangerSystem::OnRegionChanged() {
  FetchRecords();
  _gameplayEventsData->OnRegionChange.Invoke(_levelData->CurrentRegion);
}

void RegionChangerSystem::OnShowingNextRegionFinished() {
  // Set before Resume, so that the next Update checks the new region's goals instead of carrying
  // on with Changing.
  SetState(RegionState::Playing);
  _gameplayManager->Resume();
  _sessionInputData->RemoveLockedBy(LockCause::RegionChanging);
}

}  // namespace tilvane::board
