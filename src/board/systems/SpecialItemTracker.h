// Counts the rule-limited items the level generates (kinds named in the level-wide or a region's generation rules, by
// parent kind): how many are on the board now and how many may still be generated, level-wide and per region. Item
// generation asks it whether a kind may come, and tells it what it made; destruction's list tells it what went.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "board/model/data/Event.h"
#include "board/model/data/ItemGenerationInfo.h"
#include "platform/di/Injector.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::board {

class Item;
class Items;
class LevelModel;
class SessionDataContainer;
class Slot;
class SlotContainer;
struct Region;

class SpecialItemTracker : public di::IInitializable {
 public:
  void Inject(di::Injector& in);

  // Follows the region changes; the counts are set up at the first one.
  void Initialize() override;
  void SetupCurrentRegion(const Region* region);

  void UpdateRemovals(const std::vector<std::shared_ptr<Item>>& destroyedItems);
  void TryIncrementItemAmount(ItemType type);
  bool DoesItemTypeNeedGeneration(ItemType type) const;
  bool NotReachedMaxConcurrentLimit(ItemType type) const;
  bool NotReachedTotalLimit(ItemType type) const;
  // The level-wide starting amount of the kind; 0 without a rule.
  std::int32_t GetInitialItemAmount(ItemType itemType) const;

 private:
  using TypeToInfo = std::unordered_map<ItemType, ItemGenerationInfo>;
  using TypeToAmount = std::unordered_map<ItemType, std::int32_t>;

  void SetupGenerationInfo();
  std::int32_t GetTotalAmount(const ItemGenerationInfo& info, const std::vector<Slot*>& slots) const;
  void CountTrackedItems(const std::vector<Slot*>& slots, TypeToAmount& amounts) const;
  static std::int32_t ValueOf(const TypeToAmount& amounts, ItemType type);
  static const ItemGenerationInfo& InfoOf(const TypeToInfo& infos, ItemType type);

  LevelModel* _levelModel = nullptr;
  SlotContainer* _slotContainer = nullptr;
  Items* _items = nullptr;
  SessionDataContainer* _sessionDataContainer = nullptr;
  Subscription _regionChanged;
  bool _isSetUp = false;

  std::unordered_set<ItemType> _typesToTrack;
  std::vector<ItemGenerationInfo> _generationInfos;
  TypeToInfo _typeGenerationInfos;
  TypeToAmount _itemsCurrentAmount;
  TypeToAmount _itemRemainingAmount;
  std::unordered_map<const Region*, std::vector<ItemGenerationInfo>> _regionToGenerationInfos;
  std::unordered_map<const Region*, TypeToInfo> _regionToTypeGenerationInfos;
  std::unordered_map<const Region*, TypeToAmount> _regionToItemsCurrentAmount;
  std::unordered_map<const Region*, TypeToAmount> _regionToItemRemainingAmount;
  const Region* _currentRegion = nullptr;
};

}  // namespace tilvane::board
