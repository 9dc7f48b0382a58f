#include "board/systems/GravityEffectSystem.h"

#include <algorithm>
#include <array>
#include <bit>

#include "app/config/Match3PresentationParameters.h"
#include "app/services/LogHelper.h"
#include "board/model/core/BoardBlockageManager.h"
#include "board/model/core/ItemGenerationData.h"
#include "board/model/core/SessionGravityData.h"
#include "board/model/core/SessionStabilityData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/LayoutsConfig.h"
#include "board/model/data/LevelModel.h"
#include "board/model/data/SideUtil.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/BoardPresentation.h"
#include "board/systems/GravityStraightFlowCalculator.h"
#include "board/systems/GravitySystemHelper.h"

namespace tilvane::board {

namespace {
Slot* Neighbour(const Slot& slot, Side side) {
  Slot* neighbour = nullptr;
  if (side != Side::Null) slot.AdjacentSlots.TryGetValue(side, neighbour);
  return neighbour;
}
}  // namespace

void GravityEffectSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_gravitySystemHelper)(_flowCalculator)(_boardBlockageManager)(_levelModel)(_layoutsConfig)(
      _match3PresentationParameters)(_gravityPresentationHandler);
}

void GravityEffectSystem::Initialize() {
  GameplaySystem::Initialize();
  _sessionGravityData = &GetSessionData<SessionGravityData>();
  _sessionStabilityData = &GetSessionData<SessionStabilityData>();
  _itemGenerationData = &GetFrameData<ItemGenerationData>();
}

void GravityEffectSystem::OnRegionChange(const Region*) {
  _idleStep.reset();
  _readsOnlyTrackedCells.reset();
  _slots = _levelModel->hasFullBoardGravity ? SlotContainer->GetAllSlots() : SlotContainer->GetCurrentRegionSlots();
  SetupDirectionalArrays();
  SetupBlockages();
  ReadClosedWays();
  _cellsWidth = SlotContainer->width;
  _cellsHeight = SlotContainer->height;
  _maskWords = (_slots.size() + 63) / 64;
  _readersOfCell.assign(static_cast<std::size_t>(_cellsWidth) * static_cast<std::size_t>(_cellsHeight) * _maskWords, 0);
  auto addReader = [this](const Slot* cell, std::uint32_t reader) {
    if (const std::int64_t index = CellOf(cell); index >= 0)
      _readersOfCell[static_cast<std::size_t>(index) * _maskWords + reader / 64] |= std::uint64_t{1} << (reader % 64);
  };
  for (std::uint32_t i = 0; i < _slots.size(); ++i) {
    const Slot* slot = _slots[i];
    for (const Slot* read : std::initializer_list<const Slot*>{slot, slot->StraightOutgoingSlot, slot->PrimarySlantedOutgoingSlot,
                             slot->SecondarySlantedOutgoingSlot})
      addReader(read, i);
  }
  WakeAll();
}

void GravityEffectSystem::WakeAll() {
  // The board's list is left for the next walk to take: the picture's pass reads it from there.
  _awake.Assign(_slots.size(), true);
  _inFlight.Assign(_slots.size(), false);
  _inFlightList.clear();
  _inFlightList.reserve(_slots.size() * 2);
  _arrivalsPending = true;
  _stuck.Assign(_slots.size(), false);
  _stuckDecided.resize(_slots.size());
  _watchers.assign(static_cast<std::size_t>(_cellsWidth) * static_cast<std::size_t>(_cellsHeight) * _maskWords, 0);
}

std::int64_t GravityEffectSystem::CellOf(const Slot* slot) const {
  if (!slot) return -1;
  const Int2 coord = slot->Coord;
  if (coord.x < 0 || coord.y < 0 || coord.x >= _cellsWidth || coord.y >= _cellsHeight) return -1;
  return static_cast<std::int64_t>(coord.y) * _cellsWidth + coord.x;
}

