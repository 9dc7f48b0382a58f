// Draws gravity's moves: a falling stack's visible position accelerates towards its slot and, once it has landed,
// a damped spring lets the picture overshoot and settle (also after an explosion's impact impulse). The stack's
// logical slot changes before its picture arrives; views draw the stack at its Position. Owned and driven by
// GravitySystem; never registered with the scheduler. A step allocates nothing.
#pragma once
#include <vector>

#include "board/model/core/GameplaySystem.h"

namespace tilvane::app {
struct Match3PresentationParameters;
}

namespace tilvane::board {

class ItemStack;
class LevelModel;

class ItemPositionSystem : public GameplaySystem {
 public:
  // A resting step never advances the spring by more than this: a long frame must not fling pieces away.
  static constexpr float MaxRestingStep = 0.1f;

  void Inject(di::Injector& in);

  void OnRegionChange(const Region* region) override;
  void Update(float dt) override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::SubSystem; }

  // The landing spring's starting speed for a fall speed: min(limit, speed x scale).
  float ConvertSpeedToRestingSpeed(float speed) const;

 private:
  void UpdateFalling(ItemStack& stack, const Slot& slot, float dt) const;
  void UpdateResting(ItemStack& stack, const Slot& slot, float dt) const;

  LevelModel* _levelModel = nullptr;
  app::Match3PresentationParameters* _match3PresentationParameters = nullptr;
  std::vector<Slot*> _slots;
};

}  // namespace tilvane::board
