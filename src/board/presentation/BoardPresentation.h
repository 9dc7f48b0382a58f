// What the board's systems ask of the presentation while they run the rules: the board-wide handlers (swaps,
// shuffles, destructions, hits, explosions, the hint, the tutorial, the level's start and end) and the outlines
// of tile and item areas. The level scene's views implement them (src/board_view) and the level's installers
// bind each implementation under its interface; a board played without views (the bots, the benchmarks, most
// tests) binds only the handlers it needs. Every completion callback a handler takes runs exactly once, as
// each implementation says; a system keeps its cells locked until then.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/model/core/EncourageType.h"
#include "board/model/data/BeadColor.h"
#include "board/model/data/ExplosionType.h"
#include "board/model/data/ItemType.h"
#include "board/model/data/Side.h"
#include "board/model/data/TileType.h"
#include "board/model/entities/IEntityStrategy.h"
#include "platform/engine/Math.h"

namespace tilvane::board {

struct CombinationExplosionProcessingData;
class ExplosionProcessingData;
class Item;
class ItemStack;
class Slot;
class SlotAttachment;
class TargetTracker;
class Tile;
struct Hint;
struct ItemDestructionData;
struct ShuffleData;
struct TutorialStep;

class ISwapPresentationHandler {
 public:
  virtual ~ISwapPresentationHandler() = default;
  virtual void HandleSwap(Slot& originSlot, Slot& destinationSlot, Action onComplete, bool isSwapRestore) = 0;
  // As a swap, without the rule that two explosives leave the destination in place.
  virtual void HandleGloveSwap(Slot& originSlot, Slot& destinationSlot, Action onComplete) = 0;
};

class IBoardShufflingPresentationHandler {
 public:
  virtual ~IBoardShufflingPresentationHandler() = default;
  virtual void Shuffle(const std::vector<ShuffleData>& shuffles, std::function<void()> onCompleted) = 0;
};

class IRainbowPresentationHandler {
 public:
  using ShowAction = std::function<void(ExplosionType, const std::shared_ptr<ItemStack>&, BeadColor)>;

  virtual ~IRainbowPresentationHandler() = default;
  virtual void ShowRainbowActivation(Slot* slot, std::shared_ptr<Item> item,
                                     std::vector<std::shared_ptr<ItemStack>> itemStacks, BeadColor color,
                                     ExplosionType explosionType, ShowAction showAction,
                                     std::function<void()> onComplete, bool isSuperRainbowBall) = 0;
  virtual void ShowBeadItem(const std::shared_ptr<ItemStack>& itemStack) = 0;
  virtual void ResetItemStacksShowEffect(const std::shared_ptr<ItemStack>& itemStack) = 0;
  virtual void ResetItemStacksShowEffect(const std::vector<std::shared_ptr<ItemStack>>& itemStacks) = 0;
  virtual void ShowBeadToTarget(const std::shared_ptr<Item>& item, TargetTracker* targetTracker,
                                std::function<void()> onComplete) = 0;
};

class IBoardDisappearPresentationHandler {
 public:
  virtual ~IBoardDisappearPresentationHandler() = default;
  virtual void DisappearBoard(std::function<void()> onComplete) = 0;
};

class IEncouragementPresentationHandler {
 public:
  virtual ~IEncouragementPresentationHandler() = default;
  virtual void ShowEncouragement(engine::Vector3 position, EncourageType type) = 0;
  virtual void ShowEncouragement(EncourageType type) = 0;
};

class IRegionChangePresentationHandler {
 public:
  virtual ~IRegionChangePresentationHandler() = default;
  virtual void ShowNextRegion(std::function<void()> onComplete) = 0;
};

class IEntityHitPresentationHandler {
 public:
  virtual ~IEntityHitPresentationHandler() = default;
  virtual void ExecuteEffectOn(Item& item, Action onCompleted) = 0;
  virtual void ExecuteEffectOn(const std::vector<std::shared_ptr<Tile>>& tiles, Action onCompleted) = 0;
  virtual void ExecuteEffectOn(SlotAttachment& slotAttachment, Action onCompleted) = 0;
};

class IDefaultDestructionPresentationHandler {
 public:
  virtual ~IDefaultDestructionPresentationHandler() = default;
  virtual void Destroy(const ItemDestructionData& itemDestructionData,
                       std::function<void(const std::shared_ptr<Item>&)> onComplete) = 0;
  virtual void Destroy(const std::shared_ptr<Tile>& tile,
                       std::function<void(const std::shared_ptr<Tile>&)> onComplete) = 0;
  virtual void Destroy(const std::shared_ptr<SlotAttachment>& slotAttachment,
                       std::function<void(const std::shared_ptr<SlotAttachment>&)> onComplete) = 0;
};

class ITargetGatheringDestructionPresentationHandler {
 public:
  virtual ~ITargetGatheringDestructionPresentationHandler() = default;
  virtual void GatherOnDestruction(const ItemDestructionData& itemDestructionData,
                                   std::function<void(const std::shared_ptr<Item>&)> onItemDestroyed,
                                   Action onGatheringCompleted) = 0;
  virtual void GatherOnDestruction(const std::shared_ptr<Tile>& tile,
                                   std::function<void(const std::shared_ptr<Tile>&)> onTileDestroyed,
                                   Action onGatheringCompleted) = 0;
};

class IHintPresentationHandler {
 public:
  virtual ~IHintPresentationHandler() = default;
  virtual void Apply(const Hint& hint) = 0;
  virtual void Stop() = 0;
};

class IBoosterPresentationHandler {
 public:
  virtual ~IBoosterPresentationHandler() = default;
  virtual void HandleHammerPresentation(Slot& target, std::function<void()> onHit) = 0;
  virtual void HandleSledgehammerPresentation(Slot& target, std::function<void()> onHit) = 0;
};

class IGravityPresentationHandler {
 public:
  virtual ~IGravityPresentationHandler() = default;
  virtual void ShowPortalAnimation(Slot& origin, Slot& destination) = 0;
};

class ILevelPreWinPresentationHandler {
 public:
  virtual ~ILevelPreWinPresentationHandler() = default;
  virtual void HandleGamePreWin(Action skipAction, Action onComplete) = 0;
};

class IBonusTimePresentationHandler {
 public:
  virtual ~IBonusTimePresentationHandler() = default;
  virtual void HandleActivation() = 0;
  virtual void PlaceExplosives(const std::vector<Slot*>& targets, std::function<void()> onEffectStart,
                               std::function<void(std::size_t)> onPlaced, std::function<void()> onCompleted) = 0;
  virtual void HandleScoreAddition(std::int32_t scoreAmount, const Item& item) = 0;
  virtual void HandleSkipping() = 0;
  virtual void HandleFinishing() = 0;
};

class ITrailEffectsPresentationHandler {
 public:
  static constexpr float DefaultDuration = 0.5f;