void GravityEffectSystem::WakeStuck(std::size_t word, std::uint64_t slots, std::size_t passed) {
  _stuck.Words()[word] &= ~slots;
  for (; slots != 0; slots &= slots - 1) {
    const std::size_t at = word * 64 + static_cast<std::size_t>(std::countr_zero(slots));
    // Its search in this step, had it been looked at, decided these cells before anything changed them.
    if (at < passed)
      for (Slot* decided : _stuckDecided[at]) _flowCalculator->Decide(decided, FlowStatus::HasFlow);
  }
}

template <std::size_t Words>
void GravityEffectSystem::WakeCells(const std::vector<std::uint32_t>& list, std::size_t passed) {
  // Words: the mask's words when known here (0: _maskWords at run time).
  const std::size_t maskWords = Words != 0 ? Words : _maskWords;
  std::uint64_t* const awakeWords = _awake.Words();
  const std::uint64_t* const stuckWords = _stuck.Words();
  const auto width = static_cast<std::uint32_t>(_cellsWidth);
  const auto height = static_cast<std::uint32_t>(_cellsHeight);
  for (std::size_t next = _changedRead; next < list.size(); ++next) {
    const Int2 coord = Slot::CoordOfChangeListTag(list[next]);
    // A cell outside the walk's cells is read by none of its slots (a negative coordinate compares as too large).
    const auto x = static_cast<std::uint32_t>(coord.x), y = static_cast<std::uint32_t>(coord.y);
    if (x >= width || y >= height) continue;
    const std::size_t cell = (static_cast<std::size_t>(y) * width + x) * maskWords;
    const std::uint64_t* readers = &_readersOfCell[cell];
    std::uint64_t* watchers = &_watchers[cell];
    if constexpr (Words != 0) {
      // The slots woken, all words first; the stuck among them hand on their decisions after, word by word.
      std::uint64_t woken[Words];
      std::uint64_t anyStuck = 0;
      for (std::size_t word = 0; word < Words; ++word) {
        woken[word] = readers[word] | watchers[word];
        watchers[word] = 0;
        awakeWords[word] |= woken[word];
        anyStuck |= woken[word] & stuckWords[word];
      }
      if (anyStuck != 0) [[unlikely]]
        for (std::size_t word = 0; word < Words; ++word)
          if (const std::uint64_t stuck = woken[word] & stuckWords[word]) WakeStuck(word, stuck, passed);
    } else {
      for (std::size_t word = 0; word < maskWords; ++word) {
        const std::uint64_t woken = readers[word] | watchers[word];
        watchers[word] = 0;
        if (const std::uint64_t stuck = woken & stuckWords[word]) [[unlikely]]
          WakeStuck(word, stuck, passed);
        awakeWords[word] |= woken;
      }
    }
  }
}

void GravityEffectSystem::WakeChangedSlots(std::size_t passed) {
  BoardRevision& revision = SlotContainer->Revision();
  const std::vector<std::uint32_t>& list = revision.ChangedCells();
  // Boards of up to 128 cells take a loop the compiler lays out word by word.
  if (_maskWords == 1)
    WakeCells<1>(list, passed);
  else if (_maskWords == 2)
    WakeCells<2>(list, passed);
  else
    WakeCells<0>(list, passed);
  _changedRead = list.size();
  revision.StartListing();
}

bool GravityEffectSystem::SleepStuck(std::size_t at) {
  // While the board is being stabilised the search reads nothing else: such a slot is looked at every step.
  if (_sessionStabilityData->ShouldForceStabilize) return false;
  Slot& slot = *_slots[at];
  std::vector<Slot*>& decided = _stuckDecided[at];
  decided.clear();
  const std::size_t word = at / 64;
  const std::uint64_t bit = std::uint64_t{1} << (at % 64);
  auto watch = [&](const Slot* cell) {
    const std::int64_t index = CellOf(cell);
    if (index < 0) return false;
    _watchers[static_cast<std::size_t>(index) * _maskWords + word] |= bit;
    return true;
  };
  // A slide first: the slot its outgoing side faces.
  if (_gravitySystemHelper->HasSideFallPriorities())
    if (Slot* facing = Neighbour(slot, slot.GetOutgoingSide()); facing && !watch(facing)) return false;
  const std::uint8_t closed = _closedWays[at];
  for (Slot* slanted : {closed & PrimaryClosed ? nullptr : slot.PrimarySlantedOutgoingSlot,
                        closed & SecondaryClosed ? nullptr : slot.SecondarySlantedOutgoingSlot}) {
    if (!IsValidForMoving(slanted)) continue;
    // The flow into the slanted slot, as a search now would find it: the one answer that lets a stack stay.
    Slot* last = nullptr;
    if (_flowCalculator->TraceFlowFor(slanted, _traced, last) != FlowStatus::HasFlow) return false;
    if (last && !watch(last)) return false;
    for (Slot* walked : _traced)
      if (!watch(walked)) return false;
    decided.insert(decided.end(), _traced.begin(), _traced.end());
  }
  _stuck.Mark(at);
  return true;
}

