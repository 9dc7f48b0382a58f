/*
 * Turns handler requests into hit records, with immediate and delayed hits kept in separate
 * HitData lists. Update runs the handlers in turn, and they call back into the TryGenerate
 * operations. A stack request passes through TryEnterHitGroup, which marks, tests and groups it
 * before anything is recorded; a slot request is marked and tested but never grouped. The plain
 * and delayed operations then spread to straight neighbours, whereas the full-hit ones stop at
 * their target. Marks left by direct hits steer later spreads, so the order of requests affects
 * the result.
 */
#include "board/systems/HitGenerationSystem.h"

#include <array>
#include <stdexcept>
#include <string>

#include "board/model/core/BoardBlockageManager.h"
#include "board/model/core/HitData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/SlotAttachment.h"
#include "board/systems/HitHandler.h"

namespace tilvane::board {

void HitGenerationSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_boardBlockageManager)(_hitHandlers);
}

void HitGenerationSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
  for (HitHandler* handler : _hitHandlers) handler->Initialize();
}

void HitGenerationSystem::Update(float) {
  // The wall cache is keyed by slot address alone, so without this reset the slot looked at last
  // in one step could answer with its old walls in the next.
  _wallsOf = nullptr;
  // Side and side-touch hits are made on the spot by the operations below, as each direct hit spreads.
  for (HitHandler* handler : _hitHandlers) handler->GenerateHits();
}

// Full and mandatory full hits share one set. The switch has no default, so a value outside the
// enumeration falls through to the throw; TryEnterHitGroup calls this before its null test, so a
// bad type throws even for a missing stack.
HitData::CheckedItemStacks& HitGenerationSystem::CheckedItemStacksOf(HitType hitType) {
  switch (hitType) {
    case HitType::Direct: return _hitData->DirectHitCheckedItemStacks;
    case HitType::Side: return _hitData->SideHitCheckedItemStacks;
    case HitType::SideTouch: return _hitData->SideTouchHitCheckedItemStacks;
    case HitType::FullHit:
    case HitType::MandatoryFullHit: return _hitData->FullHitCheckedItemStacks;
  }
  throw std::out_of_range("hitType: " + std::to_string(static_cast<std::int32_t>(hitType)) +
                          " is not a hit type");
}

bool HitGenerationSystem::IsItemStackValidForFullHitting(const ItemStack* itemStack) const {
  return itemStack && SlotContainer->IsInRegionRange(itemStack->ParentSlot()) && !itemStack->IsDestroyed() &&
         !itemStack->IsDepleted();
}

bool HitGenerationSystem::IsItemStackValidForHitting(const ItemStack* itemStack, HitType hitType,
                                                     HitCause hitCause) const {
  // The order matters: the top piece is read only after the stack is known to be present and not
  // depleted.
  return IsItemStackValidForFullHitting(itemStack) &&
         Entity::ModelAcceptsHit(itemStack->TopNonAddOn()->Model(), hitType, hitCause) &&
         !itemStack->ParentSlot()->BlocksNonMatchHitOnItemStack(hitCause, hitType);
}

bool HitGenerationSystem::IsSlotValidForHitting(const Slot* slot) const {
  if (!slot || !SlotContainer->IsInRegionRange(slot)) return false;
  const ItemStack* stack = slot->CurrentItemStack.get();
  // No stack, an empty one, or one that lets hits through leaves the slot open, whatever its tiles
  // are.
  if (!stack || stack->IsDepleted() || !stack->BlockHitPropagationToSlot()) return true;
  // A covering piece keeps hits from the slot unless its top tile lets them through and the piece is drawn
  // below that tile.
  if (!slot->HasAnyTile()) return false;
  const TileModel& top = *slot->TopTile()->Model();
  return top.ignoreItemStackToBlockHitPropagationToSlot &&
         !stack->BlockHitPropagationToSlotWithHigherSortingOrder(top.visualSortingOrder);
}

bool HitGenerationSystem::IsProperForAcceptingSideHit(const Item& top, HitType hitType, HitCause hitCause) {
  return hitType == HitType::Direct && (hitCause == HitCause::Match || hitCause == HitCause::Rainbow) &&
         top.Model()->doesPropagatesSideHit;
}

bool HitGenerationSystem::IsProperForAcceptingSideTouchHit(const Item& top, HitType hitType, HitCause hitCause) {
  // An explosion reaches neighbouring stacks by side-touch hits alone, since
  // IsProperForAcceptingSideHit leaves ExplosiveItem out, as it does None. Match and Rainbow pass
  // both tests and so spread twice.
  const bool touches = hitCause == HitCause::None || hitCause == HitCause::Match ||
                       hitCause == HitCause::ExplosiveItem || hitCause == HitCause::Rainbow;
  return hitType == HitType::Direct && touches && top.Model()->doesPropagatesSideHit;
}

