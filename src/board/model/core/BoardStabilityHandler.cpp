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
    _heldAt.fill(0);
    _stacksFreeBefore = _cellsFreeBefore = 0;
  }
  if (!_regionTracked) return nullptr;
  if (_answers.revision != revision->Value()) _answers = {revision->Value(), false, {}};
  return &_answers;
}

bool BoardStabilityHandler::IsStableByItemStacks() const { return StabilityOfRegion().byItemStacks; }

bool BoardStabilityHandler::IsStableBySlots() const { return StabilityOfRegion().bySlots; }

BoardStabilityHandler::RegionStability BoardStabilityHandler::StabilityOfRegion() const {
  Answers* answers = CachedAnswers();
  if (answers && answers->known) [[likely]]
    return answers->stability;
  const std::vector<Slot*>& slots = _slotContainer->GetCurrentRegionSlots();
  const std::size_t count = slots.size();
  // A cell is fully free when its own lock is and its stack is free or empty; the stack's lock is read once
  // for both answers.
  const auto stackHolds = [](const Slot* slot) {
    const ItemStack* stack = slot->CurrentItemStack.get();
    return stack && !stack->IsFree();
  };
  const auto cellHolds = [](const Slot* slot) {
    const ItemStack* stack = slot->CurrentItemStack.get();
    return !slot->IsFree() || (stack && !stack->IsFree() && !stack->IsDepleted());
  };
  // On a moving board the cells that held the answers down in the last walks mostly still do: they are looked
  // at first, and a walk is needed only for an answer none of them holds down any more.
  RegionStability stability;
  for (const std::size_t held : _heldAt) {
    if (held >= count) continue;
    if (stability.byItemStacks && stackHolds(slots[held])) stability.byItemStacks = false;
    if (stability.bySlots && cellHolds(slots[held])) stability.bySlots = false;
    if (!stability.byItemStacks && !stability.bySlots) break;
  }
  if (stability.byItemStacks || stability.bySlots) {
    // An answer last found true at some count holds for every cell stamped no later than that count: while the
    // region follows the board's count, only the cells changed since are read for it.
    const std::uint64_t stacksFreeBefore = answers ? _stacksFreeBefore : 0;
    const std::uint64_t cellsFreeBefore = answers ? _cellsFreeBefore : 0;
    // From the cell last found holding, round the region; it ends once both answers are false.
    std::size_t start = _heldAt[_lastHeld];
    if (start >= count) start = 0;
    for (std::size_t step = 0; step < count; ++step) {
      const std::size_t i = start + step < count ? start + step : start + step - count;
      const Slot* slot = slots[i];
      const std::uint64_t stamped = slot->CellRevision().Value();
      const bool readStack = stability.byItemStacks && stamped >= stacksFreeBefore;
      const bool readCell = stability.bySlots && stamped >= cellsFreeBefore;
      if (!readStack && !readCell) continue;
      const ItemStack* stack = slot->CurrentItemStack.get();
      const bool stackFree = !stack || stack->IsFree();
      const bool holdsStack = !stackFree && readStack;
      const bool holdsCell = readCell && (!slot->IsFree() || (!stackFree && !stack->IsDepleted()));
      if (!holdsStack && !holdsCell) continue;
      if (holdsStack) stability.byItemStacks = false;
      if (holdsCell) stability.bySlots = false;
      _lastHeld = (_lastHeld + 1) % _heldAt.size();
      _heldAt[_lastHeld] = i;
      if (!stability.byItemStacks && !stability.bySlots) break;
    }
    // A mark stays true after its answer turns false: the cells stamped before it have not changed since.
    if (answers) {
      if (stability.byItemStacks) _stacksFreeBefore = answers->revision + 1;
      if (stability.bySlots) _cellsFreeBefore = answers->revision + 1;
    }
  }
  if (answers) *answers = {answers->revision, true, stability};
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
