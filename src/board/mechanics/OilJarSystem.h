// A destroyed oil jar pours oil on its own cell and the eight around it, wherever a cell exists, holds no oil
// yet and is not covered by a piece that keeps hits off the cell. Each jar lowers the oil goal by nine in the
// next frame, however many of the nine cells took oil: levels are tuned on that count.
#pragma once
#include <cstdint>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"

namespace tilvane::board {

class EntityCreationHandler;
class HitData;
class Items;
class TargetManager;
class TargetTracker;

class OilJarSystem : public GameplaySystem {
 public:
  static constexpr std::int32_t SlotsPerJar = 9;

  void Inject(di::Injector& in);
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::OilJar});
  }
  void Initialize() override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float dt) override;

  // A cell a jar may pour on.
  static bool IsValidSlot(const Slot* slot);

 private:
  EntityCreationHandler* _entityCreationHandler = nullptr;
  TargetManager* _targetManager = nullptr;
  Items* _items = nullptr;
  HitData* _hitData = nullptr;
  TargetTracker* _targetTracker = nullptr;
  std::int32_t _numberOfTargetsToDecrease = 0;
};

}  // namespace tilvane::board
