// Editor-authored configuration of one entity kind and layer variant; the base of tile and item models.
// Models are shared, read-only assets: entities point at them and may swap the model they point at,
// but nothing changes a model at run time.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "board/model/data/Side.h"
#include "board/model/data/TargetItem.h"

namespace tilvane::board {

class EntityModel {
 public:
  virtual ~EntityModel() = default;
  EntityModel() = default;
  EntityModel(const EntityModel&) = default;
  EntityModel& operator=(const EntityModel&) = default;

  // The asset's own name: how level assets and the catalogue refer to it.
  std::string name;

  std::string skeletonDataAsset;
  std::string skin;
  std::string editorSprite;
  std::string editorExtraSprite;
  std::string prefab;
  std::vector<TargetItem> relatedTargetItems;
  std::string visualSortingLayerName;
  std::int32_t visualSortingOrder = 0;
  std::int32_t layer = 0;
  std::int32_t secondaryLayer = 0;
  bool hasCustomLayer = false;
  bool hasSecondaryLayer = false;
  bool ignoreLayer = false;
  bool hasCustomLayerHandling = false;
  bool hasLayerTransitionQueue = false;
  bool isFull = false;
  Side direction = Side::Null;
  bool doesBlockMatching = false;
  bool hasManualTargetHandling = false;
  bool doesGenerationAffectTargetAmount = false;
  bool isStationaryTargetObject = false;
  bool isHitBasedTargetObject = false;
  bool isGenerationBasedTargetObject = false;
  bool needsHittingBeforeTargetGathering = false;
  bool hasSpineTargetGatheringAnimation = false;
  bool hasRandomDelayOnTargetGatheringAnimation = false;
  bool acceptsDirectHit = false;
  bool acceptsSideHit = false;
  bool acceptsSideTouchHit = false;
  bool acceptsMechanicHit = false;
  bool acceptsFullHit = false;
  bool onlyAcceptsExplosiveHit = false;
  bool acceptsMultipleHitPerHitGroup = false;
  bool hasManualDestruction = false;
  bool canCoverByCottonCandy = false;
  bool canForceCoverByCottonCandy = false;
  bool canAddToExistingItemStackOnSurpriseBoxGeneration = false;
  bool blocksOilSpread = false;
  std::vector<TargetItem> relatedPaperPlaneTargets;
  std::int32_t paperPlaneCoefficient = 0;
  std::int32_t paperPlaneLayerCoefficient = 0;
  std::int32_t paperPlaneTargetCoefficient = 0;
  bool blocksPaperPlane = false;
  bool defusePaperPlaneBlocker = false;
  bool ignoreOtherPaperPlaneScores = false;
  bool blocksReplacingAnyItemInItemStack = false;
  bool allowRainbowHitInStack = false;
  bool blockCarpet = false;
  bool allowMandatoryItemReplacingForRainbow = false;

  bool operator==(const EntityModel&) const = default;
};

}  // namespace tilvane::board
