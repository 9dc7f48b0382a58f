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
  // Apart from Update, so that a step that hit no piece costs no set-up of the walk.
  [[gnu::noinline]] void ClearHitPots();
  // The pending list of a pot's group: the first skin met is group A, every other skin group B.
  std::vector<const Item*>& PendingPotsOf(const Item& pot);
  std::vector<std::shared_ptr<Item>>& BackupPotsOf(const Item& pot);

  MechanicHitActivationSystem* _mechanicHitActivationSystem = nullptr;
  IFlowerPotPresentationHandler* _flowerPotPresentationHandler = nullptr;
  HitData* _hitData = nullptr;
  // The skin of group A; empty until a region with pots begins.
  std::string _firstSkin;
  // Per group, the pots with two or more layers still to lose before the group is ready.
  std::vector<const Item*> _flowerPotsA;
  std::vector<const Item*> _flowerPotsB;
  // Per group, every pot of the group in the region; emptied once the group is cleared, so it clears once.
  std::vector<std::shared_ptr<Item>> _flowerPotsABackup;
  std::vector<std::shared_ptr<Item>> _flowerPotsBBackup;
};

}  // namespace tilvane::board
