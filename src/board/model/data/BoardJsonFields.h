// Reading and writing the board's authored records as JSON: the game's field reader (platform/json) with
// what the board adds to it. Internal to the board's data readers: it is included by their sources only,
// never by a header, because it brings in the full JSON library.
//
// Every record lists its fields once, in declared order, in a VisitFields overload; the reader and the
// writer both walk that list. Absent or null fields keep the record's default; unknown keys are ignored;
// a value of the wrong kind or out of range throws the reader's error type naming the file and the field.
// The board adds cell checks against the board's size and item and tile models named by their names.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "board/model/data/AssetLoadError.h"
#include "board/model/data/EnumTraits.h"
#include "board/model/data/IEntityModelProvider.h"
#include "board/model/data/Int2.h"
#include "board/model/data/LevelBounds.h"
#include "board/model/data/ItemModel.h"
#include "board/model/data/TileModel.h"
#include "platform/engine/Math.h"
#include "platform/json/JsonFields.h"

namespace tilvane::board::jsonio {

using Json = json::Json;

// What a numeric field or coordinate must satisfy.
enum class Check {
  None,
  NonNegative,   // counts and amounts
  Count,         // a count a level turns into pieces, repeats or sums: 0 to LevelBounds::MaxCount
  BoardSide,     // a side of the board: 0 to LevelBounds::MaxBoardSide cells
  LayerOrModel,  // -1 (the model's own layer) to LevelBounds::MaxLayer
  InGrid,        // a cell of the board
  InGridOrUnset, // a cell of the board, or the unset marker (-1, -1)
  NearGrid,      // a cell of the board or just outside its edge (the far side of an edge wall)
};

// The board's additions to the field reader and writer.
struct BoardFields {
  using Check = jsonio::Check;

  const IEntityModelProvider* models = nullptr;
  bool hasGrid = false;
  std::int32_t width = 0;
  std::int32_t height = 0;

  template <class Reader>
  void CheckNumber(Reader& reader, double v, Check check) {
    const auto n = static_cast<std::int64_t>(v);
    if ((check == Check::NonNegative || check == Check::Count || check == Check::BoardSide) && v < 0)
      reader.Fail("negative value " + std::to_string(n));
    if (check == Check::LayerOrModel && v < -1) reader.Fail("value " + std::to_string(n) + " below -1");
    const auto over = [&](std::int64_t bound, const char* what) {
      if (v > static_cast<double>(bound))
        reader.Fail("value " + std::to_string(n) + " over the " + std::to_string(bound) + " " + what);
    };
    if (check == Check::Count) over(LevelBounds::MaxCount, "a level may count");
    if (check == Check::BoardSide) over(LevelBounds::MaxBoardSide, "cells a side of the board may have");
    if (check == Check::LayerOrModel) over(LevelBounds::MaxLayer, "layers a piece may have");
  }

  template <class E>
  std::string UnknownEnum(std::int64_t v) {
    return "unknown value " + std::to_string(v) + " (expected " + std::to_string(EnumTraits<E>::Min) + " to " +
           std::to_string(EnumTraits<E>::Max) + ")";
  }

  template <class Reader>
  void Read(Reader& reader, const Json& node, Int2& value, Check check) {
    if (!node.is_object()) reader.Fail("expected a coordinate {\"x\": .., \"y\": ..}");
    Int2 c;
    reader.ReadMember(node, "x", c.x);
    reader.ReadMember(node, "y", c.y);
    CheckCoord(reader, c, check);
    value = c;
  }

  template <class Reader>
  void Read(Reader& reader, const Json& node, engine::Vector2& value, Check) {
    if (!node.is_object()) reader.Fail("expected a vector {\"x\": .., \"y\": ..}");
    reader.ReadMember(node, "x", value.x);
    reader.ReadMember(node, "y", value.y);
  }

  template <class Reader>
  void Read(Reader& reader, const Json& node, const ItemModel*& value, Check) {
    value = ReadModel(reader, node, "an item model", &IEntityModelProvider::FindItemModel);
  }

  template <class Reader>
  void Read(Reader& reader, const Json& node, const TileModel*& value, Check) {
    value = ReadModel(reader, node, "a tile model", &IEntityModelProvider::FindTileModel);
  }

