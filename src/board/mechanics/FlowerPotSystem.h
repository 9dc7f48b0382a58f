// Flower pots clear by group: a group (pots of one skin in the region; the first skin met is one group, every
// other skin the second) is hit away whole once each of its pots has been worn down to its last layer.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class IFlowerPotPresentationHandler;

class HitData;
class Item;
class MechanicHitActivationSystem;

class FlowerPotSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void OnBoardCreationComplete() override;
  void OnRegionChange(const Region* currentRegion) override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float dt) override;

 private:
  struct Group {
    // Pots with two or more layers still to lose before the group is ready.
    std::vector<const Item*> pending;
    // Every pot of the group; emptied once the group is cleared.
    std::vector<std::shared_ptr<Item>> all;
  };
  Group& GroupOf(const Item& pot);

  MechanicHitActivationSystem* _mechanicHitActivationSystem = nullptr;
  IFlowerPotPresentationHandler* _flowerPotPresentationHandler = nullptr;
  HitData* _hitData = nullptr;
  std::string _firstSkin;
  Group _groupA;
  Group _groupB;
};

}  // namespace tilvane::board
