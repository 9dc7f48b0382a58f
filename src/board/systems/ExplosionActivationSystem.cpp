/*
 * Collects explosives set off by hits, taps, swaps and elapsed delays, fires them through the
 * handler for their kind and publishes the cells they hit. Update clears last step's queues and
 * marks, counts the delays down, fills the two queues and drains them, combinations first. While
 * an explosion is handled, further hits gather in _toHitSlots and become one group in the frame's
 * ExplosionActivationData; further explosives join the queue being drained. The marks in
 * _processedExplosives, kept by slot and kind, stop TryEnqueue from queuing the same explosion
 * twice in a step. With no input and nothing scheduled, the system sleeps until a record is
 * written or Wake is called.
 */
#include "board/systems/ExplosionActivationSystem.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "board/model/core/BoardOperationsValidator.h"
#include "board/model/core/BoardStabilityHandler.h"
#include "board/model/core/CollectiveItemsData.h"
#include "board/model/core/ExplosionActivationData.h"
#include "board/model/core/UserActionData.h"
#include "board/model/data/EnumTraits.h"
#include "board/model/data/LockCause.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/BoardPresentation.h"

namespace tilvane::board {

namespace {

// Finds the owning pointer for a raw item pointer by searching the stack's list, and gives null if
// the item is not in it.
std::shared_ptr<Item> SharedOf(const ItemStack& stack, const Item* item) {
  for (const auto& candidate : stack.Items())
    if (candidate.get() == item) return candidate;
  return nullptr;
}

// Null at any link, be it item, stack or slot, gives null, so callers test just the result.
Slot* SlotOf(const std::shared_ptr<Item>& item) {
  ItemStack* stack = item ? item->Parent() : nullptr;
  return stack ? stack->ParentSlot() : nullptr;
}

// A missing cause set becomes an empty one, so the result can be dereferenced without a test.
std::shared_ptr<SlotSet> CauseSetOf(std::shared_ptr<SlotSet> causes) {
  return causes ? std::move(causes) : std::make_shared<SlotSet>();
}

}  // namespace

void ExplosionActivationSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_boardOperationsValidator)(_boardStabilityHandler);
  // The board's shake and shockwaves are presentation: a headless board has none.
  in.Optional(_explosionPresentationHandler);
  // A board without a kind's handler refuses that kind when it fires.
  for (ExplosionType type : kExplosionTypes) in.OptionalWithId(type, _explosionHandlers[Index(type)]);
  for (ExplosionType type : kCombinationTypes) in.OptionalWithId(type, _combinationExplosionHandlers[Index(type)]);
}

void ExplosionActivationSystem::Initialize() {
  GameplaySystem::Initialize();
  _explosionActivationData = &GetFrameData<ExplosionActivationData>();
  _userActionData = &GetFrameData<UserActionData>();
  // Both records give this system work: one count follows them.
  _explosionActivationData->ShareWriteCountWith(*_userActionData);
  _collectiveItemsData = &GetSessionData<CollectiveItemsData>();
  _explosiveToProcess.reserve(3);
  _combinationExplosiveToProcess.reserve(3);
}