// Asked for every neighbour a hit spreads to, so it is kept inside the spreads.
[[gnu::always_inline]] inline bool HitGenerationSystem::HasBlockage(const Slot& slot, Side side) {
  // Only a straight edge can be walled.
  if (!SideUtil::IsStraight(side)) return false;
  // The walls are read again only when another slot is asked about, so a slot with four straight
  // neighbours costs one WalledSides call, not four. _wallsOf and _walled must change together.
  if (_wallsOf != &slot) {
    _walled = _boardBlockageManager->WalledSides(slot);
    _wallsOf = &slot;
  }
  return (_walled & BoardBlockageManager::SideBit(side)) != 0;
}

bool HitGenerationSystem::HasAlreadyDirectHit(const std::shared_ptr<ItemStack>& itemStack) const {
  return _hitData->DirectHitCheckedItemStacks.contains(itemStack);
}

bool HitGenerationSystem::HasAlreadyDirectHit(Slot* slot) const { return _hitData->DirectHitCheckedSlots.contains(slot); }

Item* HitGenerationSystem::TryEnterHitGroup(const std::shared_ptr<ItemStack>& itemStack, HitType hitType,
                                                  HitCause hitCause, bool forFullHit) {
  HitData::CheckedItemStacks& checked = CheckedItemStacksOf(hitType);
  if (!itemStack) return nullptr;
  // Marked before the tests on the stack: a direct hit that is refused below still keeps later
  // side and side-touch spreads off it.
  checked.insert(itemStack);
  // IsItemStackValidForFullHitting, or IsItemStackValidForHitting, with the top piece looked up once.
  ItemStack& stack = *itemStack;
  Slot* slot = stack.ParentSlot();
  if (!SlotContainer->IsInRegionRange(slot) || stack.IsDepleted()) return nullptr;
  Item* top = stack.TopNonAddOn();
  if (!forFullHit &&
      (!Entity::ModelAcceptsHit(top->Model(), hitType, hitCause) || slot->BlocksNonMatchHitOnItemStack(hitCause, hitType)))
    return nullptr;
  // Joining the group comes last because it has a lasting effect: a stack refused above is not
  // counted, so a later hit of an acceptable type in the same group can still land.
  return _hitGroup.TryAddEntityOf(stack, *top) ? top : nullptr;
}

void HitGenerationSystem::TryGenerateItemStackHit(const std::shared_ptr<ItemStack>& itemStack, HitCause hitCause,
                                                  HitType hitType, bool isPatternedMatch, Slot* patternKeySlot,
                                                  const std::shared_ptr<Item>& causeItem) {
  Item* top = TryEnterHitGroup(itemStack, hitType, hitCause, false);
  if (!top) return;
  _hitData->ItemStacksHitData.push_back(
      _hitData->MakeItemStackHit(itemStack, hitCause, hitType, isPatternedMatch, patternKeySlot, causeItem));
  SpreadItemStackHits(*itemStack, *top, hitType, hitCause, 0.0f);
}

// A full hit skips the refusals of the model and the slot but still joins the group, so a piece
// already hit in it is turned away unless its model accepts several. hitType is not tested here;
// it chooses the checked set and goes into the record, so a Direct one still keeps later spreads
// off the stack.
void HitGenerationSystem::TryGenerateFullItemStackHit(const std::shared_ptr<ItemStack>& itemStack, HitCause hitCause,
                                                      HitType hitType, bool isPatternedMatch, Slot* patternKeySlot) {
  if (!TryEnterHitGroup(itemStack, hitType, hitCause, true)) return;
  _hitData->ItemStacksHitData.push_back(
      _hitData->MakeItemStackHit(itemStack, hitCause, hitType, isPatternedMatch, patternKeySlot, nullptr));
}

void HitGenerationSystem::TryGenerateMandatoryFullItemStackHit(const std::shared_ptr<ItemStack>& itemStack,
                                                               HitCause hitCause, HitType hitType,
                                                               bool isPatternedMatch, Slot* patternKeySlot) {
  if (!TryEnterHitGroup(itemStack, hitType, hitCause, true)) return;
  _hitData->ItemStacksFullHitData.push_back(_hitData->MakeItemStackHit(
      itemStack, hitCause, hitType, isPatternedMatch, patternKeySlot, nullptr));
}

