// Bookshelves: a layered obstacle over several cells holding coloured books (the level's shelf records). Matches
// beside it do nothing; every other hit takes a layer, and the last one destroys it and throws all its books at
// once, each to the cell its record names when that cell can take it, else to a random cell of the region that
// can. A target stays locked until its book lands and replaces the coloured piece there; a book with nowhere to go
// is dropped. The shelf's model ignores ordinary layer loss: this system alone lowers it and finishes the shelf
// with a hit of its own.
#pragma once
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"
#include "board/model/data/MechanicRecords.h"

namespace tilvane::board {

class IBookshelfPresentationHandler;

class EntityCreationHandler;
class HitData;
class Item;
class Items;
class LevelModel;
class MechanicHitActivationSystem;
class RandomSlotSelectionHandler;
struct ItemHitData;

class BookshelfSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::Bookshelf});
  }
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Initialize() override;
  void OnBoardCreationComplete() override;
  void OnRegionChange(const Region* currentRegion) override;
  void Update(float dt) override;

 private:
  void HandleBookshelfHit(const ItemHitData& hit);
  void DecrementBookshelfLayer(Item& bookshelf);
  void OpenBookshelf(Item& bookshelf);
  void SpreadBooks(Item& bookshelf);
  Slot* GetTargetSlot(Int2 coord);
  static bool IsValidSlot(const Slot* slot);
  void CreateBook(Slot& target, BeadColor color);

  IBookshelfPresentationHandler* _presentationHandler = nullptr;
  MechanicHitActivationSystem* _mechanicHitActivationSystem = nullptr;
  RandomSlotSelectionHandler* _randomSlotSelectionHandler = nullptr;
  Items* _items = nullptr;
  EntityCreationHandler* _entityCreationHandler = nullptr;
  LevelModel* _levelModel = nullptr;
  HitData* _hitData = nullptr;

  std::map<const Region*, std::vector<BookshelfData>> _regionToBookshelfData;
  std::unordered_map<const Item*, BookshelfData> _bookshelfItemToData;
  std::unordered_set<const Item*> _alreadyHitBookshelves;
};

}  // namespace tilvane::board
