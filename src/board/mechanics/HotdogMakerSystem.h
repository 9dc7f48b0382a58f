// A hotdog maker makes a hotdog each time its layers run out, as many times as its level record says. The hotdog
// flies to one of the record's spawn cells while one of them is valid, else to a random valid cell of the region;
// the target cell stays fully locked while it flies. A maker makes one hotdog at a time; after its last one it is
// hit away, otherwise it gets its layers back. With no valid cell it makes none this time and loses no count.
#pragma once
#include <cstdint>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"
#include "board/model/data/MechanicRecords.h"

namespace tilvane::board {

class IHotdogPresentationHandler;

class EntityCreationHandler;
class HitData;
class Item;
class Items;
class LevelModel;
class MechanicHitActivationSystem;
class RandomSlotSelectionHandler;

class HotdogMakerSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::HotdogMaker});
  }
  void Initialize() override;
  void OnRegionChange(const Region* currentRegion) override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float dt) override;

  // A cell a hotdog may be sent to: free, no landing cell, empty or holding a piece a hotdog may replace.
  static bool IsValidSlot(const Slot* slot);
  // Hotdogs the maker has still to make; -1 for an item without a record.
  std::int32_t IterationsOf(const Item& maker) const;

 private:
  void MakeHotdog(const std::shared_ptr<Item>& maker);
  Slot* ChooseTarget(HotdogMaker& record);

  IHotdogPresentationHandler* _hotdogPresentationHandler = nullptr;
  MechanicHitActivationSystem* _mechanicHitActivationSystem = nullptr;
  LevelModel* _levelModel = nullptr;
  RandomSlotSelectionHandler* _randomSlotSelectionHandler = nullptr;
  EntityCreationHandler* _entityCreationHandler = nullptr;
  Items* _items = nullptr;
  HitData* _hitData = nullptr;

  std::map<const Region*, std::vector<HotdogMaker>> _regionToHotdogMakersData;
  std::unordered_map<const Item*, HotdogMaker> _itemToHotdogMakersData;
  std::unordered_set<const Item*> _alreadyHitItems;
};

}  // namespace tilvane::board
