// Crown boxes: an obstacle that, once the player's hits finish it, throws at least three crown pins of its colour
// onto the board (to its level data's spawn cells when they are free, else to random free cells) and waits for
// them; each pin finished in turn flies back, and the third return finishes the box. Both models are destroyed by
// hand: the player's finishing hit only lists them, and this system's own hit removes them.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/data/MechanicRecords.h"

namespace tilvane::board {

class ICrownBoxPresentationHandler;

class EntityCreationHandler;
class HitData;
class Item;
class Items;
class LevelModel;
class MechanicHitActivationSystem;
class RandomSlotSelectionHandler;

class CrownBoxSystem : public GameplaySystem {
 public:
  static constexpr std::int32_t CrownMaxCount = 3;
  static constexpr std::int32_t AnimationStartLayer = 4;
  static constexpr std::int32_t MinimumPins = 3;

  void Inject(di::Injector& in);
  void Initialize() override;
  void OnBoardCreationComplete() override;
  void OnRegionChange(const Region* currentRegion) override;
  void Update(float dt) override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }

  // Pins back in the box, for presenters and checks; none before the box was emptied.
  std::int32_t FillCountOf(const Item& crownBox) const;

 private:
  // Apart from Update, so that a step that destroyed nothing by hand costs no set-up of the walk.
  [[gnu::noinline]] void HandleManualDestructions();
  void SetupCrownBoxesDataPerRegion();
  void GetCrownsInRegion(const Region* region);
  void SpreadPins(const std::shared_ptr<Item>& crownBox);
  Slot* GetTargetSlot(Int2 coord);
  static bool IsValidSlot(const Slot* slot);
  void CreatePin(Slot& target, const std::shared_ptr<Item>& crownBox);
  void CollectPins(const std::shared_ptr<Item>& pin);
  void UpdateCrown(Slot& crownSlot);
  CrownPinColor ColorOf(const Item& crownBox) const;

  ICrownBoxPresentationHandler* _presentationHandler = nullptr;
  MechanicHitActivationSystem* _mechanicHitActivationSystem = nullptr;
  LevelModel* _levelModel = nullptr;
  RandomSlotSelectionHandler* _randomSlotSelectionHandler = nullptr;
  Items* _items = nullptr;
  EntityCreationHandler* _entityCreationHandler = nullptr;
  HitData* _hitData = nullptr;

  std::map<const Region*, std::vector<CrownBoxData>> _regionToCrownBoxData;
  std::unordered_map<const Item*, CrownBoxData> _crownItemToCrownData;
  std::unordered_set<const Item*> _alreadyHitCrownBoxes;
  std::unordered_map<const Item*, Slot*> _pinToCrown;
  std::unordered_map<const Item*, std::int32_t> _crownFillCount;
};

}  // namespace tilvane::board
