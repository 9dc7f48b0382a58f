#include "board/systems/GravityEffectSystem.h"

#include <algorithm>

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
  in(_gravitySystemHelper)(_boardBlockageManager)(_levelModel)(_layoutsConfig)(_match3PresentationParameters)(
      _gravityPresentationHandler);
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
  _cellsWidth = SlotContainer->width;
  _cellsHeight = SlotContainer->height;
  _readersOfCell.assign(static_cast<std::size_t>(_cellsWidth) * static_cast<std::size_t>(_cellsHeight), {});
  auto addReader = [this](const Slot* cell, std::uint32_t reader) {
    if (!cell || cell->Coord.x < 0 || cell->Coord.y < 0 || cell->Coord.x >= _cellsWidth || cell->Coord.y >= _cellsHeight)
      return;
    _readersOfCell[static_cast<std::size_t>(cell->Coord.y) * static_cast<std::size_t>(_cellsWidth) +
                   static_cast<std::size_t>(cell->Coord.x)]
        .push_back(reader);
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
}

void GravityEffectSystem::WakeChangedSlots() {
  BoardRevision& revision = SlotContainer->Revision();
  for (std::uint32_t changed : revision.ChangedCells()) {
    _changedThisStep.push_back(changed);
    const Int2 coord = Slot::CoordOfChangeListTag(changed);
    // A cell outside the walk's cells is read by none of its slots.
    if (coord.x < 0 || coord.y < 0 || coord.x >= _cellsWidth || coord.y >= _cellsHeight) continue;
    for (std::uint32_t reader : _readersOfCell[static_cast<std::size_t>(coord.y) * static_cast<std::size_t>(_cellsWidth) +
                                               static_cast<std::size_t>(coord.x)])
      _awake.Mark(reader);
  }
  revision.ClearChangedCells();
}

void GravityEffectSystem::ResetGravityData(ItemStack& stack) const {
  ItemStackGravityData& gravity = stack.GravityData;
  gravity.SetGravityState(GravityState::Resting);
  gravity.HasReachedTarget = false;
  gravity.GravityDirection = Side::Null;
  gravity.Speed = _match3PresentationParameters->fallInitialSpeed;
}

