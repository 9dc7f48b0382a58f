#include "board/systems/HitGenerationSystem.h"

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
  // Side and side-touch hits are made on the spot by the operations below, as each direct hit spreads.
  for (HitHandler* handler : _hitHandlers) handler->GenerateHits();
}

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
  return IsItemStackValidForFullHitting(itemStack) && itemStack->TopNonAddOn()->DoesAcceptHit(hitType, hitCause) &&
         !itemStack->ParentSlot()->BlocksNonMatchHitOnItemStack(hitCause, hitType);
}

bool HitGenerationSystem::IsSlotValidForHitting(const Slot* slot) const {
  if (!slot || !SlotContainer->IsInRegionRange(slot)) return false;
  const ItemStack* stack = slot->CurrentItemStack.get();
  if (!stack || stack->IsDepleted() || !stack->BlockHitPropagationToSlot()) return true;
  // A covering piece keeps hits from the slot unless its top tile lets them through and the piece is drawn
  // below that tile.
  if (!slot->HasAnyTile()) return false;
  const TileModel& top = *slot->TopTile()->Model();
  return top.ignoreItemStackToBlockHitPropagationToSlot &&
         !stack->BlockHitPropagationToSlotWithHigherSortingOrder(top.visualSortingOrder);
}

bool HitGenerationSystem::IsProperForAcceptingSideHit(const ItemStack& itemStack, HitType hitType,
                                                      HitCause hitCause) {
  return hitType == HitType::Direct && (hitCause == HitCause::Match || hitCause == HitCause::Rainbow) &&
         !itemStack.IsDepleted() && itemStack.TopNonAddOn()->Model()->doesPropagatesSideHit;
}

bool HitGenerationSystem::IsProperForAcceptingSideTouchHit(const ItemStack& itemStack, HitType hitType,
                                                           HitCause hitCause) {
  const bool touches = hitCause == HitCause::None || hitCause == HitCause::Match ||
                       hitCause == HitCause::ExplosiveItem || hitCause == HitCause::Rainbow;
  return hitType == HitType::Direct && touches && !itemStack.IsDepleted() &&
         itemStack.TopNonAddOn()->Model()->doesPropagatesSideHit;
}

bool HitGenerationSystem::HasBlockage(const Slot& slot, Side side) const {
  return _boardBlockageManager->IsBlocked(&slot, side);
}

bool HitGenerationSystem::HasAlreadyDirectHit(const std::shared_ptr<ItemStack>& itemStack) const {
  return _hitData->DirectHitCheckedItemStacks.contains(itemStack);
}

bool HitGenerationSystem::HasAlreadyDirectHit(Slot* slot) const { return _hitData->DirectHitCheckedSlots.contains(slot); }

bool HitGenerationSystem::TryEnterHitGroup(const std::shared_ptr<ItemStack>& itemStack, HitType hitType,
                                           HitCause hitCause, bool forFullHit) {
  HitData::CheckedItemStacks& checked = CheckedItemStacksOf(hitType);
  if (itemStack) checked.insert(itemStack);
  const bool valid = forFullHit ? IsItemStackValidForFullHitting(itemStack.get())
                                : IsItemStackValidForHitting(itemStack.get(), hitType, hitCause);
  if (!valid || !_hitGroup.IsNewEntity(*itemStack)) return false;
  _hitGroup.AddEntityOf(*itemStack);
  return true;
}

void HitGenerationSystem::TryGenerateItemStackHit(const std::shared_ptr<ItemStack>& itemStack, HitCause hitCause,
                                                  HitType hitType, bool isPatternedMatch, Slot* patternKeySlot,
                                                  const std::shared_ptr<Item>& causeItem) {
  if (!TryEnterHitGroup(itemStack, hitType, hitCause, false)) return;
  _hitData->ItemStacksHitData.push_back(std::make_shared<ItemStackHitData>(itemStack, hitCause, hitType,
                                                                           isPatternedMatch, patternKeySlot, causeItem));
  SpreadItemStackHits(*itemStack, hitType, hitCause, 0.0f);
}

void HitGenerationSystem::TryGenerateFullItemStackHit(const std::shared_ptr<ItemStack>& itemStack, HitCause hitCause,
                                                      HitType hitType, bool isPatternedMatch, Slot* patternKeySlot) {
  if (!TryEnterHitGroup(itemStack, hitType, hitCause, true)) return;
  _hitData->ItemStacksHitData.push_back(std::make_shared<ItemStackHitData>(itemStack, hitCause, hitType,
                                                                           isPatternedMatch, patternKeySlot, nullptr));
}

void HitGenerationSystem::TryGenerateMandatoryFullItemStackHit(const std::shared_ptr<ItemStack>& itemStack,
                                                               HitCause hitCause, HitType hitType,
                                                               bool isPatternedMatch, Slot* patternKeySlot) {
  if (!TryEnterHitGroup(itemStack, hitType, hitCause, true)) return;
  _hitData->ItemStacksFullHitData.push_back(std::make_shared<ItemStackHitData>(
      itemStack, hitCause, hitType, isPatternedMatch, patternKeySlot, nullptr));
}

