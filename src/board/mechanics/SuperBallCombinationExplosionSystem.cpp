/*
 * Finds swaps of two super rainbow balls and turns each into two timed waves of hits over the
 * region. Update works in stages: it detects new pairs and starts their first wave, counts down
 * the pending second waves, then advances the cell hits that both waves have queued. HitAllBoard
 * fills that queue and registers a completion callback, so hits are posted by the countdown here,
 * while the locks and the goal are settled through the coroutine handler. Work queued in a frame
 * is already counted down in that same frame, because the later stages run after the earlier ones.
 */
#include "board/mechanics/SuperBallCombinationExplosionSystem.h"

#include <algorithm>
#include <cstdlib>

#include "app/services/CoreMetaData.h"
#include "app/services/CoroutineHandler.h"
#include "board/model/core/HitData.h"
#include "board/model/core/SessionExplosionData.h"
#include "board/model/core/SessionInputData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/SlotSet.h"
#include "board/model/core/SwapRecords.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/core/UserActionData.h"
#include "board/model/data/AnimationsConfig.h"
#include "board/model/data/LevelModel.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/SlotAttachment.h"
#include "board/model/entities/Tile.h"
#include "board/presentation/MechanicPresentation.h"
#include "board/systems/GeneralHitActivationSystem.h"
#include "board/systems/HitGenerationSystem.h"
#include "live_events/super_ball/SuperBallManager.h"

namespace tilvane::board {

namespace {
// Finds, by address, the shared pointer the stack holds for a raw item pointer; a new shared_ptr
// built from the raw one would delete the item a second time. Gives null when the stack does not
// hold the item.
std::shared_ptr<Item> Shared(const ItemStack& stack, const Item* item) {
  for (const auto& held : stack.Items())
    if (held.get() == item) return held;
  return nullptr;
}
}  // namespace

void SuperBallCombinationExplosionSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_superBallManager)(_coreMetaData)(_coroutineHandler)(_presentationHandler)(_generalHitActivationSystem)(
      _hitGenerationSystem)(_targetManager)(_animationsConfig)(_levelModel);
}

bool SuperBallCombinationExplosionSystem::IsSystemActiveInLevel() {
  return _superBallManager->IsActiveInCoreGame(_coreMetaData->CoreLevelContext, false);
}

void SuperBallCombinationExplosionSystem::Initialize() {
  GameplaySystem::Initialize();
  _userActionData = &GetFrameData<UserActionData>();
  _hitData = &GetFrameData<HitData>();
  _sessionInputData = &GetSessionData<SessionInputData>();
  _sessionExplosionData = &GetSessionData<SessionExplosionData>();
  // The tracker may be null; OnWaveComplete tests it before lowering the goal.
  _doubleSuperBallTargetTracker = _targetManager->GetTargetTracker(TargetItem::RainbowRainbowCombination);
  _scheduledSlotHits.reserve(64);
}

void SuperBallCombinationExplosionSystem::Update(float dt) {
  _foundCombinations.clear();
  if (DetectCombinations()) {
    for (const CombinationExplosionProcessingData& combination : _foundCombinations) {
      // HitAllBoard leaves out cells whose stack is not free, so it runs before this combination's
      // cause slots are locked.
      HitAllBoard(combination, true);
      _sessionInputData->AddLockedBy(LockCause::SuperBall);
      // The combination is copied because _foundCombinations is cleared at the next Update. The
      // countdown below already takes this frame's dt off it: a delay of 0.5 at a dt of 0.02
      // leaves the frame as 0.48.
      _secondTimeExplosion.emplace_back(combination, _animationsConfig->doubleSuperRainbowBallDelay);
      for (Slot* cause : *combination.CauseSlots) cause->FullyLock(LockCause::SuperBall);
    }
  }
  if (!_secondTimeExplosion.empty()) {
    // A wave only schedules hits and a completion: the pending list itself stays as it is while waves fire.
    bool anyDue = false;
    for (auto& [combination, remaining] : _secondTimeExplosion) {
      remaining -= dt;
      anyDue = anyDue || remaining <= 0.0f;
    }
    if (anyDue) {
      for (const auto& [combination, remaining] : _secondTimeExplosion)
        if (remaining <= 0.0f) HitAllBoard(combination, false);
      // Removed after the loop, since erasing inside it would invalidate its iterators.
      std::erase_if(_secondTimeExplosion, [](const auto& pending) { return pending.second <= 0.0f; });
    }
  }
  if (!_scheduledSlotHits.empty()) AdvanceScheduledHits(dt);
}

