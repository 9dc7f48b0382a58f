// A pail of water owns the water tiles its level record lists; they are laid when the board is made, with
// one more (owned by no pail) under the pail itself. Each lost water tile makes the pail pour; when its last
// one is gone and the pour ends, the pail's stack is hit at once and its cell a tenth of a second later.
// The water's outline is redrawn whenever owned water is lost.
#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"
#include "board/presentation/BoardPresentation.h"

namespace tilvane::board {

class IPailOfWaterPresentationHandler;

struct CoreGamePrefabs;
class EntityCreationHandler;
class HitData;
class Item;
class Items;
class MechanicHitActivationSystem;
class RegionHelper;
class Tile;

class PailOfWaterSystem : public GameplaySystem {
 public:
  static constexpr float SlotHitDelay = 0.1f;

  void Inject(di::Injector& in);
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::PailOfWater});
  }
  void Initialize() override;
  void OnBoardCreationComplete() override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float dt) override;

  ITileBorderPresentationHandler* GetTileBorderPresentationHandler() const {
    return _tileBorderPresentationHandler;
  }
  // The water a pail still owns; empty once it has been hit.
  std::size_t RemainingWater(const Item& pail) const;

 private:
  void SetUpPails();
  std::shared_ptr<Tile> LayWater(Slot& slot);
  void OnPourEnded(const std::shared_ptr<Item>& pail);

  RegionHelper* _regionHelper = nullptr;
  EntityCreationHandler* _entityCreationHandler = nullptr;
  MechanicHitActivationSystem* _mechanicHitActivationSystem = nullptr;
  IPailOfWaterPresentationHandler* _pailOfWaterPresentationHandler = nullptr;
  ITileBorderPresentationHandler* _tileBorderPresentationHandler = nullptr;
  Items* _items = nullptr;
  CoreGamePrefabs* _prefabs = nullptr;
  HitData* _hitData = nullptr;

  std::unordered_map<std::shared_ptr<Item>, std::vector<std::shared_ptr<Tile>>> _pailToWaterTiles;
  std::unordered_map<const Tile*, std::shared_ptr<Item>> _waterTileToPailItem;
  std::vector<std::shared_ptr<Tile>> _destroyedWaters;
  std::vector<Slot*> _waterSlots;
};

}  // namespace tilvane::board