  virtual ~ITrailEffectsPresentationHandler() = default;
  virtual void ShowItemGenerationTrailEffect(engine::Vector3 startPosition, engine::Vector3 targetPosition,
                                             std::function<void()> callback, float duration = DefaultDuration,
                                             int animationNumber = 1) = 0;
};

class ITutorialPresentationHandler {
 public:
  virtual ~ITutorialPresentationHandler() = default;
  virtual void HandleNextStepPresentation(const TutorialStep& step, std::function<void()> onStepDone) = 0;
  virtual bool TryDestroyLastStepPresentation() = 0;
};

class IExplosionPresentationHandler {
 public:
  virtual ~IExplosionPresentationHandler() = default;
  virtual void Apply(const ExplosionProcessingData& data) = 0;
  virtual void Apply(const CombinationExplosionProcessingData& data) = 0;
  virtual void Apply(const Slot& slot, ExplosionType explosionType) = 0;
  virtual void ApplyPaperPlaneTargetExplosion(const Slot& slot) = 0;
};

class IPowerUpPlacementPresentationHandler {
 public:
  virtual ~IPowerUpPlacementPresentationHandler() = default;
  virtual void ShowPlacementEffect(Slot& slot) = 0;
};

// The outline of the cells that hold one tile kind, set by Initialize. Each user has its own; a tile mechanic
// clears it at the start of every step and rebuilds the cells whose area changed.
class ITileBorderPresentationHandler {
 public:
  virtual ~ITileBorderPresentationHandler() = default;
  virtual void Initialize(TileType tileType, std::string templateName) = 0;
  virtual void Clear() = 0;
  virtual void UpdateSlotAndAdjacentSlotsBorder(Slot& slot, bool isInitial) = 0;
  virtual void SetupAllBorders(const std::vector<Slot*>& slots) = 0;
};

// The outline of the cells that hold one item kind, set by Initialize; each user has its own.
class IItemBorderPresentationHandler {
 public:
  virtual ~IItemBorderPresentationHandler() = default;
  virtual void Initialize(ItemType itemType, std::string templateName) = 0;
  virtual void UpdateSlotAndAdjacentSlotsBorder(Slot& slot, bool isInitial) = 0;
  virtual void RemoveBorder(Slot& slot) = 0;
};

}  // namespace tilvane::board
