/*
 * Buffers hit requests in ten queues, a plain and a delayed one for each of five kinds of request,
 * and empties them into the frame's hit record. The request methods only wake the system and
 * append. Update does the rest: it moves due delayed entries behind the plain ones of the same
 * kind, then copies the plain queues into the lists that GetRequestLists names and clears them.
 * Delayed entries that are not yet due stay behind and keep the system awake until a later update
 * releases them.
 */
#include "board/systems/BaseHitActivationSystem.h"

#include "board/model/core/HitData.h"
#include "board/model/entities/ItemStack.h"

namespace tilvane::board {

namespace {

// Sized so that a normal frame's requests do not grow them.
constexpr std::size_t QueueCapacity = 16;

// Sets capacity only, not a limit: a seventeenth request in one queue is still accepted, and the
// vector grows for it.
template <class T>
void Reserve(std::vector<T>& queue) {
  queue.reserve(QueueCapacity);
}

// Moves the entries whose delay has run out to the end of the plain queue, in queue order, and keeps the
// others with their remainder.
template <class Delayed, class Target>
void CountDown(std::vector<Delayed>& delayed, std::vector<Target>& plain, float dt) {
  std::size_t kept = 0;
  for (Delayed& entry : delayed) {
    const float remaining = entry.Delay - dt;
    // The test is strict, so an entry whose remainder is exactly zero waits for another update.
    // With a delay of 0.05 and steps of 0.02 the remainder goes 0.03, 0.01, then below zero, and
    // the third update releases it. A zero delay is released by the next update whose dt is above
    // zero.
    if (remaining < 0.0f) {
      if constexpr (std::is_same_v<Delayed, DelayedSlotActionData>)
        plain.push_back(entry.Slot);
      else
        plain.push_back(std::move(entry.ItemStack));
      continue;
    }
    entry.Delay = remaining;
    // Closes the gaps left by released entries without changing the order. If the first and third
    // of four entries are due, the second moves to index 0 and the fourth to index 1, and the
    // erase below drops the rest. The address check skips moving an entry onto itself while
    // nothing has been released yet.
    if (&delayed[kept] != &entry) delayed[kept] = std::move(entry);
    ++kept;
  }
  delayed.erase(delayed.begin() + static_cast<std::ptrdiff_t>(kept), delayed.end());
}

// Appends, so requests already in the hit list stay ahead of these. Clearing keeps the queue's
// capacity, which is why the constructor's reservation goes on serving later frames.
template <class Target, class HitList>
void PassOn(std::vector<Target>& pending, HitList& hitList) {
  hitList.insert(hitList.end(), pending.begin(), pending.end());
  pending.clear();
}

}  // namespace

BaseHitActivationSystem::BaseHitActivationSystem() {
  Reserve(_pendingSlotsToHit);
  Reserve(_pendingTilesToMandatoryFullHit);
  Reserve(_pendingItemStacksToHit);
  Reserve(_pendingItemStacksToFullHit);
  Reserve(_pendingItemStacksToMandatoryFullHit);
  Reserve(_pendingDelayedSlotsToHit);
  Reserve(_pendingDelayedTilesToMandatoryFullHit);
  Reserve(_pendingDelayedItemStacksToHit);
  Reserve(_pendingDelayedItemStacksToFullHit);
  Reserve(_pendingDelayedItemStacksToMandatoryFullHit);
}

void BaseHitActivationSystem::Initialize() {
  GameplaySystem::Initialize();
  // GetRequestLists overrides can reach the hit record through this pointer, which is null until
  // this line has run.
  _hitData = &GetFrameData<HitData>();
}

void BaseHitActivationSystem::Update(float dt) {
  // Most steps bring no request: nothing to count down and nothing to pass on, so the queue sleeps until the
  // next request wakes it.
  if (_pendingSlotsToHit.empty() && _pendingTilesToMandatoryFullHit.empty() && _pendingItemStacksToHit.empty() &&
      _pendingItemStacksToFullHit.empty() && _pendingItemStacksToMandatoryFullHit.empty() &&
      _pendingDelayedSlotsToHit.empty() && _pendingDelayedTilesToMandatoryFullHit.empty() &&
      _pendingDelayedItemStacksToHit.empty() && _pendingDelayedItemStacksToFullHit.empty() &&
      _pendingDelayedItemStacksToMandatoryFullHit.empty()) {
    SleepUntilWoken();
    return;
  }
  CountDown(_pendingDelayedSlotsToHit, _pendingSlotsToHit, dt);
  CountDown(_pendingDelayedItemStacksToHit, _pendingItemStacksToHit, dt);
  CountDown(_pendingDelayedItemStacksToFullHit, _pendingItemStacksToFullHit, dt);
  CountDown(_pendingDelayedTilesToMandatoryFullHit, _pendingTilesToMandatoryFullHit, dt);
  CountDown(_pendingDelayedItemStacksToMandatoryFullHit, _pendingItemStacksToMandatoryFullHit, dt);

  // The struct is const but its lists are still appended to, so its members must be references:
  // the insertions land in the lists themselves, not in a copy.
  const HitRequestLists lists = GetRequestLists();
  PassOn(_pendingSlotsToHit, lists.SlotsToHit);
  PassOn(_pendingTilesToMandatoryFullHit, lists.TilesToMandatoryFullHit);
  PassOn(_pendingItemStacksToHit, lists.ItemStacksToHit);
  PassOn(_pendingItemStacksToFullHit, lists.ItemStacksToFullHit);
  PassOn(_pendingItemStacksToMandatoryFullHit, lists.ItemStacksToMandatoryFullHit);
}

void BaseHitActivationSystem::ActiveSlotHit(Slot* target) {
  // Update puts the system to sleep once it finds the ten queues empty, so each request method has
  // to wake it; otherwise the entry could sit in its queue unprocessed.
  Wake();
  _pendingSlotsToHit.push_back(target);
}
void BaseHitActivationSystem::ActiveTilesMandatoryFullHit(Slot* target) {
  Wake();
  _pendingTilesToMandatoryFullHit.push_back(target);
}
void BaseHitActivationSystem::ActiveItemStackHit(const std::shared_ptr<ItemStack>& target) {
  Wake();
  _pendingItemStacksToHit.push_back(target);
}
void BaseHitActivationSystem::ActiveItemStackFullHit(const std::shared_ptr<ItemStack>& target) {
  Wake();
  _pendingItemStacksToFullHit.push_back(target);
}
void BaseHitActivationSystem::ActiveItemStackMandatoryFullHit(const std::shared_ptr<ItemStack>& target) {
  Wake();
  _pendingItemStacksToMandatoryFullHit.push_back(target);
}
void BaseHitActivationSystem::ActiveDelayedSlotHit(Slot* target, float delay) {
  Wake();
  _pendingDelayedSlotsToHit.emplace_back(target, delay);
}
void BaseHitActivationSystem::ActiveDelayedTilesMandatoryFullHit(Slot* target, float delay) {
  Wake();
  _pendingDelayedTilesToMandatoryFullHit.emplace_back(target, delay);
}
void BaseHitActivationSystem::ActiveDelayedItemStackHit(const std::shared_ptr<ItemStack>& target, float delay) {
  Wake();
  _pendingDelayedItemStacksToHit.emplace_back(target, delay);
}
void BaseHitActivationSystem::ActiveDelayedItemStackFullHit(const std::shared_ptr<ItemStack>& target, float delay) {
  Wake();
  _pendingDelayedItemStacksToFullHit.emplace_back(target, delay);
}
void BaseHitActivationSystem::ActiveDelayedItemStackMandatoryFullHit(const std::shared_ptr<ItemStack>& target,
                                                                     float delay) {
  Wake();
  _pendingDelayedItemStacksToMandatoryFullHit.emplace_back(target, delay);
}

}  // namespace tilvane::board
