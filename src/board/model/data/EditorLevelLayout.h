// The level-authoring tool's layout of a level: the board as rows of editor cells pointing at editor entity
// definitions, with the tool's regions, portals, walls and generators. Level files carry it beside the run-time
// records and write it back unchanged; play never reads it. Each definition names the run-time model that
// replaces it (newItemModel, newTileModel), which is the table a conversion to the run-time records works from.
// Its own namespace, as its Item, Tile, Wall and ItemType are not the board's.
#pragma once
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "board/model/data/BeadColor.h"
#include "board/model/data/EnumTraits.h"
#include "board/model/data/ExplosionType.h"
#include "board/model/data/Int2.h"
#include "board/model/data/LevelEnums.h"
#include "board/model/data/MechanicRecords.h"
#include "board/model/data/Side.h"
#include "board/model/data/TargetItem.h"
#include "board/model/data/TutorialStep.h"

namespace tilvane::board {
// Only pointers to the models are stored here, so incomplete types are enough; code that follows
// newItemModel or newTileModel has to include the models' own headers.
class ItemModel;
class TileModel;
}  // namespace tilvane::board

namespace tilvane::board::editor {

// The enums here count up from 0 without gaps, and the name tables at the end of this header list
// the names in the same order. A new value therefore goes at the end, together with its name and a
// raised Max; inserting one in the middle would shift the numbers behind it and part them from
// stored data and names.
enum class EntityType : std::int32_t { None = 0, Item = 1, ItemAddOn = 2, StaticItem = 3, TileAddOn = 4 };
enum class ItemType : std::int32_t {
  None = 0, Bead = 1, ExplosiveItem = 2, DropDown = 3, Cherry = 4, Cookie = 5, Pistachio = 6, Chocolate = 7,
  CarpetRoll = 8, IceBomb = 9, Timer = 10, RingBox = 11, OilJar = 12, CottonCandyCone = 13
};
enum class ItemAddOnType : std::int32_t { None = 0, Ice = 1, SeasonPassCollective = 2, Butterfly = 3 };
enum class StaticItemType : std::int32_t {
  None = 0, Box = 1, Jelly = 2, Chain = 3, AppleBasket = 4, CottonCandy = 5, SurpriseBox = 6, Statue = 7,
  HotdogMaker = 8, SudsMaker = 9, RollerShutter = 10, CannedFishBox = 11, CannedFishPack = 12, CannedFish = 13,
  ChocolateCottonCandy = 14, Gramaphone = 15, Ivy = 16, ChocolateBox = 17, Balloon = 18, IceCream = 19, Nest = 20,
  CookieBox = 21, CannedPineapple = 22, Telephone = 23, FlowerPot = 24
};
enum class TileAddOnType : std::int32_t { None = 0, Ceramic = 1 };
// Has no None: the zero value is a real kind, In.
enum class PortalType : std::int32_t { In = 0, Out = 1 };
// Has no None either, so a zero value means ExplosiveItem. Blaster pairs are numbered horizontal
// before vertical, as in BombHorizontalBlaster 12 and BombVerticalBlaster 13, except the rocket's,
// where vertical is 14 and horizontal 15; arithmetic on these numbers would mix those two up.
enum class GeneratorType : std::int32_t {
  ExplosiveItem = 0, Cookie = 1, Rainbow = 2, Rocket = 3, Bomb = 4, HorizontalBlaster = 5, VerticalBlaster = 6,
  RainbowRocket = 7, RainbowBomb = 8, RainbowHorizontalBlaster = 9, RainbowVerticalBlaster = 10, BombRocket = 11,
  BombHorizontalBlaster = 12, BombVerticalBlaster = 13, RocketVerticalBlaster = 14, RocketHorizontalBlaster = 15,
  CookieRainbow = 16, CookieBomb = 17, CookieRocket = 18, CookieHorizontalBlaster = 19, CookieVerticalBlaster = 20,
  Pistachio = 21, PistachioRainbow = 22, PistachioBomb = 23, PistachioRocket = 24, PistachioHorizontalBlaster = 25,
  PistachioVerticalBlaster = 26, Chocolate = 27, Timer = 28, CottonCandyCone = 29
};

struct SortingLayerAndOrder {
  std::string layerName;
  std::int32_t order = 0;
  bool operator==(const SortingLayerAndOrder&) const = default;
};

// What every editor definition has: its kind and how the tool draws it.
struct Entity {
  // The member bears its type's name and hides it inside the struct, so the type is written with
  // its namespace, here and in the records below.
  editor::EntityType EntityType = editor::EntityType::None;
  std::string SkeletonDataAsset;
  std::string Skin;
  std::string EditorSprite;
  std::string EditorExtraSprite;
  SortingLayerAndOrder sortingLayer;
  bool operator==(const Entity&) const = default;
};

// The definitions derive from Entity, and their defaulted comparisons include the base, so two
// that differ only in a sprite or sorting layer are unequal.
struct Item : Entity {
  editor::ItemType ItemType = editor::ItemType::None;
  board::BeadColor BeadColor = board::BeadColor::None;
  std::int32_t Layer = 0;
  bool AcceptHit = false;
  bool AcceptSideHit = false;
  bool OnlyExplosiveHit = false;
  // Plain pointers to models owned elsewhere: nothing here frees them, and they must not be
  // followed once the models are gone. Null means that no model is named. The defaulted comparison
  // compares addresses, so definitions that name two separate models with equal contents are
  // unequal.
  const board::ItemModel* newItemModel = nullptr;
  const board::TileModel* newTileModel = nullptr;

