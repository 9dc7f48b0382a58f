// Gramophones and butterflies: a gramophone is never destroyed; when hits use up its layers it winds back to full
// and, once the board has settled, releases the next number of butterflies its level record lists (cyclically),
// each flying to a random bead that can carry it and settling there. After each settled move every butterfly
// recolours its bead, to a level colour other than the bead's own and, where one is left, other than its straight
// neighbours' colours. A butterfly's target stays locked until it settles; if the bead under it goes during the
// flight, the butterfly waits up to ten seconds for the next bead to land there, else it is dropped.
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

class IButterflyPresentationHandler;

class BoardStabilityHandler;
class ConditionWaiterSystem;
class EntityCreationHandler;
class HitData;
class Item;
class Items;
class LevelModel;
class RandomSlotSelectionHandler;
class RegionHelper;
class UserActionData;

class ButterflySystem : public GameplaySystem {
 public:
  // Seconds a butterfly waits for a bead to land on its target.
  static constexpr float SettleTimeout = 10.0f;

  void Inject(di::Injector& in);
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::Gramaphone, ItemType::Butterfly});
  }
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Initialize() override;
  void OnRegionChange(const Region* currentRegion) override;
  void Update(float dt) override;

  std::int32_t GetNumberOfButterflies(const Item& gramophone);
  // A level colour other than the bead's own, avoiding its straight neighbours' colours where it can; None when
  // the level has no other colour.
  BeadColor GetColorToReplace(const Slot& beadSlot) const;
  std::size_t ButterflyCount() const { return _butterflies.size(); }

 private:
  void AddGramaphoneData(Item& gramophone);
  void CreateButterflies(Item& gramophone);
  static bool IsValidSlot(const Slot* slot);
  void CreateButterfly(Slot& target, engine::Vector2 gramophonePosition);
  bool IsSlotStillAvailable(Slot& slot);
  void SettleButterfly(Slot& target);
  void HandleButterflyAction(Item& butterfly);

  LevelModel* _levelModel = nullptr;
  RegionHelper* _regionHelper = nullptr;
  RandomSlotSelectionHandler* _randomSlotSelectionHandler = nullptr;
  EntityCreationHandler* _entityCreationHandler = nullptr;
  BoardStabilityHandler* _boardStabilityHandler = nullptr;
  Items* _items = nullptr;
  IButterflyPresentationHandler* _presentationHandler = nullptr;
  ConditionWaiterSystem* _conditionWaiterSystem = nullptr;
  HitData* _hitData = nullptr;
  UserActionData* _userActionData = nullptr;

  std::map<const Region*, std::vector<GramaphoneData>> _regionToGramaphonesData;
  std::unordered_map<const Item*, GramaphoneData> _gramaphonesData;
  std::unordered_map<const Item*, std::int32_t> _gramaphoneToNumberIndex;
  std::vector<std::shared_ptr<Item>> _butterflies;
  std::vector<std::shared_ptr<Item>> _gramaphonesToHit;
  bool _waitingForGramaphoneAction = false;
  bool _waitingForButterfliesAction = false;
};

}  // namespace tilvane::board