void GravityEffectSystem::ResetGravityData(ItemStack& stack) const {
  ItemStackGravityData& gravity = stack.GravityData;
  gravity.SetGravityState(GravityState::Resting);
  gravity.HasReachedTarget = false;
  gravity.GravityDirection = Side::Null;
  gravity.Speed = _match3PresentationParameters->fallInitialSpeed;
}

void GravityEffectSystem::SetupDirectionalArrays() {
  _wayDirections.assign(_slots.size(), {Side::Null, Side::Null, Side::Null});
  for (std::size_t i = 0; i < _slots.size(); ++i) {
    Slot* slot = _slots[i];
    if (slot->CurrentItemStack) ResetGravityData(*slot->CurrentItemStack);
    const Side outgoing = slot->GetOutgoingSide();
    if (const SlotAttachmentModel* entrance = slot->GetAttachmentModel(SlotAttachmentType::EntrancePortal))
      slot->StraightOutgoingSlot = (*SlotContainer)[entrance->coord];
    else
      slot->StraightOutgoingSlot = Neighbour(*slot, outgoing);
    slot->PrimarySlantedOutgoingSlot = Neighbour(*slot, SideUtil::PrimarySlanted(outgoing));
    slot->SecondarySlantedOutgoingSlot = Neighbour(*slot, SideUtil::SecondarySlanted(outgoing));
    std::array<Side, 3>& directions = _wayDirections[i];
    const Slot* ways[] = {slot->StraightOutgoingSlot, slot->PrimarySlantedOutgoingSlot, slot->SecondarySlantedOutgoingSlot};
    for (std::size_t way = 0; way < 3; ++way)
      if (ways[way]) directions[way] = (ways[way]->Coord - slot->Coord).ToStraightSide();
  }
}

void GravityEffectSystem::SetupBlockages() {
  for (Slot* slot : _slots) SetupBlockageFor(*slot);
}

void GravityEffectSystem::SetupBlockageFor(Slot& slot) {
  const Side outgoing = slot.GetOutgoingSide();
  if (slot.StraightOutgoingSlot && _boardBlockageManager->IsBlocked(&slot, outgoing))
    _sessionGravityData->IncomingBlockedSlots.insert(slot.StraightOutgoingSlot);
  if (_boardBlockageManager->CanNotSideFallToSlanted(&slot, SideUtil::PrimarySlanted(outgoing)))
    _sessionGravityData->PermanentPrimarySlantedSideFallBlockedSlots.insert(&slot);
  if (_boardBlockageManager->CanNotSideFallToSlanted(&slot, SideUtil::SecondarySlanted(outgoing)))
    _sessionGravityData->PermanentSecondarySlantedSideFallBlockedSlots.insert(&slot);
}

void GravityEffectSystem::UpdatePhysicBlockageFor(Slot* slot) {
  if (!slot) return;
  _idleStep.reset();
  WakeAll();
  _sessionGravityData->IncomingBlockedSlots.erase(slot->StraightOutgoingSlot);
  _sessionGravityData->PermanentPrimarySlantedSideFallBlockedSlots.erase(slot);
  _sessionGravityData->PermanentSecondarySlantedSideFallBlockedSlots.erase(slot);
  SetupBlockageFor(*slot);
  ReadClosedWays();
}