  bool IsBead() const { return ItemType == editor::ItemType::Bead; }
  bool IsChocolate() const { return ItemType == editor::ItemType::Chocolate; }
  // Goes by the kind alone and does not look at BeadColor: a bead whose colour is None still
  // counts as coloured, and a cookie with a colour set does not.
  bool IsColored() const { return IsBead() || IsChocolate(); }
  // False for an empty list.
  bool IsTypeOf(std::initializer_list<editor::ItemType> types) const {
    // True when the kind matches at least one entry: for a Cookie, {Cherry, Cookie} gives true and
    // {Cherry, Timer} gives false.
    return std::find(types.begin(), types.end(), ItemType) != types.end();
  }
  bool operator==(const Item&) const = default;
};

struct ItemAddOn : Entity {
  editor::ItemAddOnType ItemAddOnType = editor::ItemAddOnType::None;
  std::int32_t Layer = 0;
  bool BlockSwap = false;
  bool BlockMatch = false;
  bool BlockParentItemHit = false;
  bool BlockReplacement = false;
  bool BlockParentItemForRainbowSimpleHit = false;
  bool BlockParentItemForRainbowCombinationHit = false;
  bool BlockSideHit = false;
  // An add-on to a piece names an item model only; Item and StaticItem can name a tile model as
  // well.
  const board::ItemModel* newItemModel = nullptr;
  bool operator==(const ItemAddOn&) const = default;
};

struct StaticItem : Entity {
  editor::StaticItemType StaticItemType = editor::StaticItemType::None;
  std::int32_t Layer = 0;
  Int2 Size;
  bool IsMultiSlot = false;
  bool AcceptSideHit = false;
  bool AcceptSideTouch = false;
  bool AcceptSideHitWithNoItem = false;
  // The flag that the cell's setters act on. True lets a piece and this obstacle share a cell;
  // with the default, false, setting a piece removes the obstacle, and replacing the obstacle
  // removes the piece.
  bool IsOverItem = false;
  bool BlockMatching = false;
  bool OnlyExplosiveHit = false;
  bool ignoreGravityBlock = false;
  bool canNotHitExplicitly = false;
  const board::ItemModel* newItemModel = nullptr;
  const board::TileModel* newTileModel = nullptr;

