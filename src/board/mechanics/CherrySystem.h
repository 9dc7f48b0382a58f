// A cherry sits in a stack with a jelly. When that jelly is destroyed, the cherry's stack takes one mechanic
// hit, which lands in the next frame (the mechanic queue has already run in this one).
#pragma once
#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"

namespace tilvane::board {

class HitData;
class MechanicHitActivationSystem;

class CherrySystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::Cherry});
  }
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float dt) override;

 private:
  MechanicHitActivationSystem* _mechanicHitActivationSystem = nullptr;
  HitData* _hitData = nullptr;
};

}  // namespace tilvane::board
