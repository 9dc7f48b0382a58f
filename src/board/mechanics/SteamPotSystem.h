// Steam pots: once after each of the player's moves, when the board has settled, every pot of the current region
// with more than one layer breathes steam onto one neighbour: a bare neighbour gets one layer of steam, or, with
// none bare, a one-layer neighbour is thickened to two. Neighbours are taken in side order from Right round
// counter-clockwise; nothing else about them matters. Several moves made before the board settles spread once.
#pragma once
#include <memory>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"

namespace tilvane::board {

class BoardStabilityHandler;
class EntityCreationHandler;
class Item;
class Items;
class Tile;
class UserActionData;

class SteamPotSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::SteamPot});
  }
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Initialize() override;
  void OnRegionChange(const Region* currentRegion) override;
  void Update(float dt) override;

 private:
  struct SpreadTarget {
    Slot* slot = nullptr;
    // The one-layer steam to thicken; none for a bare cell.
    Tile* thinSteam = nullptr;
  };
  void TrySpreadSteams();
  SpreadTarget GetSlotToSpread(const Item& pot) const;
  void SpreadSteam(Item& pot);

  BoardStabilityHandler* _boardStabilityHandler = nullptr;
  EntityCreationHandler* _entityCreationHandler = nullptr;
  Items* _items = nullptr;
  UserActionData* _userActionData = nullptr;
  std::vector<std::shared_ptr<Item>> _steamPots;
  bool _waitingForBoardStability = false;
};

}  // namespace tilvane::board
