// One movable item of a puzzle level: a dynamic body with a small state machine. Touching another item may
// change its state by the first matching rule of `transitions`; a change locks the item against rules of
// lower or equal priority for the rule's lock time, and spreads (at once or after propagationDelay) to the
// touching items the rule applies to. An item touching a freshly changed item reacts as if it touched what
// changed that item, or what that item was before.
#pragma once
#include <optional>
#include <vector>

#include "platform/json/JsonRecord.h"
#include "side_games/pin_puzzle/ItemSpecs.h"
#include "side_games/pin_puzzle/LevelPhysics.h"

namespace tilvane::physics {
class Collider;
}
namespace tilvane::engine {
class GameObject;
}

namespace tilvane::side_games::pin_puzzle {

class PhysicsBody;

struct ItemStateProperties {
  std::vector<engine::GameObject*> objects;
  bool colliderEnabled = true;
  bool physicsEnabled = true;
};

struct ItemTransitionSpecs {
  ItemSpecs thisItem;
  ItemSpecs otherItem;
  int transitionToState = 0;
  float transitionLockDuration = 0.0f;
  float propagationDelay = 0.0f;
  float transitionDelay = 0.0f;
  int priority = 0;
  bool loseOnTransition = false;
};

TILVANE_JSON_RECORD(ItemTransitionSpecs) {
  f("thisItem", r.thisItem);
  f("otherItem", r.otherItem);
  f("transitionToState", r.transitionToState, json::Check::NonNegative);
  f("transitionLockDuration", r.transitionLockDuration, json::Check::NonNegative);
  f("propagationDelay", r.propagationDelay, json::Check::NonNegative);
  f("transitionDelay", r.transitionDelay, json::Check::NonNegative);
  f("priority", r.priority);
  f("loseOnTransition", r.loseOnTransition);
}

class ItemController final : public LevelPiece, public ICollisionListener {
 public:
  static constexpr float MinTransitionLockDuration = 0.01f;

  ItemType itemType = ItemType::None;
  int state = 0;
  std::vector<ItemStateProperties> states;
  std::vector<ItemTransitionSpecs> transitions;
  PhysicsBody* body = nullptr;
  physics::Collider* collider = nullptr;

  ItemType GetItemType() const { return itemType; }
  int State() const { return state; }
  ItemState Snapshot() const { return {itemType, state}; }
  bool IsInCombinationLock() const;
  bool IsDiscarded() const { return _discarded; }

  // Takes the item out of play: its collider goes (it falls through everything) with its mass kept.
  void Discard();
  void HandleCollision(ItemController& other);
  void ApplyTransition(const ItemTransitionSpecs& transition, ItemState cause);
  // Shows the current state's objects and gives the body the state's physics.
  void UpdateObjects();

  void OnCollisionEnter2D(physics::Collider& own, physics::Collider& other, float relativeSpeed) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Propagate(const ItemTransitionSpecs& transition, ItemState cause, bool scheduledRun);
  const ItemTransitionSpecs* Highest(ItemState against, bool otherKindOnly) const;

  std::optional<ItemState> _currentCombinationThisItem;
  std::optional<ItemState> _currentCombinationOtherItem;
  int _currentCombinationPriority = 0;
  double _currentCombinationStopTime = -1.0;
  double _nextLocalTransitionTime = -1.0;
  double _nextPropagationTime = -1.0;
  std::optional<ItemTransitionSpecs> _nextPropagationTransition;
  ItemState _nextPropagationOtherItem;
  bool _discarded = false;
};

}  // namespace tilvane::side_games::pin_puzzle