void GravityEffectSystem::ReadClosedWays() {
  const SessionGravityData& closed = *_sessionGravityData;
  _closedWays.assign(_slots.size(), 0);
  for (std::size_t i = 0; i < _slots.size(); ++i) {
    Slot* slot = _slots[i];
    std::uint8_t ways = 0;
    if (slot->StraightOutgoingSlot && closed.IncomingBlockedSlots.contains(slot->StraightOutgoingSlot))
      ways |= StraightClosed;
    if (closed.PermanentPrimarySlantedSideFallBlockedSlots.contains(slot)) ways |= PrimaryClosed;
    if (closed.PermanentSecondarySlantedSideFallBlockedSlots.contains(slot)) ways |= SecondaryClosed;
    _closedWays[i] = ways;
  }
}

bool GravityEffectSystem::IsValidForMoving(const Slot* slot) const {
  if (!slot || slot->HasItemStack() || !slot->IsFree()) return false;
  return !slot->HasAnyTile() || slot->TopTile()->Model()->canContainItem;
}

bool GravityEffectSystem::IsValidForFalling(const Slot* slot) const {
  const SlotSet& blocked = _sessionGravityData->IncomingBlockedSlots;
  return slot && (blocked.empty() || !blocked.contains(const_cast<Slot*>(slot))) && IsValidForMoving(slot);
}

bool GravityEffectSystem::CalculateCanTileStackFallThrough(const Slot& slot) const {
  return !slot.HasItemStack() && IsValidForFalling(slot.StraightOutgoingSlot);
}

engine::Vector2 GravityEffectSystem::GetSlotPositionOffset(Side side) const {
  const float size = _layoutsConfig->SlotSize.x;
  switch (side) {
    case Side::Right: return {size, 0.0f};
    case Side::Top: return {0.0f, size};
    case Side::Left: return {-size, 0.0f};
    case Side::Bottom: return {0.0f, -size};
    default:
      app::LogHelper::WriteError("[GravityEffectSystem]: no slot offset towards side " +
                                 std::to_string(static_cast<int>(side)));
      return {};
  }
}

bool GravityEffectSystem::HasOpenWayOn(const Slot& slot) {
  // Written out way by way: a loop over a list of the three would first copy them out of the slot.
  auto open = [](const Slot* next) { return next && !next->HasItemStack(); };
  return open(slot.StraightOutgoingSlot) || open(slot.PrimarySlantedOutgoingSlot) || open(slot.SecondarySlantedOutgoingSlot);
}

bool GravityEffectSystem::IsSkipped(const Slot& slot) {
  const ItemStack* stack = slot.CurrentItemStack.get();
  // The lock is the stack's own field, read before its pieces.
  if (!stack || !stack->LockState.IsFreeOrLockedBy(LockCause::Gravity)) return true;
  // Most stacks hold one piece, which is then their top piece.
  const ItemStack::ItemList& items = stack->Items();
  if (items.size() == 1 && items.front()) return !items.front()->Model()->isAffectedByGravity;
  if (stack->IsDepleted()) return true;
  return !stack->TopNonAddOn()->Model()->isAffectedByGravity;
}

GravityEffectSystem::Look GravityEffectSystem::UpdateSlot(Slot& slot, std::uint32_t at) {
  const ItemStack* resting = slot.CurrentItemStack.get();
  if (!resting) return Look::Dormant;
  // A resting stack whose every way on holds a stack can neither move nor land, whatever its pieces: the
  // neighbours are read before the pieces, which lie further away.
  const bool falling = resting->GravityData.GravityState() == GravityState::Falling;
  if (!falling && !HasOpenWayOn(slot)) return Look::Dormant;
  if (IsSkipped(slot)) return Look::Dormant;
  _moved = _moved || falling;
  // A falling stack on its way waits for its picture to arrive.
  if (falling && !resting->GravityData.HasReachedTarget) return Look::InFlight;
  return MoveOrLand(slot, at, falling) ? Look::Awake : Look::Stuck;
}