  bool IsTypeOf(std::initializer_list<editor::StaticItemType> types) const {
    // As for pieces, an empty list gives false.
    return std::find(types.begin(), types.end(), StaticItemType) != types.end();
  }
  bool operator==(const StaticItem&) const = default;
};

// Adds no field to Entity but stays a type of its own, because the presence of a Tile is what
// makes an editor cell a board cell.
struct Tile : Entity {
  bool operator==(const Tile&) const = default;
};

struct TileAddOn : Entity {
  editor::TileAddOnType tileAddOnType = editor::TileAddOnType::None;
  std::int32_t layer = 0;
  // The counterpart of ItemAddOn's pointer: an add-on to a tile names a tile model only.
  const board::TileModel* newTileModel = nullptr;
  bool operator==(const TileAddOn&) const = default;
};

// One cell's share in an obstacle that covers several cells. HasMultiSlotStaticItem says whether
// the rest applies, so test it and not the coordinates: a reset record holds -1, -1 as its main
// cell, while a new one holds Int2's own default.
struct MultiSlotStaticItemData {
  bool HasMultiSlotStaticItem = false;
  bool IsMainSlot = false;
  Int2 MainSlotCoord;
  std::vector<Int2> RelatedSlotCoords;
  Side Direction = Side::Null;
  // The layer given with a multi-cell obstacle, kept apart from the cell's independentLayer, which
  // is set along with a piece.
  std::int32_t IndependentLayer = 0;
  bool operator==(const MultiSlotStaticItemData&) const = default;
};

// An editor cell, with the tool's editing rules.
struct BoardSlot {
  bool HasSlot = false;
  Int2 Coord;
  // By default gravity runs straight through the cell, in at the top and out at the bottom.
  Side IncomingGravityDirection = Side::Top;
  Side OutgoingGravityDirection = Side::Bottom;
  // The definitions are held by value, so a change to the piece in this cell, such as to its
  // Layer, does not show in other cells that were given the same definition.
  std::optional<editor::Item> Item;
  std::optional<editor::ItemAddOn> ItemAddOn;
  std::optional<editor::StaticItem> StaticItem;
  // A cell without a tile is no board cell.
  std::optional<editor::Tile> Tile;
  std::optional<editor::TileAddOn> tileAddOn;
  // Written by the SetItem that takes a layer; the one without leaves the previous value in place.
  std::int32_t independentLayer = 0;
  bool IsLandingSlot = false;
  bool HasCarpet = false;
  bool HasOil = false;
  MultiSlotStaticItemData MultiSlotStaticItem;

  // Asks for the tile and not for HasSlot, which is a stored field of its own that no setter here
  // updates.
  bool IsSlot() const { return Tile.has_value(); }
  bool HasItem() const { return Item.has_value(); }
  bool HasItemAddOn() const { return ItemAddOn.has_value(); }
  bool HasStaticItem() const { return StaticItem.has_value(); }
  bool HasTileAddOn() const { return tileAddOn.has_value(); }

  // Removing the piece removes its add-on; a piece pushes out an obstacle that does not lie over pieces.
  void SetItem(std::optional<editor::Item> item);
  // Applies the same rules as the setter above, then stores the layer, also when no piece is
  // given.
  void SetItem(std::optional<editor::Item> item, std::int32_t layer);
  // Only a cell with a piece takes an add-on.
  void SetItemAddOn(std::optional<editor::ItemAddOn> itemAddOn);
  // An obstacle already there that does not lie over pieces takes the piece with it.
  void SetStaticItem(std::optional<editor::StaticItem> staticItem);
  // Touches nothing but the tile: after SetTile(std::nullopt) IsSlot is false, while the piece,
  // obstacle and add-ons stay as they were.
  void SetTile(std::optional<editor::Tile> tile) { Tile = std::move(tile); }
  void SetTileAddOn(std::optional<editor::TileAddOn> addOn) { tileAddOn = std::move(addOn); }
  // Writes this cell's record only; the other cells in relatedCoords are not reached from here, so
  // each needs a call of its own. The obstacle is set through SetStaticItem, with the same effect
  // on a piece.
  void SetMultiSlotStaticItem(std::optional<editor::StaticItem> staticItem, bool isMainSlot, Int2 mainSlotCoord,
                              std::vector<Int2> relatedCoords, std::int32_t layer, Side direction);
  // Takes the obstacle out through SetStaticItem, so one that does not lie over pieces takes the
  // cell's piece along.
  void ResetMultiSlotStaticItem();

