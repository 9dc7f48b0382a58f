// The pass events' collectable pieces. While the season pass (or else the reward pass) runs, the level starts
// (at the first region's announcement, when the level's counts and the region are known) with the level's
// `initial` count of its pieces placed on top of random stacks of the current region that accept add-ons and
// carry none yet; fewer such stacks place fewer pieces. Every pass piece destroyed is
// counted in the level's ending record, which the win hands to the pass.
#pragma once
#include "board/model/core/GameplaySystem.h"

namespace tilvane::app {
class CoreMetaData;
}
namespace tilvane::live_events {
class SeasonPassManager;
class RewardPassManager;
}  // namespace tilvane::live_events

namespace tilvane::board {

class EntityCreationHandler;
class HitData;
class Items;
class LevelEndingData;
class RandomSlotSelectionHandler;
class SpecialItemTracker;

class SeasonPassItemSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  // While either pass runs in the level's context with pieces left to collect.
  bool IsSystemActiveInLevel() override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Initialize() override;
  // The first region's announcement places the initial pieces.
  void OnRegionChange(const Region* currentRegion) override;
  void Update(float dt) override;

 private:
  void PlaceInitialItems();

  live_events::SeasonPassManager* _seasonPassManager = nullptr;
  live_events::RewardPassManager* _rewardPassManager = nullptr;
  RandomSlotSelectionHandler* _randomSlotSelectionHandler = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  SpecialItemTracker* _specialItemTracker = nullptr;
  EntityCreationHandler* _entityCreationHandler = nullptr;
  Items* _items = nullptr;
  HitData* _hitData = nullptr;
  LevelEndingData* _levelEndingData = nullptr;
  bool _initialItemsPlaced = false;
};

}  // namespace tilvane::board