void HitGenerationSystem::TryGenerateDelayedItemStackHit(const std::shared_ptr<ItemStack>& itemStack,
                                                         HitCause hitCause, HitType hitType, float delay,
                                                         const std::shared_ptr<Item>& causeItem) {
  Item* top = TryEnterHitGroup(itemStack, hitType, hitCause, false);
  if (!top) return;
  // The direct hit goes to the delayed list even at delay 0, while SpreadItemStackHits then puts
  // the neighbours' hits in the immediate one. At 0.25 both wait 0.25.
  _hitData->DelayedItemStacksHitData.emplace_back(
      delay, _hitData->MakeItemStackHit(itemStack, hitCause, hitType, false, nullptr, causeItem));
  SpreadItemStackHits(*itemStack, *top, hitType, hitCause, delay);
}

// Collects the eligible neighbours, then runs one pass over them per spread type. For a direct
// Match hit on a propagating piece with two open neighbours, count is 2 and both passes run, Side
// first. A neighbour that takes the Side hit has joined the group, so its SideTouch hit is dropped
// unless its model accepts several hits per group; one whose model refuses Side can still take
// SideTouch.
void HitGenerationSystem::SpreadItemStackHits(ItemStack& itemStack, Item& top, HitType hitType,
                                              HitCause hitCause, float delay) {
  const bool sideHits = IsProperForAcceptingSideHit(top, hitType, hitCause);
  const bool sideTouchHits = IsProperForAcceptingSideTouchHit(top, hitType, hitCause);
  if (!sideHits && !sideTouchHits) return;
  Slot& slot = *itemStack.ParentSlot();
  // The neighbours are sorted out once for both passes: a spread hit is never direct and spreads no further, so
  // making the side hits changes neither the neighbours' stacks and their top pieces, the walls, the direct hits
  // of the step, nor whether a neighbour's stack is on the board, whole and not empty.
  std::array<SpreadTarget, MaxSides> targets;
  std::size_t count = 0;
  for (const auto& [side, neighbour] : slot.StraightAdjacentSlots) {
    // Only hits tried earlier count as direct here. If A is hit before its neighbour B, A's spread
    // can reach B, while B's later spread skips A.
    if (!neighbour || !neighbour->CurrentItemStack || HasBlockage(slot, side) ||
        HasAlreadyDirectHit(neighbour->CurrentItemStack))
      continue;
    const ItemStack* stack = neighbour->CurrentItemStack.get();
    // Holds the address of the neighbour's own pointer, which avoids touching the reference count.
    // A null top keeps the neighbour in the list, so that the passes still mark it as checked.
    targets[count++] = {&neighbour->CurrentItemStack, IsItemStackValidForFullHitting(stack) ? stack->TopNonAddOn() : nullptr};
  }
  if (count == 0) return;
  // The side hits' cause is the hit piece, shared only once one of them is made.
  auto spread = [&](HitType spreadType, Item* causeItem) {
    HitData::CheckedItemStacks& checked = CheckedItemStacksOf(spreadType);
    for (std::size_t i = 0; i < count; ++i) {
      // What TryEnterHitGroup and the hit's record would do, without a spread of its own.
      const std::shared_ptr<ItemStack>& target = *targets[i].stack;
      checked.insert(target);
      const Item* targetTop = targets[i].top;
      if (!targetTop || !Entity::ModelAcceptsHit(targetTop->Model(), spreadType, hitCause) ||
          target->ParentSlot()->BlocksNonMatchHitOnItemStack(hitCause, spreadType) ||
          !_hitGroup.TryAddEntityOf(*target, *targetTop))
        continue;
      auto record = _hitData->MakeItemStackHit(target, hitCause, spreadType, false, nullptr,
                                               causeItem ? causeItem->shared_from_this() : nullptr);
      if (delay > 0.0f)
        _hitData->DelayedItemStacksHitData.emplace_back(delay, std::move(record));
      else
        _hitData->ItemStacksHitData.push_back(std::move(record));
    }
  };
  if (sideHits) spread(HitType::Side, &top);
  if (sideTouchHits) spread(HitType::SideTouch, nullptr);
}

std::shared_ptr<SlotHitData> HitGenerationSystem::NewSlotHit(Slot* slot, HitType hitType, HitCause hitCause,
                                                             const std::shared_ptr<SlotSet>& causeSlots) {
  return _hitData->MakeSlotHit(slot, hitType, hitCause, causeSlots);
}