void ExplosionActivationSystem::Update(float dt) {
  _explosiveToProcess.clear();
  _explosiveHead = 0;
  _combinationExplosiveToProcess.clear();
  _combinationHead = 0;
  // The marks are dropped before the early return below, so a step without input forgets them too.
  // The map keeps its slots and the vectors their memory for reuse, and the flag spares the walk
  // when nothing was marked.
  if (_anyProcessed) {
    for (auto& [slot, types] : _processedExplosives) types.clear();
    _anyProcessed = false;
  }
  if (HasNothingToDetermine()) {
    // Until the records are written or a handler hands something in, every step would come here again.
    SleepUntilChanged(_explosionActivationData->Writes());
    return;
  }
  // The countdown runs before new entries are taken in, so an entry starts counting in the step
  // after its arrival. With steps of 0.25, a delay of 0.5 handed in now is 0.25 in the next step
  // and fires in the one after, at 0.
  for (DelayedExplosionHitData& scheduled : _scheduledExplosiveActivations) scheduled.Delay -= dt;
  for (DelayedPossibleExplosionHitData& possible : _scheduledPossibleExplosions) possible.Delay -= dt;

  DetermineExplosivesToProcess();

  // Indices, not references: a handler may enqueue more while one is processed.
  while (_combinationHead < _combinationExplosiveToProcess.size()) {
    const CombinationExplosionProcessingData data = _combinationExplosiveToProcess[_combinationHead++];
    MarkProcessed(data.Slot, data.ExplosionType);
    ActivateCombination(data);
  }
  // Explosives that a combination added are fired here in the same step. The queue may grow during
  // the loop, so a chain without delays runs to its end before Update returns.
  while (_explosiveHead < _explosiveToProcess.size()) {
    const std::shared_ptr<ExplosionProcessingData> data = _explosiveToProcess[_explosiveHead++];
    MarkProcessed(data->Slot, data->ExplosionType);
    Activate(*data);
  }
}

// Covers the sources that DetermineExplosivesToProcess reads. A new source must be tested here as
// well, or the system could sleep while that source holds work.
bool ExplosionActivationSystem::HasNothingToDetermine() const {
  const ExplosionActivationData& frame = *_explosionActivationData;
  return _scheduledExplosiveActivations.empty() && _scheduledPossibleExplosions.empty() &&
         frame.DelayedExplosionHitData.empty() && frame.TargetItemStacksToCauses.empty() &&
         _userActionData->RequestedTaps.empty() && _userActionData->ExecutedSwaps.empty();
}

// The order of the sources decides who claims an explosive, because TryEnqueue marks it on
// success. One that is both hit and tapped in a step is queued once, with the causes of the hit.
void ExplosionActivationSystem::DetermineExplosivesToProcess() {
  ExplosionActivationData& frame = *_explosionActivationData;
  for (const DelayedExplosionHitData& handedIn : frame.DelayedExplosionHitData)
    _scheduledExplosiveActivations.push_back(handedIn);

  for (const auto& [stack, causes] : frame.TargetItemStacksToCauses)
    if (stack && stack->IsExplosive()) TryEnqueue(stack.get(), std::make_shared<SlotSet>(causes), 0, 0.0f);

  // A tapped explosive names its own slot as the cause. Taps on slots that fail the swap check, or
  // on stacks that are not explosive, are passed over.
  for (const std::shared_ptr<ItemStack>& stack : _userActionData->RequestedTaps) {
    if (!stack) continue;
    Slot* slot = stack->ParentSlot();
    if (!_boardOperationsValidator->IsSlotValidForSwapping(slot) || !stack->IsExplosive()) continue;
    TryEnqueue(stack.get(), std::make_shared<SlotSet>(SlotSet{slot}), 0, 0.0f);
    _boardStabilityHandler->ResetStability();
    _userActionData->SuccessfulTaps.push_back(stack);
  }

  // Walking backwards lets an entry be erased without skipping another: after index 1 of three is
  // removed, the old third entry moves to 1, and it has been looked at already. Entries due in the
  // same step are therefore queued last one first.
  for (std::size_t i = _scheduledExplosiveActivations.size(); i-- > 0;) {
    if (_scheduledExplosiveActivations[i].Delay > 0.0f) continue;
    const std::shared_ptr<ExplosionProcessingData> data = _scheduledExplosiveActivations[i].ExplosionProcessingData;
    _scheduledExplosiveActivations.erase(_scheduledExplosiveActivations.begin() + static_cast<std::ptrdiff_t>(i));
    TryEnqueueScheduledExplosion(data);
  }

  for (std::size_t i = _scheduledPossibleExplosions.size(); i-- > 0;) {
    if (_scheduledPossibleExplosions[i].Delay > 0.0f) continue;
    // The entry is moved out before the erase, since its place in the vector is gone afterwards
    // while its causes and sides are still needed.
    const DelayedPossibleExplosionHitData due = std::move(_scheduledPossibleExplosions[i]);
    _scheduledPossibleExplosions.erase(_scheduledPossibleExplosions.begin() + static_cast<std::ptrdiff_t>(i));
    Slot* slot = due.ExplosionProcessingData->Slot;
    // The hit the delay held back is published on its own: its cause and sides reach walls and tiles even
    // when the piece on the cell fires and its own explosion hits the cell without them.
    _toHitSlots.clear();
    AddToHitSlotList(slot, std::make_shared<SlotSet>(*due.ExplosionProcessingData->CauseSlots), due.HitCause, 0.0f,
                     due.SidesToExplode);
    UpdateExplosionsHitData();
    if (slot)
      TryAddExplosiveToHit(slot->CurrentItemStack, due.ExplosionProcessingData->CauseSlots,
                           due.ExplosionProcessingData->DistanceToFirstCause(), 0.0f);
  }

  for (const auto& swap : _userActionData->ExecutedSwaps) {
    if (!swap || !swap->OriginSlot || !swap->DestinationSlot) continue;
    Slot* origin = swap->OriginSlot;
    Slot* destination = swap->DestinationSlot;
    const bool originExplosive = origin->HasExplosive();
    const bool destinationExplosive = destination->HasExplosive();
    // Two explosives swapped with each other merge into one combination and do not fire singly. If
    // one side alone is explosive, it fires by itself with both slots of the swap as its causes.
    if (originExplosive && destinationExplosive) {
      TryEnqueueCombination(*origin->CurrentItemStack, *destination->CurrentItemStack);
      continue;
    }
    const SlotSet causes{origin, destination};
    if (originExplosive) TryEnqueue(origin->CurrentItemStack.get(), std::make_shared<SlotSet>(causes), 0, 0.0f);
    if (destinationExplosive)
      TryEnqueue(destination->CurrentItemStack.get(), std::make_shared<SlotSet>(causes), 0, 0.0f);
  }
}

