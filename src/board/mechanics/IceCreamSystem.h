// An ice cream is never destroyed: when its layers run out it fires a rainbow from its own cell, takes no layer
// from hits while the rainbow runs, then rests for a second (its stack locked) and is back at its full layers.
#pragma once
#include <memory>
#include <unordered_set>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"

namespace tilvane::board {

class IIceCreamPresentationHandler;

class HitData;
class Item;
class RainbowExplosionHelper;

class IceCreamSystem : public GameplaySystem {
 public:
  static constexpr float RestDuration = 1.0f;

  void Inject(di::Injector& in);
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::IceCream});
  }
  void Initialize() override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float dt) override;

  bool IsActive(const Item& iceCream) const { return _activeIceCreams.contains(&iceCream); }

 private:
  struct Resting {
    std::shared_ptr<Item> iceCream;
    float delay;
  };
  void Fire(const std::shared_ptr<Item>& iceCream);

  RainbowExplosionHelper* _rainbowExplosionHelper = nullptr;
  IIceCreamPresentationHandler* _iceCreamPresentationHandler = nullptr;
  HitData* _hitData = nullptr;
  std::unordered_set<const Item*> _activeIceCreams;
  std::vector<Resting> _activeIceCreamsToRemove;
};

}  // namespace tilvane::board
