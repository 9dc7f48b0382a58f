// Carpet spreads: a cell hit by a move or an effect one of whose cause cells carries carpet is carpeted too,
// unless its tiles refuse carpet. Side hits alone spread carpet only to a cell without a piece; direct, side-touch
// and full hits spread it. Carpet rolls lay theirs through AddCarpet. The outline is drawn again in any frame that
// added carpet.
//
// The step's hit cells are looked at in the order of their first hit: a cell whose cause was carpeted earlier
// in the same walk is carpeted too, so carpet may run along a chain of causes within one step.
#pragma once
#include <unordered_set>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"
#include "board/presentation/BoardPresentation.h"

namespace tilvane::board {

struct CoreGamePrefabs;
class EntityCreationHandler;
class HitData;
class Items;
class Tile;

class CarpetSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);

  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsTileSystem({TileType::Carpet}) ||
           SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::CarpetRoll});
  }
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Initialize() override;
  void OnBoardCreationComplete() override;
  void OnRegionChange(const Region* currentRegion) override;
  void Update(float dt) override;

  // Lays carpet on the cell; it tests nothing, callers do.
  void AddCarpet(Slot& slot);

  ITileBorderPresentationHandler* GetTileBorderPresentationHandler() const {
    return _tileBorderPresentationHandler;
  }

 private:
  // Apart from Update, so that a step without hits or new carpet costs no set-up of the walk.
  [[gnu::noinline]] void SpreadCarpets();
  bool IsSpreadingHit(Slot& slot) const;

  ITileBorderPresentationHandler* _tileBorderPresentationHandler = nullptr;
  EntityCreationHandler* _entityCreationHandler = nullptr;
  Items* _items = nullptr;
  const CoreGamePrefabs* _prefabs = nullptr;
  HitData* _hitData = nullptr;
  std::unordered_set<Tile*> _addedCarpets;
  std::vector<Slot*> _allCarpets;
  // The outline was drawn since its last Clear; only this system draws it.
  bool _outlineDrawn = false;
};

}  // namespace tilvane::board
