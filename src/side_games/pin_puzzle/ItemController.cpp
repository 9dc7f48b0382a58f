/*
 * Runs an item's rule-driven state changes. A collision leads through HandleCollision, which picks
 * a rule, to ApplyTransition, which takes the lock, changes the state and calls Propagate, which
 * applies the same rule to touching items. Update finishes the parts that were delayed. The lock
 * fields double as a record of what the item was and what changed it, and other items read them
 * when they collide with it.
 */
#include "side_games/pin_puzzle/ItemController.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "side_games/pin_puzzle/LevelData.h"
#include "side_games/pin_puzzle/PhysicsBody.h"

namespace tilvane::side_games::pin_puzzle {

bool ItemController::IsInCombinationLock() const {
  return _currentCombinationThisItem && _currentCombinationOtherItem &&
         core::Time::CurrentTime() <= _currentCombinationStopTime;
}

void ItemController::Start() { UpdateObjects(); }

void ItemController::UpdateObjects() {
  // A state outside the list leaves objects, collider and body as they are.
  if (state < 0 || state >= static_cast<int>(states.size())) return;
  // The other states go off before the current one goes on, so an object listed in both ends up
  // active.
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (static_cast<int>(i) == state) continue;
    for (engine::GameObject* object : states[i].objects)
      if (object != nullptr) object->SetActive(false);
  }
  const ItemStateProperties& current = states[static_cast<std::size_t>(state)];
  for (engine::GameObject* object : current.objects)
    if (object != nullptr) object->SetActive(true);
  // A discarded item may still change state; the flag keeps its collider off.
  if (collider != nullptr && !_discarded) collider->SetEnabled(current.colliderEnabled);
  if (body != nullptr) body->SetSimulated(current.physicsEnabled);
}

void ItemController::OnCollisionEnter2D(physics::Collider&, physics::Collider& other, float relativeSpeed) {
  Context().levelData->ReportItemCollision(itemType, relativeSpeed);
  if (auto* item = LevelPhysics::Find<ItemController>(other)) HandleCollision(*item);
}

const ItemTransitionSpecs* ItemController::Highest(ItemState against, bool otherKindOnly) const {
  const ItemTransitionSpecs* best = nullptr;
  for (const ItemTransitionSpecs& t : transitions) {
    if (!t.thisItem.Matches(Snapshot()) || !t.otherItem.Matches(against)) continue;
    if (otherKindOnly && t.otherItem.itemType == itemType) continue;
    // The strict comparison keeps the earliest rule among equal priorities. The result points into
    // `transitions`.
    if (best == nullptr || t.priority > best->priority) best = &t;
  }
  return best;
}

void ItemController::HandleCollision(ItemController& other) {
  const ItemState snapshot = other.Snapshot();
  // Against an unlocked item, list order decides and priority plays no part.
  if (!other.IsInCombinationLock()) {
    for (const ItemTransitionSpecs& t : transitions)
      if (t.thisItem.Matches(Snapshot()) && t.otherItem.Matches(snapshot)) {
        const ItemTransitionSpecs chosen = t;  // applying may not change the list, but keep a copy anyway
        ApplyTransition(chosen, snapshot);
        return;
      }
    return;
  }
  // Both optionals are filled here, since IsInCombinationLock() tests them. Rule `a` answers what
  // changed the other item, `c` what that item was before; `c` needs a higher priority, so 3
  // against 3 picks `a` and 4 against 3 picks `c`.
  const ItemState otherCause = *other._currentCombinationOtherItem;
  const ItemTransitionSpecs* a = Highest(otherCause, false);
  const ItemTransitionSpecs* c = Highest(*other._currentCombinationThisItem, true);
  if (a != nullptr) {
    if (c != nullptr && c->priority > a->priority) {
      const ItemTransitionSpecs chosen = *c;
      ApplyTransition(chosen, snapshot);
    } else {
      const ItemTransitionSpecs chosen = *a;
      ApplyTransition(chosen, otherCause);
    }
  } else if (c != nullptr) {
    const ItemTransitionSpecs chosen = *c;
    ApplyTransition(chosen, snapshot);
  }
}

void ItemController::ApplyTransition(const ItemTransitionSpecs& transition, ItemState cause) {
  // Equal priority is refused too. As the lock is set before Propagate, a neighbour handing the
  // same rule back is stopped here, which ends the recursion.
  if (IsInCombinationLock() && _currentCombinationPriority >= transition.priority) return;
  const double now = core::Time::CurrentTime();
  _currentCombinationStopTime = now + std::max(transition.transitionLockDuration, MinTransitionLockDuration);
  // Must be taken before `state` changes, as it records the old state.
  _currentCombinationThisItem = Snapshot();
  _currentCombinationOtherItem = cause;
  _currentCombinationPriority = transition.priority;
  if (transition.loseOnTransition) Context().levelData->Lose();
  if (state != transition.transitionToState) {
    state = transition.transitionToState;
    // `state` changes at once, so rules already match the new one; only objects and physics wait.
    // A delay of 0.5 at time 3.0 shows them from 3.5.
    if (transition.transitionDelay > 0.0f) _nextLocalTransitionTime = now + transition.transitionDelay;
    else UpdateObjects();
  }
  Propagate(transition, cause, false);
}

void ItemController::Propagate(const ItemTransitionSpecs& transition, ItemState cause, bool scheduledRun) {
  if (transition.propagationDelay > 0.0f && !scheduledRun) {
    _nextPropagationTransition = transition;
    _nextPropagationOtherItem = cause;
    _nextPropagationTime = core::Time::CurrentTime() + transition.propagationDelay;
    return;
  }
  if (collider == nullptr) return;
  std::vector<physics::Collider*> touching;
  // Contacts are read when the spread runs, so a delayed one reaches the items touching then.
  collider->GetContacts(touching);
  for (physics::Collider* c : touching)
    if (auto* item = LevelPhysics::Find<ItemController>(*c); item && item != this && transition.thisItem.Matches(item->Snapshot()))
      item->ApplyTransition(transition, cause);
}

void ItemController::Update() {
  const double now = core::Time::CurrentTime();
  if (_nextLocalTransitionTime >= 0.0 && now >= _nextLocalTransitionTime) {
    _nextLocalTransitionTime = -1.0;
    UpdateObjects();
  }
  if (_nextPropagationTime >= 0.0 && now >= _nextPropagationTime && _nextPropagationTransition) {
    _nextPropagationTime = -1.0;
    // Copied because the reset destroys the stored rule while Propagate still needs it.
    const ItemTransitionSpecs pending = *_nextPropagationTransition;
    _nextPropagationTransition.reset();
    Propagate(pending, _nextPropagationOtherItem, true);
  }
}

void ItemController::Discard() {
  if (collider != nullptr) {
    // Comes before disabling the collider, so that losing the shape doesn't recompute the mass.
    if (body != nullptr && body->Body() != nullptr) body->Body()->SetAutoMass(false);
    collider->SetEnabled(false);
  }
  _discarded = true;
  Context().levelData->ReportItemDiscard(itemType);
}

}  // namespace tilvane::side_games::pin_puzzle
