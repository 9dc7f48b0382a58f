// Editor-authored model of one item kind and variant (colour, layer).
#pragma once
#include <initializer_list>
#include <span>

#include "board/model/data/BeadColor.h"
#include "board/model/data/EntityModel.h"
#include "board/model/data/ExplosionType.h"
#include "board/model/data/Int2.h"
#include "board/model/data/ItemType.h"

namespace tilvane::board {

class ItemModel : public EntityModel {
 public:
  ItemType parentItemType = ItemType::None;
  ItemType itemType = ItemType::None;
  bool isPoolable = false;
  bool isSwappable = false;
  bool isMatchable = false;
  bool blockHitPropagationToSlot = false;
  bool doesPropagatesSideHit = false;
  bool isAffectedByGravity = false;
  bool isItemAddOn = false;
  bool acceptsItemAddOn = false;
  bool isExplosive = false;
  bool doesMatchWithRainbow = false;
  ExplosionType explosionType = ExplosionType::None;
  bool hasSingleTapActivation = false;
  bool isRocketBlocker = false;
  BeadColor color = BeadColor::None;
  std::int32_t hintPoint = 0;
  bool canReplaceByOtherItems = false;
  bool hasHintAnimation = false;
  bool acceptsIce = false;
  bool shouldMoveOnPatternMatch = false;
  bool blocksCreepingIvyPropagation = false;
  bool hasGenerationPriority = false;
  bool hasUnlimitedTotalGenerationAmount = false;
  ItemType totalGenerationRelatedItem = ItemType::None;
  bool isComposite = false;
  bool hasCompositionSizeBasedOnLayer = false;
  // Width (x, to the right) and height (y, downward) of the covered cells; the master is top-left.
  Int2 compositeSize;

  bool IsTypeOf(std::span<const ItemType> types) const;
  bool IsTypeOf(std::initializer_list<ItemType> types) const {
    return IsTypeOf(std::span<const ItemType>(types.begin(), types.size()));
  }
  // A query holding Rocket also matches the vertical and horizontal rockets.
  bool IsExplosionTypeOf(std::span<const ExplosionType> types) const;
  bool IsExplosionTypeOf(std::initializer_list<ExplosionType> types) const {
    return IsExplosionTypeOf(std::span<const ExplosionType>(types.begin(), types.size()));
  }

  bool operator==(const ItemModel&) const = default;
};

}  // namespace tilvane::board