  bool operator==(const BoardSlot&) const = default;
};

struct BoardRow {
  std::vector<BoardSlot> Slots;
  // Stored beside the cells and not derived from the row's position in Rows, so reordering Rows
  // does not renumber them.
  std::int32_t Y = 0;
  bool operator==(const BoardRow&) const = default;
};

// Serves the level-wide lists NonRegionSpecificTargets and Targets too, not only the targets of a
// region.
struct RegionTargetData {
  TargetItem Type = TargetItem::None;
  std::int32_t Count = 0;
  std::int32_t MaxConcurrentDropDowns = 0;
  std::vector<ExplosionType> ExplosiveItemTypes;
  bool operator==(const RegionTargetData&) const = default;
};

// One record for several kinds of entity: EntityType tells the kind, and the separate type fields
// start at None, so a record fills in just the one that goes with its kind.
struct EntityData {
  editor::EntityType EntityType = editor::EntityType::None;
  editor::StaticItemType StaticItemType = editor::StaticItemType::None;
  editor::ItemType ItemType = editor::ItemType::None;
  ExplosionType ExplosiveItemType = ExplosionType::None;
  editor::ItemAddOnType ItemAddOnType = editor::ItemAddOnType::None;
  std::int32_t Layer = 0;
  // Starts at 4, unlike the Count of a target or of a generator item, which starts at 0; a record
  // made by default thus stands for four.
  std::int32_t Count = 4;
  bool operator==(const EntityData&) const = default;
};

// Wraps one list so that a region can hold a list of them, each with a Contents of its own.
struct SurpriseBoxContents {
  std::vector<EntityData> Contents;
  bool operator==(const SurpriseBoxContents&) const = default;
};

struct HotdogMakerData {
  Int2 MainCoord;
  std::vector<Int2> SpawnCoords;
  std::int32_t Iterations = 0;
  // Stored here although the record already lies in a region that has its own Index; nothing here
  // keeps the two equal.
  std::int32_t RegionIndex = 0;
  bool operator==(const HotdogMakerData&) const = default;
};

struct LevelRegion {
  std::int32_t Index = 0;
  std::int32_t SizeX = 0;
  std::int32_t SizeY = 0;
  // The region's cells one by one, beside its size; nothing here checks the one against the other.
  std::vector<Int2> SlotsCoord;
  std::vector<RegionTargetData> Targets;
  std::vector<SurpriseBoxContents> SurpriseBoxesContents;
  std::vector<HotdogMakerData> HotdogMakersData;
  // The element types of these two lists are the board's own mechanic records, found in the
  // enclosing namespace, so a change to them changes this layout as well.
  std::vector<GramaphoneData> GramaphonesData;
  std::vector<RingingTelephonesData> telephonesData;
  bool operator==(const LevelRegion&) const = default;
};

struct Portal {
  std::int32_t ID = 0;
  // The same off-board pair that a reset multi-cell obstacle gets: a new portal does not look as
  // if it joined the cell at 0, 0 to itself.
  Int2 OriginCoord{-1, -1};
  Int2 DestinationCoord{-1, -1};
  bool operator==(const Portal&) const = default;
};

// Records the wall from both of its cells, each with its own side: between two cells next to each
// other it is on the Right of the left one and on the Left of the right one.
struct Wall {
  std::int32_t ID = 0;
  Int2 Slot1Coord;
  Side Slot1Side = Side::Null;
  Int2 Slot2Coord;
  Side Slot2Side = Side::Null;
  bool isStatic = false;
  bool operator==(const Wall&) const = default;
};

struct GeneratorItem {
  // A kind, not a whole definition as in BoardSlot, where the member of the same name is an
  // optional editor::Item.
  editor::ItemType Item = editor::ItemType::None;
  board::BeadColor BeadColor = board::BeadColor::None;
  ExplosionType explosiveItemType = ExplosionType::None;
  std::int32_t Count = 0;
  std::int32_t layer = 0;
  bool operator==(const GeneratorItem&) const = default;
};

struct GeneratorData {
  Int2 Coord;
  Side Direction = Side::Top;
  std::vector<GeneratorItem> GeneratorItems;
  bool HasExplicitGenerator = false;
  // A default record already says ExplosiveItem here, so the type by itself does not show that one
  // was chosen; HasExplicitGenerator is a separate field.
  editor::GeneratorType GeneratorType = editor::GeneratorType::ExplosiveItem;
  std::vector<GeneratorItem> InitialItems;
  bool ignoreImplicitChocolateGeneration = false;
  bool ignoreImplicitTimerGeneration = false;
  bool operator==(const GeneratorData&) const = default;
};

struct LevelModelCollectiveItemsData {
  std::int32_t initialCollectiveItemAddOns = 0;
  std::int32_t maximumConcurrentCollectiveItemAddOns = 0;
  std::int32_t totalCollectiveItemAddOns = 0;
  bool operator==(const LevelModelCollectiveItemsData&) const = default;
};

// The editor fields of a level asset; the level's number is the asset's LevelNumber.
struct LevelLayout {
  std::int32_t MovesCount = 0;
  std::int32_t BaseReward = 0;
  board::LevelDifficulty LevelDifficulty = board::LevelDifficulty::Normal;
  std::string BackgroundPicture;
  std::int32_t GameFieldSizeX = 0;
  std::int32_t GameFieldSizeY = 0;
  // Absent is not the same as present with three zeros: the two compare unequal.
  std::optional<editor::LevelModelCollectiveItemsData> levelModelCollectiveItemsData;
  std::int32_t maximumConcurrentChocolateItems = 0;
  std::int32_t maximumConcurrentTimerItems = 0;
  std::int32_t timerItemsLayer = 0;
  // Starts with six colours rather than empty. The comparison is by position, so the same colours
  // in another order make a different layout.
  std::vector<board::BeadColor> LevelBeadsColor{board::BeadColor::Blue, board::BeadColor::Green,
                                                board::BeadColor::Pink, board::BeadColor::Cyan,
                                                board::BeadColor::Red,  board::BeadColor::Yellow};
  bool ShuffleColors = true;
  std::vector<BoardRow> Rows;
  std::vector<Portal> Portals;
  std::vector<Wall> Walls;
  // A new layout has one region, with Index 0 and size 0 by 0. The inner braces make that element;
  // Regions{} would be an empty list.
  std::vector<LevelRegion> Regions{LevelRegion{}};
  std::vector<GeneratorData> Generators;
  std::vector<RegionTargetData> NonRegionSpecificTargets;
  std::vector<RegionTargetData> Targets;
  bool HasTutorial = false;
  std::vector<TutorialStep> TutorialSteps;
  // Compares the whole tree, rows, cells and definitions included, except that models are compared
  // by address. Equal layouts thus need pointers to the very same models.
  bool operator==(const LevelLayout&) const = default;
};

}  // namespace tilvane::board::editor