void GravityEffectSystem::SetupDirectionalArrays() {
  for (Slot* slot : _slots) {
    if (slot->CurrentItemStack) ResetGravityData(*slot->CurrentItemStack);
    const Side outgoing = slot->GetOutgoingSide();
    if (const SlotAttachmentModel* entrance = slot->GetAttachmentModel(SlotAttachmentType::EntrancePortal))
      slot->StraightOutgoingSlot = (*SlotContainer)[entrance->coord];
    else
      slot->StraightOutgoingSlot = Neighbour(*slot, outgoing);
    slot->PrimarySlantedOutgoingSlot = Neighbour(*slot, SideUtil::PrimarySlanted(outgoing));
    slot->SecondarySlantedOutgoingSlot = Neighbour(*slot, SideUtil::SecondarySlanted(outgoing));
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
  for (const Slot* next : {slot.StraightOutgoingSlot, slot.PrimarySlantedOutgoingSlot, slot.SecondarySlantedOutgoingSlot})
    if (next && !next->HasItemStack()) return true;
  return false;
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

bool GravityEffectSystem::UpdateSlot(Slot& slot) {
  const ItemStack* resting = slot.CurrentItemStack.get();
  if (!resting) return false;
  // A resting stack whose every way on holds a stack can neither move nor land, whatever its pieces: the
  // neighbours are read before the pieces, which lie further away.
  const bool falling = resting->GravityData.GravityState() == GravityState::Falling;
  if (!falling && !HasOpenWayOn(slot)) return false;
  if (IsSkipped(slot)) return false;
  _moved = _moved || falling;
  // A falling stack on its way waits for its picture to arrive.
  if (!falling || resting->GravityData.HasReachedTarget) MoveOrLand(slot, falling);
  return true;
}

void GravityEffectSystem::MoveOrLand(Slot& slot, bool falling) {
  // Every stack is visited each frame: only a landing takes a share of it (StartMove holds its own).
  ItemStack& stack = *slot.CurrentItemStack;
  if (Slot* destination = FindDestination(slot)) {
    _moved = true;
    StartMove(stack, slot, *destination);
    return;
  }
  if (falling) {
    const std::shared_ptr<ItemStack> held = slot.CurrentItemStack;
    Land(stack, slot);
  }
}

void GravityEffectSystem::Update(float) {
  // Indexed: generation appends only before gravity runs, but a move must not invalidate the walk.
  const auto& generated = _itemGenerationData->GeneratedItemStacks;
  _changedThisStep.clear();
  _listed = false;
  const IdleStep seen{SlotContainer->Revision().Value(), _sessionStabilityData->ShouldForceStabilize};
  if (generated.empty() && _idleStep && _idleStep->revision == seen.revision &&
      _idleStep->forceStabilizing == seen.forceStabilizing)
    return;
  _idleStep.reset();
  Walk();
  if (!_moved && ReadsOnlyTrackedCells()) _idleStep = seen;
}

void GravityEffectSystem::Walk() {
  const auto& generated = _itemGenerationData->GeneratedItemStacks;
  _moved = !generated.empty();
  for (std::size_t i = 0; i < generated.size(); ++i) {
    ItemStack& stack = *generated[i];
    if (Slot* slot = stack.ParentSlot()) StartMove(stack, *slot, *slot);
  }
  if (!ReadsOnlyTrackedCells() || _awake.Size() != _slots.size()) {
    // A cell that does not follow the board's revision may change unlisted: every slot is looked at.
    for (Slot* slot : _slots) UpdateSlot(*slot);
  } else {
    // A move in the walk changes cells that later slots of the walk read: they wake before the walk gets there.
    _listed = true;
    WakeChangedSlots();
    // The marks are read afresh at each slot: a slot's move may wake later ones.
    const std::vector<std::uint32_t>& changed = SlotContainer->Revision().ChangedCells();
    for (std::size_t i = _awake.Next(0); i < _slots.size(); i = _awake.Next(i + 1)) {
      if (!UpdateSlot(*_slots[i])) _awake.Unmark(i);
      if (!changed.empty()) WakeChangedSlots();
    }
  }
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

Slot* GravityEffectSystem::FindDestination(Slot& slot) {
  if (_sessionStabilityData->ShouldForceStabilize) return nullptr;
  if (IsValidForFalling(slot.StraightOutgoingSlot)) return slot.StraightOutgoingSlot;
  if (CanMoveDiagonally(slot, slot.PrimarySlantedOutgoingSlot,
                        _sessionGravityData->PermanentPrimarySlantedSideFallBlockedSlots))
    return slot.PrimarySlantedOutgoingSlot;
  if (CanMoveDiagonally(slot, slot.SecondarySlantedOutgoingSlot,
                        _sessionGravityData->PermanentSecondarySlantedSideFallBlockedSlots))
    return slot.SecondarySlantedOutgoingSlot;
  return nullptr;
}

bool GravityEffectSystem::CanMoveDiagonally(Slot& origin, Slot* destination, const SlotSet& permanentlyBlocked) const {
  if (!IsValidForMoving(destination) || (!permanentlyBlocked.empty() && permanentlyBlocked.contains(&origin)))
    return false;
  // A cell already decided in this step answers for itself, as the flow's walk would.
  const bool stopped = destination->FlowStatus != FlowStatus::Undetermined
                           ? destination->FlowStatus == FlowStatus::Blocked
                           : _gravitySystemHelper->IsStraightFlowStoppedFor(destination);
  return stopped || _gravitySystemHelper->CanSideFallConsideringPriority(&origin);
}

void GravityEffectSystem::StartMove(ItemStack& stack, Slot& origin, Slot& destination) {
  // The stack is held to the end of its move: by its slot's hold when it moves on (its origin's, taken before
  // the origin lets go), by the generation's list when it enters its own slot.
  std::shared_ptr<ItemStack> held;
  if (&origin != &destination) {
    held = origin.CurrentItemStack.get() == &stack ? origin.CurrentItemStack : stack.shared_from_this();
    origin.DetachItemStack();
    destination.SetCurrentItemStack(held);
  }
  ItemStackGravityData& gravity = stack.GravityData;
  gravity.HasReachedTarget = false;
  gravity.SetGravityState(GravityState::Falling);
  stack.Lock(LockCause::Gravity);
  if (destination.HasAttachment(SlotAttachmentType::ExitPortal)) {
    if (_gravityPresentationHandler) _gravityPresentationHandler->ShowPortalAnimation(origin, destination);
    stack.Position = destination.Position + GetSlotPositionOffset(destination.GetIncomingGravityDirectionWithOutgoingMirrorFallback());
  }
  const Side direction = (destination.Coord - origin.Coord).ToStraightSide();
  if (direction != gravity.GravityDirection) gravity.Speed = _match3PresentationParameters->fallInitialSpeed;
  gravity.GravityDirection = direction;
}

void GravityEffectSystem::Land(ItemStack& stack, Slot& slot) {
  if (!stack.GravityData.HasReachedTarget) return;
  stack.Position = slot.Position;
  stack.Unlock();
  if (stack.ItemStackController) stack.ItemStackController->PlayBounceAnimation(stack.GravityData.GravityDirection);
  ResetGravityData(stack);
}

}  // namespace tilvane::board
