// Refills the board from its generators. Each step it visits every generator slot in a freshly shuffled order and,
// where the slot is empty and can pass a piece on, builds one new stack: the generator's scripted initial items
// first, else a rule-limited item the level wants and its limits allow (an add-on one on top of a default item), else a
// default item picked by weight while avoiding long runs of one kind. The stack is created one slot upstream of the
// generator and handed to gravity in this step's ItemGenerationData.
//
// Its own generator is seeded from the engine's shared Random when the system is built, so a fixed game seed makes
// refills repeatable (SeedRandom for tests and replays). When every candidate has reached the repetition limit (a
// one-colour level, say) the unfiltered list is used, so a generator never stalls.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/data/SlotAttachmentModel.h"
#include "platform/core/Random.h"
#include "platform/engine/Math.h"

namespace tilvane::app {
class CoreMetaData;
}
namespace tilvane::live_events {
class RewardPassManager;
class SeasonPassManager;
}  // namespace tilvane::live_events

namespace tilvane::board {

class IDDAManager;

class BoardRevision;
class EntityCreationHandler;
class GravityEffectSystem;
class HitData;
class Item;
class ItemGenerationData;
class ItemModel;
class Items;
class LevelModel;
class SpecialItemTracker;
struct LayoutsConfig;

class ItemGenerationSystem : public GameplaySystem {
 public:
  // The newest kinds a generator remembers.
  static constexpr std::size_t MaxHistory = 9;

  ItemGenerationSystem();
  ~ItemGenerationSystem() override;

  void Inject(di::Injector& in);

  void Initialize() override;
  void Update(float dt) override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }

  void SeedRandom(std::uint64_t seed) { _random.Seed(seed); }
  bool CanGenerationHappenIn(const Slot& slot) const;
  // One slot size against the flow of the side (diagonals count as their straight gravity side).
  engine::Vector2 GetItemStackPositionOffset(Side outgoingSide) const;
  bool IsSeasonPassActiveInLevel() const;
  bool IsRewardPassActiveInLevel() const;

 private:
  // What one generator slot produces, and what it produced lately (newest first).
  struct GeneratorSlotItems {
    const GeneratorAttachmentModel* model = nullptr;
    std::vector<GeneratorItem> initialItems;
    std::vector<GeneratorItem> specialItems;
    std::vector<GeneratorItem> defaultItems;
    std::int32_t weight = 0;
    // The newest kinds made, newest first.
    struct History {
      std::array<ItemType, MaxHistory> kinds{};
      std::size_t count = 0;
      const ItemType* begin() const { return kinds.data(); }
      const ItemType* end() const { return kinds.data() + count; }
      void Add(ItemType itemType) {
        if (count < MaxHistory) ++count;
        // The whole list moves down by one in a fixed-size copy: places past the count are never read.
        std::array<ItemType, MaxHistory - 1> older;
        std::memcpy(older.data(), kinds.data(), sizeof(older));
        std::memcpy(kinds.data() + 1, older.data(), sizeof(older));
        kinds[0] = itemType;
      }
    } history;
  };
  using ItemList = std::vector<std::shared_ptr<Item>>;