// Queues the stack's top piece that is not an add-on, unless IsProcessed turns it down. With a
// positive delay it is scheduled instead: the kind is fixed now, no mark is set, and the distance
// is not carried along, as AddDelayedExplosion stores 0.
void ExplosionActivationSystem::TryEnqueue(const ItemStack* stack, std::shared_ptr<SlotSet> causes,
                                           std::int32_t distance, float delay) {
  // The depleted test must come before TopNonAddOn, whose result is dereferenced at once.
  if (!stack || stack->IsDepleted() || !stack->TopNonAddOn()->Model()->isExplosive) return;
  Slot* slot = stack->ParentSlot();
  if (!slot) return;
  const ExplosionType type = stack->TopNonAddOn()->Model()->explosionType;
  if (IsProcessed(slot, type)) return;
  if (delay > 0.0f) {
    AddDelayedExplosion(slot, *CauseSetOf(std::move(causes)), type, delay);
    return;
  }
  Enqueue(slot, std::move(causes), distance, type);
}

// Differs from TryEnqueue in two ways: it takes the piece from GetExplosiveItem instead of the top
// one, and it is turned down by a mark alone, so a stack that is not free can still fire.
void ExplosionActivationSystem::TryEnqueueForMandatoryFullHit(const ItemStack* stack, std::shared_ptr<SlotSet> causes,
                                                              std::int32_t distance, float delay) {
  if (!stack || !stack->HasAnyExplosive()) return;
  Slot* slot = stack->ParentSlot();
  const Item* explosive = stack->GetExplosiveItem();
  if (!slot || !explosive) return;
  const ExplosionType type = explosive->Model()->explosionType;
  if (IsProcessedForFullMandatoryHit(slot, type)) return;
  if (delay > 0.0f) {
    AddDelayedExplosion(slot, *CauseSetOf(std::move(causes)), type, delay);
    return;
  }
  Enqueue(slot, std::move(causes), distance, type);
}