  static Json Write(const Int2& v) {
    Json j = Json::object();
    j["x"] = v.x;
    j["y"] = v.y;
    return j;
  }
  static Json Write(const ItemModel* v) { return v ? Json(v->name) : Json(); }
  static Json Write(const TileModel* v) { return v ? Json(v->name) : Json(); }

 private:
  // A model named by its name in the catalogue; `kind` with its article ("an item model").
  template <class Reader, class Model>
  const Model* ReadModel(Reader& reader, const Json& node, std::string_view kind,
                         const Model* (IEntityModelProvider::*find)(std::string_view) const) {
    if (!node.is_string()) reader.Fail("expected the name of " + std::string(kind));
    const std::string name = node.get<std::string>();
    const Model* model = models ? (models->*find)(name) : nullptr;
    if (!model) reader.Fail("unknown " + std::string(kind.substr(kind.find(' ') + 1)) + " \"" + name + "\"");
    return model;
  }

  template <class Reader>
  void CheckCoord(Reader& reader, Int2 c, Check check) const {
    if (!hasGrid || check == Check::None || check == Check::NonNegative || check == Check::Count ||
        check == Check::BoardSide || check == Check::LayerOrModel)
      return;
    if (check == Check::InGridOrUnset && c == Int2::invalid) return;
    const bool inside = c.IsItHit(0, 0, width - 1, height - 1);
    const bool near = c.IsItHit(-1, -1, width, height);
    if (check == Check::NearGrid ? near : inside) return;
    reader.Fail(c.ToString() + " is outside the " + std::to_string(width) + "x" + std::to_string(height) + " board");
  }
};

template <class Error>
class Reader : public json::FieldReader<Error, BoardFields> {
 public:
  Reader(std::string source, const IEntityModelProvider* models)
      : json::FieldReader<Error, BoardFields>(std::move(source), BoardFields{models}) {}

