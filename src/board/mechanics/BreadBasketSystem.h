// Bread baskets: a layered obstacle over several cells that starts closed. A closed basket ignores matches; the
// first hit of any other cause opens it for a layer and no bread. Once open, every hit, matches included, takes a
// loaf: a layer, one off the bread goal and a loaf flying to it; the last layer's loaf is followed by this system's
// own hit, which removes the basket. A basket opened during a move gives no bread until the player's next move.
// The basket's model ignores ordinary layer loss and goal counting: both are done here.
#pragma once
#include <unordered_set>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"

namespace tilvane::board {

class IBreadBasketPresentationHandler;

class HitData;
class Item;
class MechanicHitActivationSystem;
class TargetManager;
class TargetTracker;
class UserActionData;
struct ItemHitData;

class BreadBasketSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::BreadBasket});
  }
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Initialize() override;
  void Update(float dt) override;

  // Closed while its layer is still its model's starting layer.
  static bool IsClosed(const Item& basket);

 private:
  void HandleBasketHit(const ItemHitData& hit);
  void OpenBox(Item& basket);
  void DecrementBasketLayer(Item& basket);
  void CollectBread(Item& basket);

  IBreadBasketPresentationHandler* _presentationHandler = nullptr;
  MechanicHitActivationSystem* _mechanicHitActivationSystem = nullptr;
  TargetManager* _targetManager = nullptr;
  HitData* _hitData = nullptr;
  UserActionData* _userActionData = nullptr;
  TargetTracker* _targetTracker = nullptr;
  std::unordered_set<const Item*> _hitClosedBaskets;
};

}  // namespace tilvane::board