bool GravityEffectSystem::MoveOrLand(Slot& slot, std::uint32_t at, bool falling) {
  // Every stack is visited each frame: only a landing takes a share of it (StartMove holds its own).
  ItemStack& stack = *slot.CurrentItemStack;
  if (const int way = FindDestination(slot, at); way >= 0) {
    _moved = true;
    Slot* const ways[] = {slot.StraightOutgoingSlot, slot.PrimarySlantedOutgoingSlot, slot.SecondarySlantedOutgoingSlot};
    StartMove(stack, slot, *ways[way], _wayDirections[at][static_cast<std::size_t>(way)]);
    return true;
  }
  if (!falling) return false;
  const std::shared_ptr<ItemStack> held = slot.CurrentItemStack;
  Land(stack, slot);
  return true;
}

void GravityEffectSystem::Update(float, bool fallsArrived) {
  if (fallsArrived) _arrivalsPending = true;
  // Indexed: generation appends only before gravity runs, but a move must not invalidate the walk.
  const auto& generated = _itemGenerationData->GeneratedItemStacks;
  _changedThisStep.clear();
  _listed = false;
  const IdleStep seen{SlotContainer->Revision().Value(), _sessionStabilityData->ShouldForceStabilize};
  if (generated.empty() && _idleStep && _idleStep->revision == seen.revision &&
      _idleStep->forceStabilizing == seen.forceStabilizing)
    return;
  _idleStep.reset();
  _landedAt.reset();
  Walk();
  if (!_moved && ReadsOnlyTrackedCells()) _idleStep = seen;
}

void GravityEffectSystem::Walk() {
  const auto& generated = _itemGenerationData->GeneratedItemStacks;
  _moved = !generated.empty();
  for (std::size_t i = 0; i < generated.size(); ++i) {
    ItemStack& stack = *generated[i];
    if (Slot* slot = stack.ParentSlot()) StartMove(stack, *slot, *slot, Side::Null);
  }
  const std::size_t count = _slots.size();
  if (!ReadsOnlyTrackedCells() || _awake.Size() != count) {
    // A cell that does not follow the board's revision may change unlisted: every slot is looked at.
    for (std::size_t i = 0; i < count; ++i) UpdateSlot(*_slots[i], static_cast<std::uint32_t>(i));
    return;
  }
  // A move in the walk changes cells that later slots of the walk read: they wake before the walk gets there.
  _listed = true;
  WakeChangedSlots(0);
  // A stack on its way whose cell did not change is the one looked at last time: it is looked at again once
  // its picture has arrived, which only the position step reports (a changed cell woke its slot already).
  if (_arrivalsPending) {
    _arrivalsPending = false;
    std::size_t kept = 0;
    for (const std::uint32_t i : _inFlightList) {
      if (!_inFlight.IsMarked(i)) continue;
      _inFlightList[kept++] = i;
      if (_awake.IsMarked(i)) continue;
      const ItemStack* stack = _slots[i]->CurrentItemStack.get();
      if (!stack || stack->GravityData.HasReachedTarget) _awake.Mark(i);
    }
    _inFlightList.resize(kept);
  }
  // The marks are read afresh at each slot: a slot's move may wake later ones. The walk's slots stay as they are.
  const std::vector<std::uint32_t>& changed = SlotContainer->Revision().ChangedCells();
  std::uint64_t* const awake = _awake.Words();
  Slot* const* const slots = _slots.data();
  const std::size_t words = _awake.WordCount();
  for (std::size_t word = 0; word < words; ++word) {
    for (std::uint64_t marks = awake[word]; marks != 0;) {
      const auto bit = static_cast<std::size_t>(std::countr_zero(marks));
      const std::size_t i = word * 64 + bit;
      const Look look = UpdateSlot(*slots[i], static_cast<std::uint32_t>(i));
      if (look == Look::Dormant || look == Look::InFlight || (look == Look::Stuck && SleepStuck(i))) _awake.Unmark(i);
      if (look != Look::InFlight)
        _inFlight.Unmark(i);
      else if (!_inFlight.IsMarked(i)) {
        _inFlight.Mark(i);
        _inFlightList.push_back(static_cast<std::uint32_t>(i));
      }
      if (changed.size() != _changedRead) WakeChangedSlots(i + 1);
      // The later marks of the word as they are now.
      marks = bit == 63 ? 0 : awake[word] & (~std::uint64_t{0} << (bit + 1));
    }
  }
  SlotContainer->Revision().TakeChangedCells(_changedThisStep);
  _changedRead = 0;
  // A stack passed over on its way would have been looked at falling.
  _moved = _moved || _inFlight.Next(0) < count;
}