  void SetupGenerators();
  void AddGeneratorItemData(GeneratorSlotItems& generator, const GeneratorItem& entry);
  void TryGenerateItem(Slot& slot, GeneratorSlotItems& generator);
  bool TryGenerateInitialItem(GeneratorSlotItems& generator, ItemList& items);
  bool TryGenerateSpecialItem(GeneratorSlotItems& generator, ItemList& items);
  void TryGenerateDefaultItem(GeneratorSlotItems& generator, ItemList& items);
  void AddItemToGenerate(GeneratorSlotItems& generator, const GeneratorItem& entry, ItemList& items,
                         ItemType customItemTypeForHistory = ItemType::None);
  // An add-on and an item that refuses it: the add-on goes. Asked only of two items or more.
  static void CheckGeneratedItems(ItemList& items);
  void GenerateItems(Slot& slot, const ItemList& items);
  const GeneratorItem& GetGeneratorItemConsideringRedundancy(const GeneratorSlotItems& generator,
                                                             const std::vector<GeneratorItem>& entries) const;
  bool IsGenerationConditionSatisfied(const GeneratorSlotItems& generator, ItemType itemType);
  static bool IsNotGeneratedLately(const GeneratorSlotItems& generator, ItemType itemType, std::int32_t offset);
  bool IsNotGeneratedRedundant(const GeneratorSlotItems& generator, ItemType itemType) const;
  static void UpdateSlotHistory(GeneratorSlotItems& generator, ItemType itemType);
  void HandleVisualGenerator(const Slot& slot, const GeneratorSlotItems& generator);
  // The entry's model; a general coloured kind (a family such as Bead) gets one of the level's colours at random.
  const ItemModel* ResolveModel(ItemType itemType);
  // What is known of a kind, by its value; none for a kind outside the table.
  struct KindModels;
  KindModels* KindOf(ItemType itemType);
  // The catalogue's answer for a kind asked without a colour, with the same draw.
  const ItemModel* LookUpUncoloured(ItemType itemType, KindModels* kind);
  const ItemModel* KnownModel(ItemType itemType, BeadColor color) const;
  const ItemModel* KnownModel(KindModels* kind, ItemType itemType, BeadColor color) const;
  void KeepModel(KindModels* kind, ItemType itemType, BeadColor color, const ItemModel* model);

  EntityCreationHandler* _entityCreationHandler = nullptr;
  SpecialItemTracker* _specialItemTracker = nullptr;
  GravityEffectSystem* _gravityEffectSystem = nullptr;
  Items* _items = nullptr;
  LevelModel* _levelModel = nullptr;
  LayoutsConfig* _layoutsConfig = nullptr;
  IDDAManager* _ddaManager = nullptr;
  live_events::SeasonPassManager* _seasonPassManager = nullptr;
  live_events::RewardPassManager* _rewardPassManager = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  HitData* _hitData = nullptr;
  ItemGenerationData* _itemGenerationData = nullptr;

  // The generator slots in this step's order, each with what it produces (kept in _generators).
  struct GeneratorSlot {
    Slot* slot;
    GeneratorSlotItems* generator;
  };
  std::vector<GeneratorSlot> _generatorSlots;
  // The board's count when every generator cell was last found holding a stack; none while the cells do not all
  // follow the board's count.
  static constexpr std::uint64_t NotAllFull = ~std::uint64_t{0};
  const BoardRevision* _boardRevision = nullptr;
  std::uint64_t _allFullAt = NotAllFull;
  std::unordered_map<Slot*, GeneratorSlotItems> _generators;
  std::vector<GeneratorItem> _levelDefaultBeadsGeneratorItems;
  // The models the catalogue gave for a kind in a colour (none: as it is) without a draw of its own.
  struct KnownItemModel {
    ItemType itemType;
    BeadColor color;
    const ItemModel* model;
  };
  std::vector<KnownItemModel> _knownModels;
  // The same by kind and colour for the kinds and colours of the table, so a refill finds them without a search.
  // A family whose every member is a coloured kind of its own is drawn from here as the catalogue would draw it.
  struct KindModels {
    std::array<const ItemModel*, 7> byColor{};
    const std::vector<const ItemModel*>* family = nullptr;
    std::size_t familySize = 0;
    bool familyChecked = false;
  };
  static constexpr std::int32_t FirstKind = -2;
  std::array<KindModels, 96> _kindModels{};
  // The items of the stack being generated.
  ItemList _generatedItems;
  // The entries a generator may repeat without making a run too long, worked out when it needs them.
  mutable std::vector<GeneratorItem> _availableItems;
  std::int32_t _maxNumberOfRepeatingItems = 1;
  core::RandomGenerator _random;
};

}  // namespace tilvane::board