// Moves each qualifying swap out of the executed swaps into _foundCombinations and tells whether
// there was one. Both stacks must still have a parent slot, and the top piece that is not an
// add-on must be a super rainbow ball on both sides; a ball swapped with another explosive stays
// in the list.
bool SuperBallCombinationExplosionSystem::DetectCombinations() {
  std::vector<std::shared_ptr<ExecutedSwapData>> claimed;
  for (const auto& swap : _userActionData->ExecutedSwaps) {
    if (!swap || !swap->OriginSlot || !swap->DestinationSlot) continue;
    Slot& origin = *swap->OriginSlot;
    Slot& destination = *swap->DestinationSlot;
    if (!origin.HasExplosive() || !destination.HasExplosive()) continue;
    if (!origin.CurrentItemStack->ParentSlot() || !destination.CurrentItemStack->ParentSlot()) continue;
    Item* originItem = origin.CurrentItemStack->TopNonAddOn();
    Item* destinationItem = destination.CurrentItemStack->TopNonAddOn();
    if (!originItem || !destinationItem) continue;
    if (originItem->Model()->explosionType != ExplosionType::SuperRainbowBall ||
        destinationItem->Model()->explosionType != ExplosionType::SuperRainbowBall)
      continue;
    _foundCombinations.emplace_back(&destination, Shared(*origin.CurrentItemStack, originItem),
                                    Shared(*destination.CurrentItemStack, destinationItem));
    claimed.push_back(swap);
  }
  auto& swaps = _userActionData->ExecutedSwaps;
  // Done after the scan, since erasing inside the range-for would invalidate its iterators. Each
  // claimed pointer came from this list, so find has a match.
  for (const auto& swap : claimed) swaps.erase(std::find(swaps.begin(), swaps.end(), swap));
  return !claimed.empty();
}

// Queues one wave. The same delay goes to the hit activation system and to the queue that
// AdvanceScheduledHits works through, and the largest delay times the completion. Both waves come
// through here, so the second one judges the cells afresh.
void SuperBallCombinationExplosionSystem::HitAllBoard(const CombinationExplosionProcessingData& combination,
                                                      bool isFirstExplosion) {
  _presentationHandler->PlayEffect(combination, isFirstExplosion);
  float longestDelay = 0.0f;
  const Int2 centre = combination.Slot->Coord;
  for (Slot* slot : *Slots) {
    // A cell with no stack at all is kept, so empty cells can be hit too.
    if (slot->CurrentItemStack && !slot->CurrentItemStack->IsFree()) continue;
    // Columns plus rows, so the rings are diamonds. A cell 2 across and 1 up is at distance 3;
    // with a propagation delay of 0.05 and an initial delay of 0.1 it is hit after 0.05 * 3 + 0.1
    // = 0.25.
    const int distance = std::abs(slot->Coord.x - centre.x) + std::abs(slot->Coord.y - centre.y);
    const float delay =
        _animationsConfig->bombExplosionPropagationDelay * static_cast<float>(distance) +
        _animationsConfig->doubleRainbowInitialDelay;
    _generalHitActivationSystem->ActiveDelayedSlotHit(slot, delay);
    longestDelay = std::max(longestDelay, delay);
    _scheduledSlotHits.push_back({delay, slot, combination.CauseSlots});
  }
  // The callback holds its own share of the cause slots, so they do not depend on the combination
  // still being in a list. If no cell qualified the delay is 0, and the completion still has to
  // run to lift the locks.
  _coroutineHandler->ActionAfterDelay(longestDelay, [this, causes = combination.CauseSlots, isFirstExplosion] {
    OnWaveComplete(causes, isFirstExplosion);
  });
}

