// Ice bombs count down one per move, in the very frame of the move. A bomb at 0 turns into a bead of its colour
// and puts ice on its own cell and each of its eight neighbours that is fully free and whose top piece takes ice.
// A bomb destroyed before it runs out never freezes anything.
#pragma once
#include <memory>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"

namespace tilvane::board {

class EntityCreationHandler;
class HitData;
class Item;
class Items;
class UserActionData;

class IceBombSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem(
        {ItemType::IceBomb, ItemType::PinkIceBomb, ItemType::CyanIceBomb, ItemType::YellowIceBomb,
         ItemType::GreenIceBomb, ItemType::RedIceBomb, ItemType::BlueIceBomb});
  }
  void Initialize() override;
  void OnRegionChange(const Region* currentRegion) override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float dt) override;

 private:
  void CollectIceBombs();
  void ExplodeIceBombs();
  void PutIce(Slot* slot);

  EntityCreationHandler* _entityCreationHandler = nullptr;
  Items* _items = nullptr;
  HitData* _hitData = nullptr;
  UserActionData* _userActionData = nullptr;
  // Weak: a bomb replaced by other means than a hit is simply gone.
  std::vector<std::weak_ptr<Item>> _iceBombs;
  bool _waitingForIceBombsAction = false;
};

}  // namespace tilvane::board