// The mark is set on queuing and not first on firing, so a second request that arrives while this
// one waits in the queue is refused by the checks in its callers.
void ExplosionActivationSystem::Enqueue(Slot* slot, std::shared_ptr<SlotSet> causes, std::int32_t distance,
                                        ExplosionType type) {
  _explosiveToProcess.push_back(std::make_shared<ExplosionProcessingData>(slot, CauseSetOf(std::move(causes)),
                                                                          distance, type));
  MarkProcessed(slot, type);
}

// Both pieces must still be unprocessed, or the whole combination is dropped. Marking them under
// their own kinds keeps later requests in this step from firing them singly: a rocket swapped with
// a bomb marks the rocket at the origin and the bomb at the destination.
void ExplosionActivationSystem::TryEnqueueCombination(const ItemStack& originStack,
                                                      const ItemStack& destinationStack) {
  Slot* origin = originStack.ParentSlot();
  Slot* destination = destinationStack.ParentSlot();
  if (!origin || !destination) return;
  const Item* item1 = originStack.TopNonAddOn();
  const Item* item2 = destinationStack.TopNonAddOn();
  const ExplosionType type1 = item1->Model()->explosionType;
  const ExplosionType type2 = item2->Model()->explosionType;
  if (IsProcessed(origin, type1) || IsProcessed(destination, type2)) return;
  MarkProcessed(origin, type1);
  MarkProcessed(destination, type2);
  // The queue takes shared pointers, so both pieces outlive their removal from the stacks for as
  // long as the entry or a copy of it exists.
  _combinationExplosiveToProcess.emplace_back(destination, SharedOf(originStack, item1),
                                              SharedOf(destinationStack, item2));
}

// No mark is consulted here: an explosion whose delay has run out is queued even if the same slot
// and kind were marked this step. The mark it sets still holds back later requests through
// TryEnqueue.
void ExplosionActivationSystem::TryEnqueueScheduledExplosion(std::shared_ptr<ExplosionProcessingData> data) {
  if (!data) return;
  MarkProcessed(data->Slot, data->ExplosionType);
  _explosiveToProcess.push_back(std::move(data));
}

// Looks at the marks alone. Using find keeps a mere question from adding a slot to the map.
bool ExplosionActivationSystem::IsProcessedForFullMandatoryHit(Slot* slot, ExplosionType type) const {
  const auto it = _processedExplosives.find(slot);
  return it != _processedExplosives.end() && std::find(it->second.begin(), it->second.end(), type) != it->second.end();
}

// Beyond the marks, a slot that is not free and whose stack is not free either counts as
// processed. If the slot is free or has no stack, the marks alone decide.
bool ExplosionActivationSystem::IsProcessed(Slot* slot, ExplosionType type) const {
  if (IsProcessedForFullMandatoryHit(slot, type)) return true;
  if (slot->IsFree() || !slot->CurrentItemStack) return false;
  return !slot->CurrentItemStack->IsFree();
}

void ExplosionActivationSystem::MarkProcessed(Slot* slot, ExplosionType type) {
  // The next step forgets the marks, also when it has nothing else to do.
  Wake();
  // The first mark for a slot creates its entry. Marking twice is normal, as Enqueue marks and
  // Update marks again on firing, so the kind is added once.
  std::vector<ExplosionType>& types = _processedExplosives[slot];
  _anyProcessed = true;
  if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
}

void ExplosionActivationSystem::Activate(const ExplosionProcessingData& data) {
  _toHitSlots.clear();
  // The super rainbow ball borrows the rainbow's handler. The data keeps its own kind, so the
  // presentation, the collected count and the error text still see the super ball.
  const ExplosionType handlerType =
      data.ExplosionType == ExplosionType::SuperRainbowBall ? ExplosionType::Rainbow : data.ExplosionType;
  // The kind is looked up in the list before it serves as an index, so a kind outside the list
  // ends in the exception and not in a read past the array.
  const bool known = std::find(kExplosionTypes.begin(), kExplosionTypes.end(), handlerType) != kExplosionTypes.end();
  IExplosionHandler* handler = known ? _explosionHandlers[Index(handlerType)] : nullptr;
  if (!handler)
    throw std::out_of_range(std::string("ExplosionActivationSystem: no handler for explosion type ") +
                            EnumToString(data.ExplosionType));
  handler->HandleExplosion(data);
  if (_explosionPresentationHandler) _explosionPresentationHandler->Apply(data);
  // Must follow the handler, which gives the hits time to gather; they are then published as one
  // group for this explosion.
  UpdateExplosionsHitData();
  _collectiveItemsData->AddCollectedExplosive(data.ExplosionType, 1);
}

