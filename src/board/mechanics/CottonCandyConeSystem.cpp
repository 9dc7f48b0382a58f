/*
 * Unrolls a destroyed cone into a line of cotton candy. Unroll chooses a direction, and OpenRoll
 * walks the cells and schedules a hit and a spread for each. CountDown moves entries whose time
 * has come from the delayed lists to the due lists, which UpdateCones carries out in the same
 * step. Meanwhile the cotton candy goal is locked, and Update unlocks it after a number of steps
 * counted from the latest unroll.
 */
#include "board/mechanics/CottonCandyConeSystem.h"

#include <algorithm>

#include "app/config/Match3PresentationParameters.h"
#include "board/mechanics/CottonCandySystemHelper.h"
#include "board/model/core/HitData.h"
#include "board/model/core/MatchData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/data/SideUtil.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Pattern.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/MechanicPresentation.h"
#include "board/systems/GeneralHitActivationSystem.h"
#include "platform/core/Random.h"

namespace tilvane::board {

namespace {

Slot* SlotOf(const Item& item) {
  ItemStack* stack = item.Parent();
  return stack ? stack->ParentSlot() : nullptr;
}

// The straight side leading from one cell to its straight neighbour; Null when they are not neighbours.
Side SideBetween(const Slot& from, const Slot& to) {
  // Lengths other than one give Null, which rules out diagonals and also the cell itself: (1,1)
  // adds up to 2 and (0,0) to 0.
  const Int2 delta = to.Coord - from.Coord;
  if (std::abs(delta.x) + std::abs(delta.y) != 1) return Side::Null;
  return delta.ToStraightSide();
}

engine::Vector3 PositionOf(const Slot& slot) { return {slot.Position.x, slot.Position.y, 0.0f}; }

}  // namespace

void CottonCandyConeSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_helper)(_generalHitActivationSystem)(_presentationHandler)(_parameters)(_targetManager);
}

void CottonCandyConeSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
  _matchData = &GetFrameData<MatchData>();
  _targetTracker = _targetManager->GetTargetTracker(TargetItem::CottonCandy);
}

void CottonCandyConeSystem::Update(float dt) {
  // The due lists count as well: they keep their entries until the next UpdateCones clears them,
  // so one more pass follows the last spread.
  const bool pending = !_pendingDelayedConeHits.empty() || !_pendingDelayedConeSpreads.empty() ||
                       !_pendingConeHits.empty() || !_pendingConeSpreads.empty();
  // With no roll under way and the goal free, only a destroyed piece can give it work. The frame count then
  // reads nothing until the next unroll sets it back to 0, and only an unroll locks the goal.
  if (!pending && _hitData->DestroyedItems.empty() && (!_targetTracker || !_targetTracker->IsLocked()))
    return SleepUntilChanged(_hitData->Writes());
  if (pending || !_hitData->DestroyedItems.empty()) UpdateCones(dt);
  // Counted after UpdateCones, so the step that unrolls a cone is already number one. Another
  // unroll sets the count back and prolongs the lock.
  if (++_targetLockedFrames >= GoalLockFrames && _targetTracker && _targetTracker->IsLocked())
    _targetTracker->UnlockTargetChecking();
}

void CottonCandyConeSystem::UpdateCones(float dt) {
  _pendingConeHits.clear();
  _pendingConeSpreads.clear();
  for (std::size_t i = 0; i < _hitData->DestroyedItems.size(); ++i) {
    const std::shared_ptr<Item>& destroyed = _hitData->DestroyedItems[i];
    if (!destroyed || !destroyed->IsTypeOf({ItemType::CottonCandyCone})) continue;
    if (Slot* slot = _hitData->DestroyedItemSlot(i)) Unroll(*slot);
  }
  // New rolls were scheduled just above, so their delays already lose this step's time.
  if (!_pendingDelayedConeHits.empty()) CountDown(_pendingDelayedConeHits, _pendingConeHits, dt);
  if (!_pendingDelayedConeSpreads.empty()) CountDown(_pendingDelayedConeSpreads, _pendingConeSpreads, dt);
  // Hits go before spreads: if both fall due for a cell in one long step, the old content is hit
  // before coverage is tested. A cell already holding cotton candy is spared, so a roll does not
  // damage what is there.
  for (Slot* slot : _pendingConeHits)
    if (!slot->HasItem(ItemType::CottonCandy)) _generalHitActivationSystem->ActiveSlotHit(slot);
  for (Slot* slot : _pendingConeSpreads)
    if (_helper->IsValidSlotForCottonCandyConeCoverage(*slot, ItemType::CottonCandy))
      _helper->CreateCottonCandy(*slot, ItemType::CottonCandy);
}

