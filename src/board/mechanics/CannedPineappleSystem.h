// Canned pineapples: a can over several cells holding three rings, two hits a ring. Every hit of any cause costs a
// layer and every second one sends a ring to the pineapple goal; the last layer's ring is followed by this system's
// own hit, which removes the can. A can that took only the first hit of a pair and is then left alone for a whole
// settled move heals that half-hit. The can's model ignores ordinary layer loss and goal counting: both are done
// here, on the can's master.
#pragma once
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"

namespace tilvane::board {

class ICannedPineapplePresentationHandler;

class BoardStabilityHandler;
class HitData;
class Item;
class MechanicHitActivationSystem;
class TargetManager;
class TargetTracker;
class UserActionData;

class CannedPineappleSystem : public GameplaySystem {
 public:
  static constexpr std::int32_t NumberOfPineapples = 3;

  void Inject(di::Injector& in);
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::CannedPineapple});
  }
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Initialize() override;
  void OnRegionChange(const Region* currentRegion) override;
  void Update(float dt) override;

  // Rings still in the can; -1 for a can this system does not hold.
  std::int32_t RemainingOf(const Item& can) const;

 private:
  void HandleHitPineapple(Item& can);
  void HitOnePineapple(Item& can, std::int32_t remainingAfter);
  void HandleNotHitPineapples();
  void IncrementPineappleLayer(Item& can);

  ICannedPineapplePresentationHandler* _presentationHandler = nullptr;
  MechanicHitActivationSystem* _mechanicHitActivationSystem = nullptr;
  BoardStabilityHandler* _boardStabilityHandler = nullptr;
  TargetManager* _targetManager = nullptr;
  HitData* _hitData = nullptr;
  UserActionData* _userActionData = nullptr;
  TargetTracker* _targetTracker = nullptr;
  std::unordered_map<Item*, std::int32_t> _pineapplesToRemaining;
  std::unordered_set<const Item*> _hitPineapples;
  bool _waitingForPineappleHit = false;
};

}  // namespace tilvane::board