// SpreadSlotHits keeps the address of the returned entry during its loop, which makes no further
// CauseSetOf call that could add to the table.
const std::shared_ptr<SlotSet>& HitGenerationSystem::CauseSetOf(Slot& slot) {
  // Nothing changes a hit's cause set once it is made, so every side hit a cell spreads shares one.
  std::shared_ptr<SlotSet>& causes = _singleCauseSets[&slot];
  if (!causes) causes = std::make_shared<SlotSet>(SlotSet{&slot});
  return causes;
}

void HitGenerationSystem::TryGenerateSlotHit(Slot* slot, const std::shared_ptr<SlotSet>& causeSlots,
                                             HitCause hitCause, HitType hitType) {
  // Marked even when the slot turns out to be invalid, so a later side spread leaves it alone.
  if (hitType == HitType::Direct && slot) _hitData->DirectHitCheckedSlots.insert(slot);
  if (!IsSlotValidForHitting(slot)) return;
  _hitData->SlotsHitData.push_back(NewSlotHit(slot, hitType, hitCause, causeSlots));
  SpreadSlotHits(*slot, hitType, hitCause, 0.0f);
}

void HitGenerationSystem::TryGenerateSlotMandatoryFullHit(Slot* slot, const std::shared_ptr<SlotSet>& causeSlots,
                                                          HitCause hitCause, HitType hitType) {
  if (hitType == HitType::Direct && slot) _hitData->DirectHitCheckedSlots.insert(slot);
  // A covering piece does not matter here, unlike in IsSlotValidForHitting: a mandatory hit
  // reaches a slot under a blocking stack.
  if (!slot || !SlotContainer->IsInRegionRange(slot)) return;
  _hitData->SlotsMandatoryFullHitData.push_back(NewSlotHit(slot, hitType, hitCause, causeSlots));
}

void HitGenerationSystem::TryGenerateDelayedSlotHit(Slot* slot, const std::shared_ptr<SlotSet>& causeSlots,
                                                    HitCause hitCause, HitType hitType, float delay) {
  if (hitType == HitType::Direct && slot) _hitData->DirectHitCheckedSlots.insert(slot);
  if (!IsSlotValidForHitting(slot)) return;
  _hitData->DelayedSlotsHitData.emplace_back(delay, NewSlotHit(slot, hitType, hitCause, causeSlots));
  SpreadSlotHits(*slot, hitType, hitCause, delay);
}

// Slots spread Side hits but no SideTouch ones, so an ExplosiveItem or None hit that touches
// neighbouring stacks leaves the neighbouring slots alone. The piece on the struck slot decides:
// with no stack there, nothing spreads.
void HitGenerationSystem::SpreadSlotHits(Slot& slot, HitType hitType, HitCause hitCause, float delay) {
  // IsProperForAcceptingSideHit, with the hit's type and cause looked at before the stack.
  if (hitType != HitType::Direct || (hitCause != HitCause::Match && hitCause != HitCause::Rainbow)) return;
  const ItemStack* stack = slot.CurrentItemStack.get();
  if (!stack || stack->IsDepleted() || !stack->TopNonAddOn()->Model()->doesPropagatesSideHit) return;
  const std::shared_ptr<SlotSet>* causes = nullptr;
  for (const auto& [side, neighbour] : slot.StraightAdjacentSlots) {
    if (!neighbour || !neighbour->HasAnyTile() || HasBlockage(slot, side) || HasAlreadyDirectHit(neighbour)) continue;
    // A side hit on a slot that takes none leaves no trace.
    if (!IsSlotValidForHitting(neighbour)) continue;
    if (!causes) causes = &CauseSetOf(slot);
    // What TryGenerateSlotHit does with a side hit on a valid slot: a side hit is not direct and spreads no further.
    if (delay > 0.0f)
      _hitData->DelayedSlotsHitData.emplace_back(delay, NewSlotHit(neighbour, HitType::Side, hitCause, *causes));
    else
      _hitData->SlotsHitData.push_back(NewSlotHit(neighbour, HitType::Side, hitCause, *causes));
  }
}

void HitGenerationSystem::TryGenerateDelayedAttachmentHit(const std::shared_ptr<SlotAttachment>& slotAttachment,
                                                          float delay) {
  // Destruction is tested when the hit is queued. No checked set or group is consulted, so two
  // strikes on one attachment queue two records.
  if (!slotAttachment || slotAttachment->IsDestroyed()) return;
  _hitData->DelayedSlotAttachmentsHitData.emplace_back(delay, slotAttachment);
}

}  // namespace tilvane::board
