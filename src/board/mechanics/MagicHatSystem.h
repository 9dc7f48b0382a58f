// Magic hats collect the pieces they ask for. Each destroyed piece of a hat's exact type goes to the hat of the
// current region that still needs that type with the highest priority (the first met on a tie); a trail flies to
// it and its counter drops. A hat at 0 fires in the first frame of a settled board, one hat at a time (the first
// in the region's cell order): input and the hat's cell are locked while it plays, then every cell of the region
// that takes direct hits is hit, the hat gets a mechanic hit, and input comes back 30 frames later. Counters
// start afresh when their region begins.
#pragma once
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/data/InsertionOrderedMap.h"
#include "board/model/data/MechanicRecords.h"

namespace tilvane::app {
class CoroutineHandler;
}

namespace tilvane::board {

class IMagicHatPresentationHandler;

class BoardStabilityHandler;
class GeneralHitActivationSystem;
class HitData;
class Item;
class LevelModel;
class MechanicHitActivationSystem;
class SessionInputData;

class MagicHatSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Initialize() override;
  void OnBoardCreationComplete() override;
  void OnRegionChange(const Region* currentRegion) override;
  void Update(float dt) override;

  // The live counter of a hat of the current region; none once it has fired or outside its region.
  const MagicHatData* RegionHatData(const Item& hat) const;

 private:
  void Fill(InsertionOrderedMap<Item*, MagicHatData>& hats, const std::vector<Slot*>& slots) const;
  void Collect(Item& destroyed);
  void Fire(Item& hat);
  void CompleteFiring(Item& hat);

  MechanicHitActivationSystem* _mechanicHitActivationSystem = nullptr;
  GeneralHitActivationSystem* _generalHitActivationSystem = nullptr;
  IMagicHatPresentationHandler* _magicHatPresentationHandler = nullptr;
  BoardStabilityHandler* _boardStabilityHandler = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  LevelModel* _levelModel = nullptr;
  HitData* _hitData = nullptr;
  SessionInputData* _sessionInputData = nullptr;

  // In the order their cells are met: which hat fires first, and which wins a tie of priority, must not depend
  // on where the pieces happen to be in memory.
  InsertionOrderedMap<Item*, MagicHatData> _hatsData;
  InsertionOrderedMap<Item*, MagicHatData> _regionHatsData;
  std::vector<Item*> _currentHittingHats;
};

}  // namespace tilvane::board