void ExplosionActivationSystem::ActivateCombination(const CombinationExplosionProcessingData& data) {
  _toHitSlots.clear();
  const bool known =
      std::find(kCombinationTypes.begin(), kCombinationTypes.end(), data.ExplosionType) != kCombinationTypes.end();
  ICombinationExplosionHandler* handler = known ? _combinationExplosionHandlers[Index(data.ExplosionType)] : nullptr;
  if (!handler)
    throw std::out_of_range(std::string("ExplosionActivationSystem: no handler for combination type ") +
                            EnumToString(data.ExplosionType));
  // Both pieces' slots stay locked until the handler reports the end through
  // OnCombinationExplosionFinished, which unlocks them. A handler that does not call back leaves
  // them locked.
  for (Slot* slot : {SlotOf(data.PrimaryItem), SlotOf(data.SecondaryItem)})
    if (slot) slot->FullyLock(LockCause::RainbowActivation);
  _explosionActivationData->ActivatedCombinations().push_back(data);
  // The callback holds its own copy of the data, so it stays valid if the handler keeps it beyond
  // this call.
  handler->HandleExplosion(data, [this, data] { OnCombinationExplosionFinished(data); });
  if (_explosionPresentationHandler) _explosionPresentationHandler->Apply(data);
  UpdateExplosionsHitData();
  _collectiveItemsData->AddCollectedExplosive(data.ExplosionType, 1);
}

// Works both during the handler's call and after it. The slots are found anew from the pieces, and
// a piece that no longer has a slot is left out.
void ExplosionActivationSystem::OnCombinationExplosionFinished(const CombinationExplosionProcessingData& data) {
  Slot* primary = SlotOf(data.PrimaryItem);
  Slot* secondary = SlotOf(data.SecondaryItem);
  for (Slot* slot : {primary, secondary})
    if (slot) slot->FullyUnlock();
  // The combined pieces are hit as a group of their own, ahead of the combination's shape.
  std::vector<DelayedSlotHitData> held;
  // Sets aside what has gathered so far. If five cells are waiting, the group published below
  // holds just the combined pieces, and the second swap puts the five back for the group that
  // follows.
  held.swap(_toHitSlots);
  for (Slot* slot : {primary, secondary})
    if (slot) AddToHitSlotList(slot, data.CauseSlots, HitCause::None, 0.0f, {});
  UpdateExplosionsHitData();
  held.swap(_toHitSlots);
}

