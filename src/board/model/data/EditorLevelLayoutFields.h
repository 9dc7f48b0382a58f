// Reading and writing the editor layout of a level file. Internal to the level reader, like the board's other
// field lists: included by its source only. The records share names with the board's own (Wall, Tile, ...);
// each namespace keeps its own bodies, which the record macro reaches without argument-dependent lookup.
#pragma once
#include "board/model/data/BoardJsonFields.h"
#include "board/model/data/EditorLevelLayout.h"

namespace tilvane::board::editor {

using jsonio::Check;

// A plain function and not a record: the five definitions derived from Entity call it first with
// their own visitor, so the shared keys lie flat in the definition's object, ahead of its own, and
// not in a nested one.
template <class F, class R>
void VisitEditorEntityBase(F& f, R& r) {
  // The quoted keys are the names used in the level files and follow the members' spelling
  // exactly, mixed case included: Layer in Item, but layer in TileAddOn. Changing a key's case
  // would part it from existing files. The visitor meets the fields in the order of these calls.
  f("EntityType", r.EntityType);
  f("SkeletonDataAsset", r.SkeletonDataAsset);
  f("Skin", r.Skin);
  f("EditorSprite", r.EditorSprite);
  f("EditorExtraSprite", r.EditorExtraSprite);
  f("sortingLayer", r.sortingLayer);
}

TILVANE_JSON_RECORD(SortingLayerAndOrder) {
  f("layerName", r.layerName);
  f("order", r.order);
}

TILVANE_JSON_RECORD(Item) {
  VisitEditorEntityBase(f, r);
  f("ItemType", r.ItemType);
  f("BeadColor", r.BeadColor);
  f("Layer", r.Layer);
  f("AcceptHit", r.AcceptHit);
  f("AcceptSideHit", r.AcceptSideHit);
  f("OnlyExplosiveHit", r.OnlyExplosiveHit);
  // Both are handed over as pointers to models; the models' own fields are not visited from here.
  f("newItemModel", r.newItemModel);
  f("newTileModel", r.newTileModel);
}

TILVANE_JSON_RECORD(ItemAddOn) {
  VisitEditorEntityBase(f, r);
  f("ItemAddOnType", r.ItemAddOnType);
  f("Layer", r.Layer);
  f("BlockSwap", r.BlockSwap);
  f("BlockMatch", r.BlockMatch);
  f("BlockParentItemHit", r.BlockParentItemHit);
  f("BlockReplacement", r.BlockReplacement);
  f("BlockParentItemForRainbowSimpleHit", r.BlockParentItemForRainbowSimpleHit);
  f("BlockParentItemForRainbowCombinationHit", r.BlockParentItemForRainbowCombinationHit);
  f("BlockSideHit", r.BlockSideHit);
  f("newItemModel", r.newItemModel);
}

TILVANE_JSON_RECORD(StaticItem) {
  VisitEditorEntityBase(f, r);
  f("StaticItemType", r.StaticItemType);
  f("Layer", r.Layer);
  f("Size", r.Size);
  f("IsMultiSlot", r.IsMultiSlot);
  f("AcceptSideHit", r.AcceptSideHit);
  f("AcceptSideTouch", r.AcceptSideTouch);
  f("AcceptSideHitWithNoItem", r.AcceptSideHitWithNoItem);
  f("IsOverItem", r.IsOverItem);
  f("BlockMatching", r.BlockMatching);
  f("OnlyExplosiveHit", r.OnlyExplosiveHit);
  f("ignoreGravityBlock", r.ignoreGravityBlock);
  f("canNotHitExplicitly", r.canNotHitExplicitly);
  f("newItemModel", r.newItemModel);
  f("newTileModel", r.newTileModel);
}

// Needs a record although it adds no field: a cell's Tile has to be told apart from an absent one,
// since that decides whether the cell is a board cell.
TILVANE_JSON_RECORD(Tile) { VisitEditorEntityBase(f, r); }

TILVANE_JSON_RECORD(TileAddOn) {
  VisitEditorEntityBase(f, r);
  f("tileAddOnType", r.tileAddOnType);
  f("layer", r.layer);
  f("newTileModel", r.newTileModel);
}

TILVANE_JSON_RECORD(MultiSlotStaticItemData) {
  f("HasMultiSlotStaticItem", r.HasMultiSlotStaticItem);
  f("IsMainSlot", r.IsMainSlot);
  f("MainSlotCoord", r.MainSlotCoord);
  f("RelatedSlotCoords", r.RelatedSlotCoords);
  f("Direction", r.Direction);
  f("IndependentLayer", r.IndependentLayer);
}

// Visits the members directly and not through the setters, so none of the editing rules run: a
// piece, add-on and obstacle that the setters would not leave together stay as the file has them.
// Writing a layout back unchanged depends on this.
TILVANE_JSON_RECORD(BoardSlot) {
  f("HasSlot", r.HasSlot);
  f("Coord", r.Coord);
  f("IncomingGravityDirection", r.IncomingGravityDirection);
  f("OutgoingGravityDirection", r.OutgoingGravityDirection);
  f("Item", r.Item);
  f("ItemAddOn", r.ItemAddOn);
  f("StaticItem", r.StaticItem);
  f("Tile", r.Tile);
  f("tileAddOn", r.tileAddOn);
  f("independentLayer", r.independentLayer);
  f("IsLandingSlot", r.IsLandingSlot);
  f("HasCarpet", r.HasCarpet);
  f("HasOil", r.HasOil);
  f("MultiSlotStaticItem", r.MultiSlotStaticItem);
}

TILVANE_JSON_RECORD(BoardRow) {
  f("Slots", r.Slots);
  f("Y", r.Y);
}

TILVANE_JSON_RECORD(RegionTargetData) {
  f("Type", r.Type);
  // Counts and indices in these records carry the NonNegative check. Layers, IDs and coordinates
  // go without it, so a new count should ask for it and a new coordinate should not.
  f("Count", r.Count, Check::NonNegative);
  f("MaxConcurrentDropDowns", r.MaxConcurrentDropDowns, Check::NonNegative);
  f("ExplosiveItemTypes", r.ExplosiveItemTypes);
}

TILVANE_JSON_RECORD(EntityData) {
  f("EntityType", r.EntityType);
  f("StaticItemType", r.StaticItemType);
  f("ItemType", r.ItemType);
  f("ExplosiveItemType", r.ExplosiveItemType);
  f("ItemAddOnType", r.ItemAddOnType);
  f("Layer", r.Layer);
  f("Count", r.Count, Check::NonNegative);
}

TILVANE_JSON_RECORD(SurpriseBoxContents) { f("Contents", r.Contents); }

TILVANE_JSON_RECORD(HotdogMakerData) {
  f("MainCoord", r.MainCoord);
  f("SpawnCoords", r.SpawnCoords);
  f("Iterations", r.Iterations, Check::NonNegative);
  f("RegionIndex", r.RegionIndex, Check::NonNegative);
}

TILVANE_JSON_RECORD(LevelRegion) {
  f("Index", r.Index, Check::NonNegative);
  f("SizeX", r.SizeX, Check::NonNegative);
  f("SizeY", r.SizeY, Check::NonNegative);
  f("SlotsCoord", r.SlotsCoord);
  f("Targets", r.Targets);
  f("SurpriseBoxesContents", r.SurpriseBoxesContents);
  f("HotdogMakersData", r.HotdogMakersData);
  // The elements of this list and the next are records of the board's namespace, so their field
  // lists are not among those here.
  f("GramaphonesData", r.GramaphonesData);
  f("telephonesData", r.telephonesData);
}

TILVANE_JSON_RECORD(Portal) {
  f("ID", r.ID);
  // Left unchecked because -1, -1 is the regular value of a portal end that has not been set.
  f("OriginCoord", r.OriginCoord);
  f("DestinationCoord", r.DestinationCoord);
}

TILVANE_JSON_RECORD(Wall) {
  f("ID", r.ID);
  f("Slot1Coord", r.Slot1Coord);
  f("Slot1Side", r.Slot1Side);
  f("Slot2Coord", r.Slot2Coord);
  f("Slot2Side", r.Slot2Side);
  f("isStatic", r.isStatic);
}

TILVANE_JSON_RECORD(GeneratorItem) {
  // An enum value under this key, whereas the key Item in a BoardSlot holds a whole definition.
  f("Item", r.Item);
  f("BeadColor", r.BeadColor);
  f("explosiveItemType", r.explosiveItemType);
  f("Count", r.Count, Check::NonNegative);
  f("layer", r.layer);
}

TILVANE_JSON_RECORD(GeneratorData) {
  f("Coord", r.Coord);
  f("Direction", r.Direction);
  f("GeneratorItems", r.GeneratorItems);
  f("HasExplicitGenerator", r.HasExplicitGenerator);
  f("GeneratorType", r.GeneratorType);
  f("InitialItems", r.InitialItems);
  f("ignoreImplicitChocolateGeneration", r.ignoreImplicitChocolateGeneration);
  f("ignoreImplicitTimerGeneration", r.ignoreImplicitTimerGeneration);
}

// Visited only as part of the optional levelModelCollectiveItemsData, so its three counts come as
// a group or not at all.
TILVANE_JSON_RECORD(LevelModelCollectiveItemsData) {
  f("initialCollectiveItemAddOns", r.initialCollectiveItemAddOns, Check::NonNegative);
  f("maximumConcurrentCollectiveItemAddOns", r.maximumConcurrentCollectiveItemAddOns, Check::NonNegative);
  f("totalCollectiveItemAddOns", r.totalCollectiveItemAddOns, Check::NonNegative);
}

// The layout's fields lie in the level record itself, after the run-time fields.
template <class F, class R>
void VisitEditorLevelLayout(F& f, R& r) {
  // Like the entity base, these calls use the caller's visitor without opening an object, so none
  // of the keys below may repeat a key of the level's run-time fields.
  f("MovesCount", r.MovesCount, Check::NonNegative);
  f("BaseReward", r.BaseReward, Check::NonNegative);
  f("LevelDifficulty", r.LevelDifficulty);
  f("BackgroundPicture", r.BackgroundPicture);
  f("GameFieldSizeX", r.GameFieldSizeX, Check::NonNegative);
  f("GameFieldSizeY", r.GameFieldSizeY, Check::NonNegative);
  f("levelModelCollectiveItemsData", r.levelModelCollectiveItemsData);
  f("maximumConcurrentChocolateItems", r.maximumConcurrentChocolateItems, Check::NonNegative);
  f("maximumConcurrentTimerItems", r.maximumConcurrentTimerItems, Check::NonNegative);
  f("timerItemsLayer", r.timerItemsLayer);
  f("LevelBeadsColor", r.LevelBeadsColor);
  f("ShuffleColors", r.ShuffleColors);
  f("Rows", r.Rows);
  f("Portals", r.Portals);
  f("Walls", r.Walls);
  f("Regions", r.Regions);
  f("Generators", r.Generators);
  f("NonRegionSpecificTargets", r.NonRegionSpecificTargets);
  f("Targets", r.Targets);
  f("HasTutorial", r.HasTutorial);
  // Visited whatever HasTutorial says, so steps stored with the flag off are still kept.
  f("TutorialSteps", r.TutorialSteps);
}

}  // namespace tilvane::board::editor

