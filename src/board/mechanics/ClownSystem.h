// Clown hats grow back. Every hit takes one layer off a hat (its model ignores ordinary layer loss, so this
// system is the one that lowers it); after each move in which a hat was not hit, the hat regains a layer, up
// to three, once the board has settled. A hat that loses its last layer leaves with a mechanic hit and its
// clown flies to the clown goal while that goal is still open. Runs in every level: without hats it only
// watches for moves.
#pragma once
#include <cstdint>
#include <memory>
#include <unordered_set>

#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class IClownPresentationHandler;

class BoardStabilityHandler;
class HitData;
class Item;
class MechanicHitActivationSystem;
class TargetManager;
class TargetTracker;
class UserActionData;

class ClownSystem : public GameplaySystem {
 public:
  static constexpr std::int32_t MaxLayer = 3;

  void Inject(di::Injector& in);
  void Initialize() override;
  void OnRegionChange(const Region* currentRegion) override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float dt) override;

 private:
  // Apart from Update, so that a step without a move or a hit while no hat waits costs no set-up of the walk.
  [[gnu::noinline]] void UpdateHats();
  void TakeLayerOff(const std::shared_ptr<Item>& hat);
  void GrowLayer(Item& hat);
  void CollectClown(const Item& hat);

  IClownPresentationHandler* _presentationHandler = nullptr;
  MechanicHitActivationSystem* _mechanicHitActivationSystem = nullptr;
  BoardStabilityHandler* _boardStabilityHandler = nullptr;
  TargetManager* _targetManager = nullptr;
  HitData* _hitData = nullptr;
  UserActionData* _userActionData = nullptr;
  TargetTracker* _targetTracker = nullptr;
  std::unordered_set<std::shared_ptr<Item>> _clownHats;
  // Hit since the last move; these do not grow at the end of it.
  std::unordered_set<std::shared_ptr<Item>> _hitClownHats;
  bool _waitingForClownHatHit = false;
};

}  // namespace tilvane::board