void CottonCandyConeSystem::CountDown(std::vector<DelayedSlotActionData>& delayed, std::vector<Slot*>& due, float dt) {
  for (DelayedSlotActionData& entry : delayed) {
    entry.Delay -= dt;
    if (entry.Delay < 0) due.push_back(entry.Slot);
  }
  // Must use the same test as the loop above. A looser one would drop entries that never became
  // due, a stricter one would let them fire again. A delay of exactly 0 waits for the next step
  // that takes time off.
  std::erase_if(delayed, [](const DelayedSlotActionData& entry) { return entry.Delay < 0; });
}

// Tries the frame's matches first, then other hits, then chance. A match at (2,3) beside a cone at
// (3,3) gives (1,0), so the roll goes right.
Side CottonCandyConeSystem::ChooseDirection(const Slot& coneSlot) const {
  for (const std::shared_ptr<Pattern>& match : _matchData->CreatedMatches) {
    if (!match || !match->itemStacks) continue;
    for (const std::shared_ptr<ItemStack>& stack : *match->itemStacks) {
      const Slot* slot = stack ? stack->ParentSlot() : nullptr;
      if (!slot) continue;
      // Away from the match: from the matched neighbour through the cone.
      if (const Side side = SideBetween(*slot, coneSlot); side != Side::Null) return side;
    }
  }
  for (const std::shared_ptr<ItemHitData>& hit : _hitData->ItemsStartedBeingHit) {
    const Slot* slot = hit && hit->Item ? SlotOf(*hit->Item) : nullptr;
    if (!slot) continue;
    // Here the side runs from the cone to the hit cell: a hit at (3,4) sends a cone at (3,3)
    // towards it. The cone's own hit has distance 0 and is skipped.
    if (const Side side = SideBetween(coneSlot, *slot); side != Side::Null) return side;
  }
  return SideUtil::StraightSides[static_cast<std::size_t>(core::Random::Range(0, 4))];
}

void CottonCandyConeSystem::Unroll(Slot& coneSlot) {
  OpenRoll(coneSlot, ChooseDirection(coneSlot), SlotContainer->CurrentRegionWidth);
  if (_targetTracker) {
    _targetTracker->LockTargetChecking();
    _targetLockedFrames = 0;
  }
}

void CottonCandyConeSystem::OpenRoll(Slot& coneSlot, Side direction, std::int32_t range) {
  const float initialDelay = _parameters->cottonCandyConeInitialDelay;
  const float perSlot = _parameters->cottonCandyConeAnimationDuration;
  // The cone's own cell is part of the roll and comes first, after the initial delay alone.
  Schedule(coneSlot, initialDelay);
  Slot* last = &coneSlot;
  std::int32_t steps = 0;
  const Int2 step = SideUtil::ToInt2(direction);
  Int2 at = coneSlot.Coord;
  while (steps < range) {
    // Counted before the cell is checked, so a step that leaves the region is included. For a cone
    // in column 6 rolling right, with 8 the last column and enough range, columns 7 and 8 are
    // scheduled after one and two slot times; steps ends at 3 and last is column 8.
    ++steps;
    at = at + step;
    Slot* slot = (*SlotContainer)[at];
    // A missing cell ends the roll just as the region's edge does; cells behind a gap are not
    // reached.
    if (!slot || !SlotContainer->IsInRegionRange(slot)) break;
    Schedule(*slot, initialDelay + static_cast<float>(steps) * perSlot);
    last = slot;
  }
  _presentationHandler->CreateConeInASide(PositionOf(coneSlot), PositionOf(*last), direction, steps);
}

void CottonCandyConeSystem::Schedule(Slot& slot, float delay) {
  // Both entries come from one delay, with HitShare scaling only the hit's. They keep a bare
  // pointer, so the slot must live until the spread is done.
  _pendingDelayedConeHits.push_back({HitShare * delay, &slot});
  _pendingDelayedConeSpreads.push_back({delay, &slot});
}

}  // namespace tilvane::board
