// Oil spreads: after a move in which no oil was cleared or created, once the board has settled, one cell next
// to the oil takes oil. The oil cells are walked in the order they were found (a cell found after some were
// cleared takes the place of the last one cleared); the first that may spread gives oil to its first free
// straight neighbour inside the region, looking Right, Top, Left, Bottom. The oil's outline follows.
#pragma once
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"
#include "board/presentation/BoardPresentation.h"

namespace tilvane::board {

class BoardStabilityHandler;
struct CoreGamePrefabs;
class CreatedObjectsData;
class EntityCreationHandler;
class HitData;
class Items;
class UserActionData;

// A set of cells iterated in insertion order, whose freed places are reused last-in first-out.
class OilSlotSet {
 public:
  bool Insert(Slot* slot);
  bool Erase(Slot* slot);
  bool Contains(Slot* slot) const { return _index.contains(slot); }
  std::size_t Size() const { return _index.size(); }
  // In iteration order.
  std::vector<Slot*> Ordered() const;
  template <class F>
  void ForEach(F&& f) const {
    for (Slot* slot : _entries)
      if (slot) f(slot);
  }

 private:
  std::vector<Slot*> _entries;
  std::vector<std::size_t> _free;
  std::unordered_map<Slot*, std::size_t> _index;
};

class OilSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsTileSystem({TileType::Oil}) ||
           SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::OilJar});
  }
  void Initialize() override;
  void OnBoardCreationComplete() override;
  void OnRegionChange(const Region* region) override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float dt) override;

  ITileBorderPresentationHandler* GetTileBorderPresentationHandler() const {
    return _tileBorderPresentationHandler;
  }
  const OilSlotSet& OilSlots() const { return _oilSlots; }
  static bool CanSpreadOilOnSlot(const Slot& slot);

 private:
  void SpreadOnce();
  bool IsSpreadTarget(const Slot* slot) const;

  EntityCreationHandler* _entityCreationHandler = nullptr;
  ITileBorderPresentationHandler* _tileBorderPresentationHandler = nullptr;
  BoardStabilityHandler* _boardStabilityHandler = nullptr;
  CoreGamePrefabs* _prefabs = nullptr;
  Items* _items = nullptr;
  HitData* _hitData = nullptr;
  UserActionData* _userActionData = nullptr;
  CreatedObjectsData* _createdObjectsData = nullptr;

  OilSlotSet _oilSlots;
  std::vector<Slot*> _addedOils;
  std::vector<Slot*> _removedOils;
  std::vector<Slot*> _borderSlots;
  bool _waitingForOilHit = false;
  bool _hasHitOil = false;
};

}  // namespace tilvane::board