// A slot without an explosive, or one that blocks the hit, gets a plain hit. An explosive hit with
// a delay is held back as a whole and delivered by DetermineExplosivesToProcess when due. In the
// remaining cases the hit is recorded and the explosive is tried at once.
void ExplosionActivationSystem::AddSlotToHit(Slot* slot, const SlotSet& causeSlots, HitCause hitCause,
                                             std::int32_t distanceFromFirstCause, float delay,
                                             std::span<const Side> sidesToExplode) {
  if (!slot) return;
  auto causes = std::make_shared<SlotSet>(causeSlots);
  if (!slot->HasExplosive() || slot->BlocksNonMatchHitOnItemStack(hitCause, HitType::Direct)) {
    AddToHitSlotList(slot, std::move(causes), hitCause, delay, sidesToExplode);
    return;
  }
  const ExplosionType type = slot->CurrentItemStack->TopNonAddOn()->Model()->explosionType;
  // A slot has a single held-back entry at a time: one that is already waiting gets no second.
  const bool alreadyWaiting =
      std::any_of(_scheduledPossibleExplosions.begin(), _scheduledPossibleExplosions.end(),
                  [slot](const DelayedPossibleExplosionHitData& p) { return p.ExplosionProcessingData->Slot == slot; });
  if (delay > 0.0f && !alreadyWaiting && !IsProcessed(slot, type)) {
    Wake();
    // The distance argument is not stored; when the entry falls due, the distance is asked of the
    // processing data instead.
    _scheduledPossibleExplosions.emplace_back(std::make_shared<ExplosionProcessingData>(slot, std::move(causes)),
                                              delay, hitCause,
                                              std::vector<Side>(sidesToExplode.begin(), sidesToExplode.end()));
    return;
  }
  // The hit record and the explosion share one cause set from here on, so a change made through
  // one shows in the other.
  AddToHitSlotList(slot, causes, hitCause, delay, sidesToExplode);
  TryAddExplosiveToHit(slot->CurrentItemStack, causes, distanceFromFirstCause, 0.0f);
}

// Records the hit without trying to fire an explosive in the slot, whatever the slot holds.
void ExplosionActivationSystem::AddSlotToNonExplosiveHit(Slot* slot, HitCause hitCause, float delay,
                                                         const SlotSet& causeSlots,
                                                         std::span<const Side> sidesToExplode) {
  if (!slot) return;
  AddToHitSlotList(slot, std::make_shared<SlotSet>(causeSlots), hitCause, delay, sidesToExplode);
}

// Wake is needed because the system may be asleep, and the delay is counted down in Update alone.
// The causes are copied, so the caller's set may change or go away afterwards.
void ExplosionActivationSystem::AddDelayedExplosion(Slot* slot, const SlotSet& causeSlots,
                                                    ExplosionType explosionType, float delay) {
  Wake();
  _scheduledExplosiveActivations.emplace_back(
      std::make_shared<ExplosionProcessingData>(slot, std::make_shared<SlotSet>(causeSlots), 0, explosionType), delay);
}

void ExplosionActivationSystem::TryAddExplosiveToHit(const std::shared_ptr<ItemStack>& itemStack,
                                                     std::shared_ptr<SlotSet> causeSlots,
                                                     std::int32_t distanceFromFirstCause, float delay) {
  if (!itemStack || !itemStack->IsExplosive()) return;
  TryEnqueue(itemStack.get(), std::move(causeSlots), distanceFromFirstCause, delay);
}

// Tests HasAnyExplosive where TryAddExplosiveToHit tests IsExplosive, matching the wider choice of
// piece made by the method it calls.
void ExplosionActivationSystem::TryAddExplosiveToMandatoryFullHit(const std::shared_ptr<ItemStack>& itemStack,
                                                                  std::shared_ptr<SlotSet> causeSlots,
                                                                  std::int32_t distanceFromFirstCause,
                                                                  float delay) {
  if (!itemStack || !itemStack->HasAnyExplosive()) return;
  TryEnqueueForMandatoryFullHit(itemStack.get(), std::move(causeSlots), distanceFromFirstCause, delay);
}

// The sides are copied into a vector of their own, because a span does not keep the caller's array
// alive until the hit is read.
void ExplosionActivationSystem::AddToHitSlotList(Slot* slot, std::shared_ptr<SlotSet> causes, HitCause hitCause,
                                                 float delay, std::span<const Side> sides) {
  _toHitSlots.emplace_back(delay, std::make_shared<SlotHitData>(slot, std::vector<Side>(sides.begin(), sides.end()),
                                                                std::move(causes), hitCause));
}

// An explosion that hit nothing publishes no group, so a group added here has at least one slot.
// Clearing afterwards keeps these hits out of the next group.
void ExplosionActivationSystem::UpdateExplosionsHitData() {
  if (_toHitSlots.empty()) return;
  _explosionActivationData->ExplosionsHitData().emplace_back(_toHitSlots);
  _toHitSlots.clear();
}

}  // namespace tilvane::board