namespace tilvane::board {

// Back in the board's namespace, since a specialisation has to stand in a namespace that encloses
// its template. Names() returns a bare pointer without a length: an entry is found at value minus
// Min, so a value has to be checked against Min and Max first. The array is static, which keeps
// the pointer valid after the call.
template <>
struct EnumTraits<editor::EntityType> {
  static constexpr std::int32_t Min = 0;
  static constexpr std::int32_t Max = 4;
  static const char* const* Names() {
    static const char* const names[] = {"None", "Item", "ItemAddOn", "StaticItem", "TileAddOn"};
    return names;
  }
};
template <>
struct EnumTraits<editor::ItemType> {
  static constexpr std::int32_t Min = 0;
  // Has to match the last enum value and the table: 0 to 13 makes 14 names.
  static constexpr std::int32_t Max = 13;
  static const char* const* Names() {
    static const char* const names[] = {"None",   "Bead",      "ExplosiveItem", "DropDown",   "Cherry",
                                        "Cookie", "Pistachio", "Chocolate",     "CarpetRoll", "IceBomb",
                                        "Timer",  "RingBox",   "OilJar",        "CottonCandyCone"};
    return names;
  }
};
template <>
struct EnumTraits<editor::ItemAddOnType> {
  static constexpr std::int32_t Min = 0;
  static constexpr std::int32_t Max = 3;
  static const char* const* Names() {
    static const char* const names[] = {"None", "Ice", "SeasonPassCollective", "Butterfly"};
    return names;
  }
};
template <>
struct EnumTraits<editor::StaticItemType> {
  static constexpr std::int32_t Min = 0;
  static constexpr std::int32_t Max = 24;
  static const char* const* Names() {
    static const char* const names[] = {
        "None",           "Box",        "Jelly",          "Chain",      "AppleBasket",          "CottonCandy",
        "SurpriseBox",    "Statue",     "HotdogMaker",    "SudsMaker",  "RollerShutter",        "CannedFishBox",
        "CannedFishPack", "CannedFish", "ChocolateCottonCandy", "Gramaphone", "Ivy",             "ChocolateBox",
        "Balloon",        "IceCream",   "Nest",           "CookieBox",  "CannedPineapple",      "Telephone",
        "FlowerPot"};
    return names;
  }
};
template <>
struct EnumTraits<editor::TileAddOnType> {
  static constexpr std::int32_t Min = 0;
  static constexpr std::int32_t Max = 1;
  static const char* const* Names() {
    static const char* const names[] = {"None", "Ceramic"};
    return names;
  }
};
template <>
struct EnumTraits<editor::PortalType> {
  static constexpr std::int32_t Min = 0;
  static constexpr std::int32_t Max = 1;
  static const char* const* Names() {
    static const char* const names[] = {"In", "Out"};
    return names;
  }
};
template <>
struct EnumTraits<editor::GeneratorType> {
  // Thirty names for 0 to 29. The table repeats the enum's order, the rocket pair included, so
  // entry 14 is RocketVerticalBlaster and entry 15 RocketHorizontalBlaster.
  static constexpr std::int32_t Min = 0;
  static constexpr std::int32_t Max = 29;
  static const char* const* Names() {
    static const char* const names[] = {
        "ExplosiveItem", "Cookie", "Rainbow", "Rocket", "Bomb", "HorizontalBlaster", "VerticalBlaster",
        "RainbowRocket", "RainbowBomb", "RainbowHorizontalBlaster", "RainbowVerticalBlaster", "BombRocket",
        "BombHorizontalBlaster", "BombVerticalBlaster", "RocketVerticalBlaster", "RocketHorizontalBlaster",
        "CookieRainbow", "CookieBomb", "CookieRocket", "CookieHorizontalBlaster", "CookieVerticalBlaster",
        "Pistachio", "PistachioRainbow", "PistachioBomb", "PistachioRocket", "PistachioHorizontalBlaster",
        "PistachioVerticalBlaster", "Chocolate", "Timer", "CottonCandyCone"};
    return names;
  }
};

}  // namespace tilvane::board
