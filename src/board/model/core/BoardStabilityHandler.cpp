#include "board/model/core/BoardStabilityHandler.h"

#include <algorithm>

#include "board/model/core/FrameDataContainer.h"
#include "board/model/core/FrameStabilityData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/SessionStabilityData.h"
#include "board/model/core/SlotContainer.h"

namespace tilvane::board {

void BoardStabilityHandler::Inject(di::Injector& in) {
  in(_slotContainer)(_sessionDataContainer)(_frameDataContainer);
}

void BoardStabilityHandler::Initialize() {
  _sessionStabilityData = &_sessionDataContainer->GetData<SessionStabilityData>();
  _frameStabilityData = &_frameDataContainer->GetData<FrameStabilityData>();
}

BoardStabilityHandler::Answers* BoardStabilityHandler::CachedAnswers() const {
  const auto& slots = _slotContainer->GetCurrentRegionSlots();
  const BoardRevision* revision = &_slotContainer->Revision();
  // The region's list is rebuilt in place on a region change: its storage and size tell a new region.
  if (_trackedRegion != &slots || _trackedRegionData != slots.data() || _trackedRegionSize != slots.size())
      [[unlikely]] {
    _trackedRegion = &slots;
    _trackedRegionData = slots.data();
    _trackedRegionSize = slots.size();
    _regionTracked =
        std::all_of(slots.begin(), slots.end(), [revision](const Slot* slot) { return slot->Revision() == revision; });
    _answers = {};
  }
  if (!_regionTracked) return nullptr;
  if (_answers.revision != revision->Value()) _answers = {revision->Value(), false, false, {}};
  return &_answers;
}

bool BoardStabilityHandler::IsStableByItemStacks() const {
  Answers* answers = CachedAnswers();
  if (answers && answers->knowsByItemStacks) return answers->stability.byItemStacks;
  const auto& slots = _slotContainer->GetCurrentRegionSlots();
  const bool stable = std::all_of(slots.begin(), slots.end(), [](const Slot* slot) { return slot->IsItemStackFree(); });
  if (answers) {
    answers->knowsByItemStacks = true;
    answers->stability.byItemStacks = stable;
  }
  return stable;
}

bool BoardStabilityHandler::IsStableBySlots() const {
  Answers* answers = CachedAnswers();
  if (answers && answers->knowsBySlots) return answers->stability.bySlots;
  const auto& slots = _slotContainer->GetCurrentRegionSlots();
  const bool stable = std::all_of(slots.begin(), slots.end(), [](const Slot* slot) { return slot->IsFullyFree(); });
  if (answers) {
    answers->knowsBySlots = true;
    answers->stability.bySlots = stable;
  }
  return stable;
}

BoardStabilityHandler::RegionStability BoardStabilityHandler::StabilityOfRegion() const {
  Answers* answers = CachedAnswers();
  if (answers && answers->knowsByItemStacks && answers->knowsBySlots) [[likely]]
    return answers->stability;
  // A cell is fully free when its own lock is and its stack is free or empty; the stack's lock is read once
  // for both answers, and the walk ends once both are false.
  RegionStability stability;
  for (const Slot* slot : _slotContainer->GetCurrentRegionSlots()) {
    const ItemStack* stack = slot->CurrentItemStack.get();
    const bool stackFree = !stack || stack->IsFree();
    if (stackFree) {
      if (!slot->IsFree()) stability.bySlots = false;
    } else {
      stability.byItemStacks = false;
      if (stability.bySlots && (!slot->IsFree() || !stack->IsDepleted())) stability.bySlots = false;
    }
    if (!stability.byItemStacks && !stability.bySlots) break;
  }
  if (answers) *answers = {answers->revision, true, true, stability};
  return stability;
}

bool BoardStabilityHandler::IsStableBySlots(std::span<const LockCause> exceptionalCauses) const {
  const auto& slots = _slotContainer->GetCurrentRegionSlots();
  return std::all_of(slots.begin(), slots.end(),
                     [exceptionalCauses](const Slot* slot) { return slot->IsFullyFreeOrLockedBy(exceptionalCauses); });
}

bool BoardStabilityHandler::IsInStableWaitingState(std::int32_t stabilityFrames) const {
  return _sessionStabilityData->StabilityFrames >= stabilityFrames;
}

bool BoardStabilityHandler::IsInStableWaitingState(float time) const {
  return _sessionStabilityData->StabilityTime >= time;
}

bool BoardStabilityHandler::IsUnStable(std::int32_t frames) const {
  return _sessionStabilityData->UnStabilityFrames >= frames;
}

bool BoardStabilityHandler::IsUnStable(float time) const { return _sessionStabilityData->UnStabilityTime >= time; }

bool BoardStabilityHandler::WasStableInLastFrame() const { return _frameStabilityData->IsBoardStableInLastCheck; }

void BoardStabilityHandler::ResetStability() {
  _sessionStabilityData->StabilityTime = 0.0f;
  _sessionStabilityData->StabilityFrames = 0;
  _frameStabilityData->IsBoardStableInLastCheck = false;
}

}  // namespace tilvane::board
