// A surprise box is drawn one of its region's content sets at level start. When hits use up its layers it is left
// standing until this system's own hit removes it; once the board has settled, each entry of its contents flies to
// a random suitable cell of the region (new pieces, ice chunks, tiles) and is made there when it lands, if the cell
// can still take it within ten seconds. A region listing fewer sets than it has boxes gives the rest empty boxes.
#pragma once
#include <map>
#include <unordered_map>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"
#include "board/model/data/MechanicRecords.h"

namespace tilvane::app {
class CoroutineHandler;
struct Match3PresentationParameters;
}  // namespace tilvane::app

namespace tilvane::board {

class ITrailEffectsPresentationHandler;

class BoardStabilityHandler;
class ConditionWaiterSystem;
class EntityCreationHandler;
class HitData;
class Item;
class Items;
class LevelModel;
class MechanicHitActivationSystem;
class RandomSlotSelectionHandler;
class RegionHelper;

class SurpriseBoxSystem : public GameplaySystem {
 public:
  // Seconds a landed entry waits for its cell to take it.
  static constexpr float PlacementTimeout = 10.0f;
  // Seconds a cell stays locked after its entry was made.
  static constexpr float UnlockDelay = 0.5f;
  // Cells of an ice chunk when its entry gives no size.
  static constexpr std::int32_t DefaultIceChunk = 5;

  void Inject(di::Injector& in);
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::SurpriseBox});
  }
  void Initialize() override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float dt) override;

  // The box's drawn contents; empty for a box without a set.
  const std::vector<SurpriseBoxItem>& ContentsOf(const Item& box) const;

  static bool SuitsEntry(const Slot* slot, const SurpriseBoxItem& entry);
  static bool IsSlotStillAvailable(Slot& slot);

 private:
  void DrawContents();
  void OpenBox(Slot& boxSlot, const std::vector<SurpriseBoxItem>& contents);
  void CreateEntry(Slot& slot, const SurpriseBoxItem& entry);

  LevelModel* _levelModel = nullptr;
  RegionHelper* _regionHelper = nullptr;
  RandomSlotSelectionHandler* _randomSlotSelectionHandler = nullptr;
  EntityCreationHandler* _entityCreationHandler = nullptr;
  BoardStabilityHandler* _boardStabilityHandler = nullptr;
  MechanicHitActivationSystem* _mechanicHitActivationSystem = nullptr;
  ConditionWaiterSystem* _conditionWaiterSystem = nullptr;
  ITrailEffectsPresentationHandler* _trailEffectsPresentationHandler = nullptr;
  app::Match3PresentationParameters* _parameters = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  Items* _items = nullptr;
  HitData* _hitData = nullptr;

  std::map<const Region*, std::vector<SurpriseBoxItems>> _regionToSurpriseBoxesContents;
  std::unordered_map<const Item*, SurpriseBoxItems> _surpriseBoxesContents;
  std::map<Slot*, std::vector<SurpriseBoxItem>> _alreadyHitSlotsToContents;
  bool _waitingForSurpriseBoxHit = false;
};

}  // namespace tilvane::board
