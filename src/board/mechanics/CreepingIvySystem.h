// Creeping ivy: a pot grows a straight tail of ivy pieces the way it faces, one piece on top of what each cell
// holds. A hit on the pot or on any piece of its tail takes the whole tail away. After every move in which its ivy
// was not hit, each pot grows one more piece once the board has come to rest. Pots gone from the board are dropped.
#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class ICreepingIvyPresentationHandler;

class BoardStabilityHandler;
class EntityCreationHandler;
class HitData;
class Item;
class Items;
class MechanicHitActivationSystem;
class UserActionData;

class CreepingIvySystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  void OnBoardCreationComplete() override;
  void OnRegionChange(const Region* currentRegion) override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float dt) override;

  // The pot's tail pieces in growth order; empty for an unknown pot.
  std::vector<std::shared_ptr<Item>> TailOf(const Item& pot) const;

  static bool IsValidForSpreading(const Slot* slot);

 private:
  // Apart from Update, so that a step without a move or a hit while no ivy waits costs no set-up of the walk.
  [[gnu::noinline]] void UpdateIvy();
  void RemoveTail(const std::shared_ptr<Item>& pot);
  void SpreadPotTail(const std::shared_ptr<Item>& pot, std::int32_t count, bool shouldUpdateAnimation);
  std::vector<Slot*> SlotsToGrowInto(const Item& pot, std::int32_t count) const;
  // A pot still standing in a cell of the board.
  static Slot* SlotOf(const Item& pot);

  MechanicHitActivationSystem* _mechanicHitActivationSystem = nullptr;
  ICreepingIvyPresentationHandler* _creepingIvyPresentationHandler = nullptr;
  BoardStabilityHandler* _boardStabilityHandler = nullptr;
  EntityCreationHandler* _entityCreationHandler = nullptr;
  Items* _items = nullptr;
  HitData* _hitData = nullptr;
  UserActionData* _userActionData = nullptr;

  std::vector<std::shared_ptr<Item>> _pots;
  std::unordered_map<const Item*, std::vector<std::shared_ptr<Item>>> _potsToTails;
  std::unordered_map<const Item*, std::shared_ptr<Item>> _tailToPot;
  std::vector<const Item*> _checkedItems;
  std::vector<const Item*> _checkedItemsForSpreading;
  bool _waitingForTailHit = false;
};

}  // namespace tilvane::board