bool GravityEffectSystem::ReadsOnlyTrackedCells() {
  if (!_readsOnlyTrackedCells) {
    const BoardRevision* tracked = &SlotContainer->Revision();
    const std::vector<Slot*> cells = SlotContainer->GetEntities();
    _readsOnlyTrackedCells =
        std::all_of(cells.begin(), cells.end(), [tracked](const Slot* cell) { return cell->Revision() == tracked; });
  }
  return *_readsOnlyTrackedCells;
}

int GravityEffectSystem::FindDestination(Slot& slot, std::uint32_t at) {
  if (_sessionStabilityData->ShouldForceStabilize) return -1;
  const std::uint8_t closed = _closedWays[at];
  if (!(closed & StraightClosed) && IsValidForMoving(slot.StraightOutgoingSlot)) return 0;
  if (!(closed & PrimaryClosed) && CanMoveDiagonally(slot, slot.PrimarySlantedOutgoingSlot)) return 1;
  if (!(closed & SecondaryClosed) && CanMoveDiagonally(slot, slot.SecondarySlantedOutgoingSlot)) return 2;
  return -1;
}

bool GravityEffectSystem::CanMoveDiagonally(Slot& origin, Slot* destination) const {
  if (!IsValidForMoving(destination)) return false;
  // A cell already decided in this step answers for itself, as the flow's walk would.
  const bool stopped = destination->FlowStatus != FlowStatus::Undetermined
                           ? destination->FlowStatus == FlowStatus::Blocked
                           : _gravitySystemHelper->IsStraightFlowStoppedFor(destination);
  return stopped || _gravitySystemHelper->CanSideFallConsideringPriority(&origin);
}

void GravityEffectSystem::StartMove(ItemStack& stack, Slot& origin, Slot& destination, Side direction) {
  ItemStackGravityData& gravity = stack.GravityData;
  {
    // The changes of each cell in a move fold into one: nothing in between reads the board's revision.
    const BoardRevision::Merging merging(SlotContainer->Revision());
    // The stack is held by its new slot, which takes over its origin's hold, or by the generation's list when
    // it enters its own slot.
    if (&origin != &destination) {
      if (origin.CurrentItemStack.get() == &stack) {
        origin.HandItemStackTo(destination);
      } else {
        std::shared_ptr<ItemStack> held = stack.shared_from_this();
        origin.DetachItemStack();
        destination.SetCurrentItemStack(std::move(held));
      }
    }
    gravity.HasReachedTarget = false;
    gravity.SetGravityState(GravityState::Falling);
    stack.Lock(LockCause::Gravity);
  }
  if (destination.HasAttachment(SlotAttachmentType::ExitPortal)) {
    if (_gravityPresentationHandler) _gravityPresentationHandler->ShowPortalAnimation(origin, destination);
    stack.Position = destination.Position + GetSlotPositionOffset(destination.GetIncomingGravityDirectionWithOutgoingMirrorFallback());
  }
  if (direction != gravity.GravityDirection) gravity.Speed = _match3PresentationParameters->fallInitialSpeed;
  gravity.GravityDirection = direction;
}

void GravityEffectSystem::Land(ItemStack& stack, Slot& slot) {
  if (!stack.GravityData.HasReachedTarget) return;
  stack.Position = slot.Position;
  // Every landing of a step is stamped with one time, read at the first.
  if (!_landedAt) _landedAt = LockState::UtcNowTicks();
  stack.LockState.ReleaseAt(*_landedAt);
  if (stack.ItemStackController) stack.ItemStackController->PlayBounceAnimation(stack.GravityData.GravityDirection);
  ResetGravityData(stack);
}

}  // namespace tilvane::board
