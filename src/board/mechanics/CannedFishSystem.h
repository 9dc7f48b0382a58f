// Canned fish in three stages: a box finished by hits throws two packs, each two cells tall, to random places whose
// lower cell is reachable and replaceable; a finished pack throws two fish to random replaceable cells; the fish
// count for the goal when they are destroyed. Box and pack are destroyed by hand: the finishing hit only lists
// them, and this system's own hit removes them once their contents land (at once when nothing could be thrown).
// Every chosen cell stays locked until its content is placed; a content with nowhere to go is dropped.
#pragma once
#include <memory>
#include <unordered_set>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"

namespace tilvane::board {

class ICannedFishPresentationHandler;

class BoardBlockageManager;
class EntityCreationHandler;
class HitData;
class Item;
class Items;
class MechanicHitActivationSystem;
class RandomSlotSelectionHandler;

class CannedFishSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem(
        {ItemType::CannedFish, ItemType::CannedFishPack, ItemType::CannedFishBox});
  }
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Initialize() override;
  void Update(float dt) override;

 private:
  void TryHitCannedFish(const std::shared_ptr<Item>& item);
  static bool IsValidSlotForCannedFish(const Slot* slot);
  bool IsValidForCannedFishPack(const Slot* slot) const;
  static Slot* Below(const Slot& slot);
  void HitCannedFishBox(const std::shared_ptr<Item>& box);
  void HitCannedFishPack(const std::shared_ptr<Item>& pack);
  void CreateCannedFishPack(Slot& target);
  void PlaceOn(Slot& target, ItemType type);
  void DestroyByHand(Item& item);

  ICannedFishPresentationHandler* _presentationHandler = nullptr;
  RandomSlotSelectionHandler* _randomSlotSelectionHandler = nullptr;
  MechanicHitActivationSystem* _mechanicHitActivationSystem = nullptr;
  EntityCreationHandler* _entityCreationHandler = nullptr;
  BoardBlockageManager* _boardBlockageManager = nullptr;
  Items* _items = nullptr;
  HitData* _hitData = nullptr;
  std::unordered_set<const Item*> _alreadyHitItems;
};

}  // namespace tilvane::board
