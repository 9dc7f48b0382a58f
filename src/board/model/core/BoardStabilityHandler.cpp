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

inline BoardStabilityHandler::Answers* BoardStabilityHandler::CachedAnswers() const {
  const auto& slots = _slotContainer->GetCurrentRegionSlots();
  const BoardRevision* revision = &_slotContainer->Revision();
  // The region's list is rebuilt in place on a region change: its storage and size tell a new region.
  if (_trackedRegion != &slots || _trackedRegionData != slots.data() || _trackedRegionSize != slots.size())
      [[unlikely]] {
    _trackedRegion = &slots;
    _trackedRevision = revision;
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

namespace {

// A cell's stack holds the first answer down when it is locked; the cell holds the second down when its own lock is
// not free, or its stack is locked and not depleted. The stack's lock is read once for both.
bool StackFree(const ItemStack* stack) { return !stack || stack->IsFree(); }

}  // namespace

BoardStabilityHandler::RegionStability BoardStabilityHandler::WorkOutStabilityOfRegion() const {
  Answers* answers = CachedAnswers();
  if (answers && answers->known) return answers->stability;
  const std::vector<Slot*>& slots = _slotContainer->GetCurrentRegionSlots();
  const std::size_t count = slots.size();
  // On a moving board the cells that held the answers down in the last walks mostly still do: they are looked
  // at first, and a walk is needed only for an answer none of them holds down any more.
  RegionStability stability;
  for (const std::size_t held : _heldAt) {
    if (held >= count) continue;
    const Slot* slot = slots[held];
    const ItemStack* stack = slot->CurrentItemStack.get();
    if (stability.byItemStacks && !StackFree(stack)) stability.byItemStacks = false;
    if (stability.bySlots && (!slot->IsFree() || (!StackFree(stack) && !stack->IsDepleted()))) stability.bySlots = false;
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
    if (!ReadCells(slots, start, count, stability, stacksFreeBefore, cellsFreeBefore))
      ReadCells(slots, 0, start, stability, stacksFreeBefore, cellsFreeBefore);
    // A mark stays true after its answer turns false: the cells stamped before it have not changed since.
    if (answers) {
      if (stability.byItemStacks) _stacksFreeBefore = answers->revision + 1;
      if (stability.bySlots) _cellsFreeBefore = answers->revision + 1;
    }
  }
  if (answers) *answers = {answers->revision, true, stability};
  return stability;
}

bool BoardStabilityHandler::ReadCells(const std::vector<Slot*>& slots, std::size_t from, std::size_t to,
                                      RegionStability& stability, std::uint64_t stacksFreeBefore,
                                      std::uint64_t cellsFreeBefore) const {
  constexpr std::uint64_t None = ~std::uint64_t{0};
  // A cell stamped before both marks of the answers still true is read for neither: one comparison passes it.
  const auto lowestMark = [&] {
    return std::min(stability.byItemStacks ? stacksFreeBefore : None, stability.bySlots ? cellsFreeBefore : None);
  };
  std::uint64_t readFrom = lowestMark();
  Slot* const* cells = slots.data();
  for (std::size_t i = from; i < to; ++i) {
    const Slot* slot = cells[i];
    const std::uint64_t stamped = slot->CellRevision().Value();
    if (stamped < readFrom) continue;
    const bool readStack = stability.byItemStacks && stamped >= stacksFreeBefore;
    const bool readCell = stability.bySlots && stamped >= cellsFreeBefore;
    const ItemStack* stack = slot->CurrentItemStack.get();
    const bool stackFree = StackFree(stack);
    const bool holdsStack = !stackFree && readStack;
    const bool holdsCell = readCell && (!slot->IsFree() || (!stackFree && !stack->IsDepleted()));
    if (!holdsStack && !holdsCell) continue;
    if (holdsStack) stability.byItemStacks = false;
    if (holdsCell) stability.bySlots = false;
    _lastHeld = (_lastHeld + 1) % _heldAt.size();
    _heldAt[_lastHeld] = i;
    if (!stability.byItemStacks && !stability.bySlots) return true;
    readFrom = lowestMark();
  }
  return false;
}

bool BoardStabilityHandler::IsStableBySlots(std::span<const LockCause> exceptionalCauses) const {
  const auto& slots = _slotContainer->GetCurrentRegionSlots();
  return std::all_of(slots.begin(), slots.end(),
                     [exceptionalCauses](const Slot* slot) { return slot->IsFullyFreeOrLockedBy(exceptionalCauses); });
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
