// Gives paper planes a reason to clear a hot dog's way down: every occupied cell on the path from a hot dog
// to its landing cell gets an extra score, 2n - d + c (n the path's length, d the cell's distance from the
// hot dog, c the hot dog's coefficient), so the closest cells score most. Paths are worked out again once
// the board has rested after a hot dog moved, and dropped when it is destroyed.
// Owned and driven by PaperPlaneTargetSystem (Initialize, OnRegionChange, Update); never registered with the
// scheduler, and it does not follow region changes on its own.
#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class BoardStabilityHandler;
class CreatedObjectsData;
class HitData;
class Item;
class ItemStack;

class PaperPlaneHotDogTargetSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  bool IsSystemActiveInLevel() override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::SubSystem; }
  void OnRegionChange(const Region* currentRegion) override;
  void Update(float dt) override;

  // True once after any path's scores changed: the owner then sorts its ranking again.
  bool TakePathsChanged();
  // The cells on a hot dog's way down; empty for an unknown item.
  const std::vector<Slot*>& PathOf(const Item* hotDog) const;

 private:
  struct HotDogPath {
    std::vector<Slot*> Slots;
    Subscription ParentChanged;
  };

  void Register(const std::shared_ptr<Item>& hotDog);
  void Unregister(const Item* hotDog);
  void UpdatePendingPaths();
  void UpdatePath(ItemStack& stack);
  static void ResetPoints(const std::vector<Slot*>& path);

  BoardStabilityHandler* _boardStabilityHandler = nullptr;
  CreatedObjectsData* _createdObjectsData = nullptr;
  HitData* _hitData = nullptr;
  std::unordered_map<const Item*, HotDogPath> _hotDogToPath;
  std::vector<std::weak_ptr<ItemStack>> _itemStacksToUpdate;
  bool _pathsChanged = false;
};

}  // namespace tilvane::board