void HitGenerationSystem::TryGenerateDelayedItemStackHit(const std::shared_ptr<ItemStack>& itemStack,
                                                         HitCause hitCause, HitType hitType, float delay,
                                                         const std::shared_ptr<Item>& causeItem) {
  if (!TryEnterHitGroup(itemStack, hitType, hitCause, false)) return;
  _hitData->DelayedItemStacksHitData.emplace_back(
      delay, std::make_shared<ItemStackHitData>(itemStack, hitCause, hitType, false, nullptr, causeItem));
  SpreadItemStackHits(*itemStack, hitType, hitCause, delay);
}

void HitGenerationSystem::SpreadItemStackHits(ItemStack& itemStack, HitType hitType, HitCause hitCause, float delay) {
  const bool sideHits = IsProperForAcceptingSideHit(itemStack, hitType, hitCause);
  const bool sideTouchHits = IsProperForAcceptingSideTouchHit(itemStack, hitType, hitCause);
  if (!sideHits && !sideTouchHits) return;
  Slot& slot = *itemStack.ParentSlot();
  const std::shared_ptr<Item> hitItem = itemStack.TopNonAddOn()->shared_from_this();
  auto spread = [&](HitType spreadType, const std::shared_ptr<Item>& causeItem) {
    for (const auto& [side, neighbour] : slot.StraightAdjacentSlots) {
      if (!neighbour || !neighbour->CurrentItemStack || HasBlockage(slot, side) ||
          HasAlreadyDirectHit(neighbour->CurrentItemStack))
        continue;
      const std::shared_ptr<ItemStack> target = neighbour->CurrentItemStack;
      if (delay > 0.0f)
        TryGenerateDelayedItemStackHit(target, hitCause, spreadType, delay, causeItem);
      else
        TryGenerateItemStackHit(target, hitCause, spreadType, false, nullptr, causeItem);
    }
  };
  if (sideHits) spread(HitType::Side, hitItem);
  if (sideTouchHits) spread(HitType::SideTouch, nullptr);
}

void HitGenerationSystem::TryGenerateSlotHit(Slot* slot, const std::shared_ptr<SlotSet>& causeSlots,
                                             HitCause hitCause, HitType hitType) {
  if (hitType == HitType::Direct && slot) _hitData->DirectHitCheckedSlots.insert(slot);
  if (!IsSlotValidForHitting(slot)) return;
  _hitData->SlotsHitData.push_back(std::make_shared<SlotHitData>(slot, hitType, hitCause, causeSlots));
  SpreadSlotHits(*slot, hitType, hitCause, 0.0f);
}

void HitGenerationSystem::TryGenerateSlotMandatoryFullHit(Slot* slot, const std::shared_ptr<SlotSet>& causeSlots,
                                                          HitCause hitCause, HitType hitType) {
  if (hitType == HitType::Direct && slot) _hitData->DirectHitCheckedSlots.insert(slot);
  if (!slot || !SlotContainer->IsInRegionRange(slot)) return;
  _hitData->SlotsMandatoryFullHitData.push_back(std::make_shared<SlotHitData>(slot, hitType, hitCause, causeSlots));
}

void HitGenerationSystem::TryGenerateDelayedSlotHit(Slot* slot, const std::shared_ptr<SlotSet>& causeSlots,
                                                    HitCause hitCause, HitType hitType, float delay) {
  if (hitType == HitType::Direct && slot) _hitData->DirectHitCheckedSlots.insert(slot);
  if (!IsSlotValidForHitting(slot)) return;
  _hitData->DelayedSlotsHitData.emplace_back(delay, std::make_shared<SlotHitData>(slot, hitType, hitCause, causeSlots));
  SpreadSlotHits(*slot, hitType, hitCause, delay);
}

void HitGenerationSystem::SpreadSlotHits(Slot& slot, HitType hitType, HitCause hitCause, float delay) {
  const ItemStack* stack = slot.CurrentItemStack.get();
  if (!stack || stack->IsDepleted() || !IsProperForAcceptingSideHit(*stack, hitType, hitCause)) return;
  for (const auto& [side, neighbour] : slot.StraightAdjacentSlots) {
    if (!neighbour || !neighbour->HasAnyTile() || HasBlockage(slot, side) || HasAlreadyDirectHit(neighbour)) continue;
    // A side hit on a slot that takes none leaves no trace: its cause set is made only for a hit that is kept.
    if (!IsSlotValidForHitting(neighbour)) continue;
    auto causeSlots = std::make_shared<SlotSet>(SlotSet{&slot});
    if (delay > 0.0f)
      TryGenerateDelayedSlotHit(neighbour, causeSlots, hitCause, HitType::Side, delay);
    else
      TryGenerateSlotHit(neighbour, causeSlots, hitCause, HitType::Side);
  }
}

void HitGenerationSystem::TryGenerateDelayedAttachmentHit(const std::shared_ptr<SlotAttachment>& slotAttachment,
                                                          float delay) {
  if (!slotAttachment || slotAttachment->IsDestroyed()) return;
  _hitData->DelayedSlotAttachmentsHitData.emplace_back(delay, slotAttachment);
}

}  // namespace tilvane::board
