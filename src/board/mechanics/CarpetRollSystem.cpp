/*
 * Turns destroyed rolls into timed hits and carpets. Each step queues the cell of every roll
 * destroyed in the frame and the cells along its four lines, then counts the queue down and has
 * the carpet system cover the cells whose time is up. The general hit system gets the same delays,
 * so hit and carpet are timed alike. The queue lasts across steps; the list of due cells is
 * rebuilt in each.
 */
#include "board/mechanics/CarpetRollSystem.h"

#include <algorithm>

#include "app/config/Match3PresentationParameters.h"
#include "board/mechanics/CarpetSystem.h"
#include "board/model/core/HitData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/MechanicPresentation.h"
#include "board/systems/GeneralHitActivationSystem.h"

namespace tilvane::board {

namespace {

constexpr std::pair<Side, Int2> StraightSteps[] = {
    {Side::Right, {1, 0}}, {Side::Top, {0, 1}}, {Side::Left, {-1, 0}}, {Side::Bottom, {0, -1}}};

engine::Vector3 PositionOf(const Slot& slot) { return {slot.Position.x, slot.Position.y, 0.0f}; }

}  // namespace

void CarpetRollSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_match3PresentationParameters)(_generalHitActivationSystem)(_carpetRollPresentationHandler)(_carpetSystem);
}

void CarpetRollSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
}

void CarpetRollSystem::Update(float dt) {
  _pendingCarpetHits.clear();
  for (std::size_t i = 0; i < _hitData->DestroyedItems.size(); ++i) {
    const std::shared_ptr<Item>& destroyed = _hitData->DestroyedItems[i];
    if (!destroyed || destroyed->Model()->itemType != ItemType::CarpetRoll) continue;
    Slot* slot = _hitData->DestroyedItemSlot(i);
    if (!slot) continue;
    // Queued ahead of the countdown below, so with dt above zero a delay of 0 drops under zero and
    // this cell is due in the same step.
    _pendingDelayedCarpetHits.emplace_back(slot, 0.0f);
    OpenRolls(*slot);
  }
  for (std::size_t i = 0; i < _pendingDelayedCarpetHits.size();) {
    DelayedSlotActionData& entry = _pendingDelayedCarpetHits[i];
    const float remaining = entry.Delay - dt;
    if (remaining < 0.0f) {
      // The slot is copied out first, because after the erase the reference names the entry that
      // moved into place i; for the same reason i does not advance here.
      _pendingCarpetHits.push_back(entry.Slot);
      _pendingDelayedCarpetHits.erase(_pendingDelayedCarpetHits.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      entry.Delay = remaining;
      ++i;
    }
  }
  // Tested when the delay is over, not when the roll opened, since the cell may have changed
  // meanwhile, for instance been carpeted by another roll.
  for (Slot* slot : _pendingCarpetHits)
    if (slot && IsValidForCarpetOpening(*slot)) _carpetSystem->AddCarpet(*slot);
}

void CarpetRollSystem::OpenRolls(Slot& rollSlot) {
  // Kept as the level designers rely on: the reach is the region's width in every direction.
  for (const auto& [side, step] : StraightSteps) OpenRoll(rollSlot, side, SlotContainer->CurrentRegionWidth);
}

void CarpetRollSystem::OpenRoll(Slot& rollSlot, Side side, std::int32_t range) {
  if (range < 1) return;
  Int2 step{};
  for (const auto& [s, d] : StraightSteps)
    if (s == side) step = d;
  const std::vector<Slot*>& region = SlotContainer->GetCurrentRegionSlots();
  Int2 coord = rollSlot.Coord;
  Slot* last = &rollSlot;
  for (std::int32_t counter = 1; counter <= range; ++counter) {
    coord = {coord.x + step.x, coord.y + step.y};
    Slot* slot = SlotContainer->IsInRange(coord.x, coord.y) ? (*SlotContainer)[coord] : nullptr;
    // A gap uses up a step without ending the roll, so delays follow distance: with cell 1
    // missing, cell 2 still waits two durations plus the initial delay.
    if (!slot || std::find(region.begin(), region.end(), slot) == region.end()) continue;
    const float delay = _match3PresentationParameters->carpetRollAnimationDuration * static_cast<float>(counter) +
                        _match3PresentationParameters->carpetRollInitialDelay;
    _generalHitActivationSystem->ActiveDelayedSlotHit(slot, delay);
    _pendingDelayedCarpetHits.emplace_back(slot, delay);
    // Ends as the farthest region cell reached; if it never moves off the roll's own cell, no
    // animation is made.
    last = slot;
  }
  if (last != &rollSlot)
    _carpetRollPresentationHandler->CreateRollInASide(PositionOf(rollSlot), PositionOf(*last), side, range);
}

bool CarpetRollSystem::IsValidForCarpetOpening(const Slot& slot) const {
  if (slot.GetTile(TileType::Carpet) || !slot.CanAddCarpet()) return false;
  return !slot.CurrentItemStack || !slot.CurrentItemStack->BlockHitPropagationToSlot();
}

}  // namespace tilvane::board