void SuperBallCombinationExplosionSystem::OnWaveComplete(std::shared_ptr<SlotSet> causeSlots, bool isFirstExplosion) {
  _sessionInputData->RemoveLockedBy(LockCause::SuperBall);
  _sessionExplosionData->ActiveRainbows.clear();
  if (!isFirstExplosion && _doubleSuperBallTargetTracker) _doubleSuperBallTargetTracker->DecreaseRemainingTarget();
  // A cause slot locked meanwhile for another reason is left alone; unlocking it would release a
  // lock this system does not own.
  for (Slot* cause : *causeSlots)
    if (cause->IsFullyFreeOrLockedBy({LockCause::SuperBall})) cause->FullyUnlock();
}

void SuperBallCombinationExplosionSystem::AdvanceScheduledHits(float dt) {
  // Most frames of a wave only count down: the cells come due a ring at a time.
  bool anyDue = false;
  for (ScheduledSlotHit& entry : _scheduledSlotHits) {
    const float remaining = entry.Delay - dt;
    if (remaining > 0.0f) {
      entry.Delay = remaining;
    } else {
      // Delay is left untouched here. At a dt of 0.02, 0.03 first drops to 0.01; in the next frame
      // 0.01 - 0.02 is below zero, so the entry is due with Delay still 0.01.
      entry.Due = anyDue = true;
    }
  }
  if (!anyDue) return;
  for (const ScheduledSlotHit& entry : _scheduledSlotHits) {
    if (!entry.Due) continue;
    Slot* slot = entry.Target;
    // Checked when the hit lands, since the stack or the region may have changed while it waited.
    // A refused entry is still due and is erased with the rest, so it gets no second try.
    if (!IsValidForHit(slot)) continue;
    // The first cause recorded for a cell in a frame stays; a cell already listed still has its
    // walls tried.
    if (!_hitData->SlotHitsToCauses.contains(slot)) _hitData->SlotHitsToCauses.Add(slot, entry.CauseSlots.get());
    for (const std::shared_ptr<SlotAttachment>& attachment : slot->Attachments)
      if (attachment && CanWallBeHit(*attachment))
        _hitGenerationSystem->TryGenerateDelayedAttachmentHit(attachment, entry.Delay);
  }
  std::erase_if(_scheduledSlotHits, [](const ScheduledSlotHit& entry) { return entry.Due; });
}

// A hit gets through when there is no stack, a depleted one or one that does not block. Through a
// blocking stack it passes only if the cell's top tile is flagged to ignore the block.
bool SuperBallCombinationExplosionSystem::IsValidForHit(Slot* slot) const {
  if (!slot || !SlotContainer->IsInRegionRange(slot)) return false;
  if (!slot->CurrentItemStack || slot->CurrentItemStack->IsDepleted()) return true;
  if (!slot->CurrentItemStack->BlockHitPropagationToSlot()) return true;
  // A blocking stack on a bare cell (no tile under it) holds the hit back: asking such a cell for its top tile
  // would throw and lose the rest of the frame's scheduled hits.
  if (!slot->HasAnyTile()) return false;
  const Tile* top = slot->TopTile();
  return top && top->Model()->ignoreItemStackToBlockHitPropagationToSlot;
}

bool SuperBallCombinationExplosionSystem::CanWallBeHit(const SlotAttachment& attachment) const {
  const SlotAttachmentModel* model = attachment.Model;
  if (!model || model->type != SlotAttachmentType::Wall) return false;
  const auto& walls = _levelModel->walls;
  // A wall the level does not list counts as not static and goes on to the side test.
  const auto wall = std::find_if(walls.begin(), walls.end(), [&](const auto& w) { return w.id == model->id; });
  if (wall != walls.end() && wall->isStatic) return false;
  // A wave explodes the four straight sides of every cell it hits.
  const Side side = model->placementSide;
  return side == Side::Right || side == Side::Top || side == Side::Left || side == Side::Bottom;
}

}  // namespace tilvane::board