  // Board size for the coordinate checks; unset, coordinates are not checked against a board.
  void SetGrid(std::int32_t width, std::int32_t height) {
    auto& fields = this->Ext();
    fields.hasGrid = true;
    fields.width = width;
    fields.height = height;
  }
};

using Writer = json::FieldWriter<BoardFields>;

TILVANE_JSON_RECORD(EntityModel) {
  f("name", r.name);
  f("skeletonDataAsset", r.skeletonDataAsset);
  f("skin", r.skin);
  f("editorSprite", r.editorSprite);
  f("editorExtraSprite", r.editorExtraSprite);
  f("prefab", r.prefab);
  f("relatedTargetItems", r.relatedTargetItems);
  f("visualSortingLayerName", r.visualSortingLayerName);
  f("visualSortingOrder", r.visualSortingOrder);
  f("layer", r.layer, Check::NonNegative);
  f("secondaryLayer", r.secondaryLayer, Check::NonNegative);
  f("hasCustomLayer", r.hasCustomLayer);
  f("hasSecondaryLayer", r.hasSecondaryLayer);
  f("ignoreLayer", r.ignoreLayer);
  f("hasCustomLayerHandling", r.hasCustomLayerHandling);
  f("hasLayerTransitionQueue", r.hasLayerTransitionQueue);
  f("isFull", r.isFull);
  f("direction", r.direction);
  f("doesBlockMatching", r.doesBlockMatching);
  f("hasManualTargetHandling", r.hasManualTargetHandling);
  f("doesGenerationAffectTargetAmount", r.doesGenerationAffectTargetAmount);
  f("isStationaryTargetObject", r.isStationaryTargetObject);
  f("isHitBasedTargetObject", r.isHitBasedTargetObject);
  f("isGenerationBasedTargetObject", r.isGenerationBasedTargetObject);
  f("needsHittingBeforeTargetGathering", r.needsHittingBeforeTargetGathering);
  f("hasSpineTargetGatheringAnimation", r.hasSpineTargetGatheringAnimation);
  f("hasRandomDelayOnTargetGatheringAnimation", r.hasRandomDelayOnTargetGatheringAnimation);
  f("acceptsDirectHit", r.acceptsDirectHit);
  f("acceptsSideHit", r.acceptsSideHit);
  f("acceptsSideTouchHit", r.acceptsSideTouchHit);
  f("acceptsMechanicHit", r.acceptsMechanicHit);
  f("acceptsFullHit", r.acceptsFullHit);
  f("onlyAcceptsExplosiveHit", r.onlyAcceptsExplosiveHit);
  f("acceptsMultipleHitPerHitGroup", r.acceptsMultipleHitPerHitGroup);
  f("hasManualDestruction", r.hasManualDestruction);
  f("canCoverByCottonCandy", r.canCoverByCottonCandy);
  f("canForceCoverByCottonCandy", r.canForceCoverByCottonCandy);
  f("canAddToExistingItemStackOnSurpriseBoxGeneration", r.canAddToExistingItemStackOnSurpriseBoxGeneration);
  f("blocksOilSpread", r.blocksOilSpread);
  f("relatedPaperPlaneTargets", r.relatedPaperPlaneTargets);
  f("paperPlaneCoefficient", r.paperPlaneCoefficient);
  f("paperPlaneLayerCoefficient", r.paperPlaneLayerCoefficient);
  f("paperPlaneTargetCoefficient", r.paperPlaneTargetCoefficient);
  f("blocksPaperPlane", r.blocksPaperPlane);
  f("defusePaperPlaneBlocker", r.defusePaperPlaneBlocker);
  f("ignoreOtherPaperPlaneScores", r.ignoreOtherPaperPlaneScores);
  f("blocksReplacingAnyItemInItemStack", r.blocksReplacingAnyItemInItemStack);
  f("allowRainbowHitInStack", r.allowRainbowHitInStack);
  f("blockCarpet", r.blockCarpet);
  f("allowMandatoryItemReplacingForRainbow", r.allowMandatoryItemReplacingForRainbow);
}

TILVANE_JSON_RECORD(TileModel) {
  VisitEntityModel(f, r);
  f("tileType", r.tileType);
  f("canContainItem", r.canContainItem);
  f("allowTileFallThrough", r.allowTileFallThrough);
  f("doesBlockSwapping", r.doesBlockSwapping);
  f("blocksNonMatchHitOnItemStack", r.blocksNonMatchHitOnItemStack);
  f("ignoreItemStackToBlockHitPropagationToSlot", r.ignoreItemStackToBlockHitPropagationToSlot);
}

TILVANE_JSON_RECORD(ItemModel) {
  VisitEntityModel(f, r);
  f("parentItemType", r.parentItemType);
  f("itemType", r.itemType);
  f("isPoolable", r.isPoolable);
  f("isSwappable", r.isSwappable);
  f("isMatchable", r.isMatchable);
  f("blockHitPropagationToSlot", r.blockHitPropagationToSlot);
  f("doesPropagatesSideHit", r.doesPropagatesSideHit);
  f("isAffectedByGravity", r.isAffectedByGravity);
  f("isItemAddOn", r.isItemAddOn);
  f("acceptsItemAddOn", r.acceptsItemAddOn);
  f("isExplosive", r.isExplosive);
  f("doesMatchWithRainbow", r.doesMatchWithRainbow);
  f("explosionType", r.explosionType);
  f("hasSingleTapActivation", r.hasSingleTapActivation);
  f("isRocketBlocker", r.isRocketBlocker);
  f("color", r.color);
  f("hintPoint", r.hintPoint);
  f("canReplaceByOtherItems", r.canReplaceByOtherItems);
  f("hasHintAnimation", r.hasHintAnimation);
  f("acceptsIce", r.acceptsIce);
  f("shouldMoveOnPatternMatch", r.shouldMoveOnPatternMatch);
  f("blocksCreepingIvyPropagation", r.blocksCreepingIvyPropagation);
  f("hasGenerationPriority", r.hasGenerationPriority);
  f("hasUnlimitedTotalGenerationAmount", r.hasUnlimitedTotalGenerationAmount);
  f("totalGenerationRelatedItem", r.totalGenerationRelatedItem);
  f("isComposite", r.isComposite);
  f("hasCompositionSizeBasedOnLayer", r.hasCompositionSizeBasedOnLayer);
  f("compositeSize", r.compositeSize);
}

}  // namespace tilvane::board::jsonio
