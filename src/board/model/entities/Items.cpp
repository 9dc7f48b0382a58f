/*
 * Turns kinds, layers, colours, patterns and names into pointers to catalogue models. The asset
 * constructor takes over the models and resolves the family lists by name; the type lookups build
 * their maps on first use and read from them afterwards. A request by type is narrowed step by
 * step, from family to coloured kind to layer, and falls back to a near model before giving up
 * with null. Requests that leave the colour or the rocket direction open consume shared random
 * numbers, so the number and order of such calls affect later draws.
 */
#include "board/model/entities/Items.h"

#include <stdexcept>

#include "board/model/data/BoardConfigLoader.h"
#include "board/model/data/EnumTraits.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace tilvane::board {

namespace {
// Being noreturn, it can end a switch case in GetColoredItemType that has no value to return.
[[noreturn]] void ColorOutOfRange(BeadColor color) {
  throw std::out_of_range("color: " + std::to_string(static_cast<std::int32_t>(color)) +
                          " is not a piece colour (Blue 1 to Pink 6)");
}

// The upper bound of Range is exclusive: a list of 3 draws index 0, 1 or 2. An empty list returns
// before any number is drawn.
const ItemModel* RandomOf(const std::vector<const ItemModel*>& list) {
  if (list.empty()) return nullptr;
  return list[static_cast<std::size_t>(core::Random::Range(0, static_cast<int>(list.size())))];
}

ItemType RandomRocket() {
  return core::Random::Range(0, 2) == 0 ? ItemType::VerticalRocket : ItemType::HorizontalRocket;
}
}  // namespace

Items::Items(ItemCatalogueAsset asset) {
  for (ItemModel& model : asset.items) {
    // Each model gets its own heap allocation, so the raw pointers in the public lists and maps
    // stay valid while the owning vector grows or the catalogue is moved.
    _ownedItems.push_back(std::make_unique<ItemModel>(std::move(model)));
    allItems.push_back(_ownedItems.back().get());
  }
  for (TileModel& model : asset.tiles) {
    _ownedTiles.push_back(std::make_unique<TileModel>(std::move(model)));
    allTiles.push_back(_ownedTiles.back().get());
  }
  // Names are resolved through FindItemModel, which scans allItems, so the items must be stored
  // before this runs. An unknown name aborts construction, and the message names both the list and
  // the entry.
  auto fill = [this](std::vector<const ItemModel*>& list, const std::vector<std::string>& names, const char* field) {
    for (const std::string& name : names) {
      const ItemModel* model = FindItemModel(name);
      if (!model) throw std::invalid_argument(std::string(field) + ": unknown item model \"" + name + "\"");
      list.push_back(model);
    }
  };
  fill(beads, asset.beads, "beads");
  fill(explosiveItems, asset.explosiveItems, "explosiveItems");
  fill(chocolates, asset.chocolates, "chocolates");
  fill(iceBombs, asset.iceBombs, "iceBombs");
  fill(clocks, asset.clocks, "clocks");
}

// A file that reads well but lists an unknown model name still fails here, with the constructor's
// std::invalid_argument.
std::unique_ptr<Items> Items::Load(std::string_view resourcePath, const std::filesystem::path& assetsRoot) {
  return std::make_unique<Items>(BoardConfigLoader::Load<ItemCatalogueAsset>(resourcePath, assetsRoot));
}

void Items::Initialize() {
  // The engaged optional is the "already built" mark for both maps. Models added to allItems or
  // allTiles after the first lookup by type are therefore found by name but not by type.
  if (_itemTypeToModel) return;
  auto& items = _itemTypeToModel.emplace();
  for (const ItemModel* model : allItems) {
    if (!model) continue;
    // A coloured kind is listed under its own kind and under its family.
    items[model->itemType].push_back(model);
    items[model->parentItemType].push_back(model);
  }
  _tileTypeToModel.clear();
  for (const TileModel* model : allTiles)
    if (model) _tileTypeToModel[model->tileType].push_back(model);
}

// Null means the kind is no family; a family without members gives an empty list instead. The
// pointer refers to the catalogue's own list, so it must not outlive the catalogue.
const std::vector<const ItemModel*>* Items::FamilyOf(ItemType itemType) const {
  switch (itemType) {
    case ItemType::ExplosiveItem: return &explosiveItems;
    case ItemType::Bead: return &beads;
    case ItemType::Chocolate: return &chocolates;
    case ItemType::IceBomb: return &iceBombs;
    case ItemType::AlarmClock: return &clocks;
    default: return nullptr;
  }
}

// A family without a colour returns a random member and ignores layer. With a colour it becomes a
// concrete kind first: Bead, layer 2, Red looks up RedBead, preferring layer 2. ExplosiveItem has
// no coloured kinds, so with a colour it stays as it is and is searched through the models listed
// under it as parent.
const ItemModel* Items::GetItemModelByType(ItemType itemType, std::int32_t layer, BeadColor color) {
  Initialize();
  if (const std::vector<const ItemModel*>* family = FamilyOf(itemType)) {
    if (color == BeadColor::None) {
      if (const ItemModel* any = RandomOf(*family)) return any;
      core::Log::Error("Item of type " + EnumToString(itemType) + " is not available in item models container!");
      return nullptr;
    }
    itemType = GetColoredItemType(itemType, color);
  }
  // Must come before the map lookup, which then searches for the direction that was drawn.
  if (itemType == ItemType::Rocket) itemType = RandomRocket();

  auto found = _itemTypeToModel->find(itemType);
  if (found == _itemTypeToModel->end() || found->second.empty()) {
    core::Log::Error("Item of type " + EnumToString(itemType) + " is not available in item models container!");
    return nullptr;
  }
  const auto& list = found->second;
  for (const ItemModel* m : list)
    if (m->layer == layer && (color == BeadColor::None || m->color == color)) return m;
  // The fallback no longer checks colour. With layers 2, 1 and 3 in the list, a request for layer
  // 4 gets the layer 1 model; with only 2 and 3 it gets whichever was listed first.
  if (layer != 1)
    for (const ItemModel* m : list)
      if (m->layer == 1) return m;
  return list.front();
}

const TileModel* Items::GetTileModelByType(TileType tileType, std::int32_t layer, BeadColor /*color*/) {
  Initialize();
  auto found = _tileTypeToModel.find(tileType);
  if (found == _tileTypeToModel.end() || found->second.empty()) {
    // Logged and none, as for items: a missing tile asset must not take the level down.
    core::Log::Error("Tile of type " + EnumToString(tileType) + " is not available in tile models container!");
    return nullptr;
  }
  const auto& list = found->second;
  for (const TileModel* m : list)
    if (m->layer == layer) return m;
  if (layer != 1)
    for (const TileModel* m : list)
      if (m->layer == 1) return m;
  return list.front();
}

ItemType Items::GetColoredItemType(ItemType itemType, BeadColor color) {
  const auto c = static_cast<std::int32_t>(color);
  switch (itemType) {
    case ItemType::Bead:
      switch (color) {
        case BeadColor::Blue: return ItemType::BlueBead;
        case BeadColor::Red: return ItemType::RedBead;
        case BeadColor::Green: return ItemType::GreenBead;
        case BeadColor::Yellow: return ItemType::YellowBead;
        case BeadColor::Cyan: return ItemType::CyanBead;
        case BeadColor::Pink: return ItemType::PinkBead;
        default: ColorOutOfRange(color);
      }
    case ItemType::Chocolate:
      switch (color) {
        case BeadColor::Blue: return ItemType::BlueChocolate;
        case BeadColor::Red: return ItemType::RedChocolate;
        case BeadColor::Green: return ItemType::GreenChocolate;
        case BeadColor::Yellow: return ItemType::YellowChocolate;
        case BeadColor::Cyan: return ItemType::CyanChocolate;
        case BeadColor::Pink: return ItemType::PinkChocolate;
        default: ColorOutOfRange(color);
      }
    case ItemType::IceBomb:
      // The check has to precede the subtraction, since a colour of 0 or 7 would give a number
      // outside the six of this family.
      if (c < 1 || c > 6) ColorOutOfRange(color);
      // Kind numbers run against the colour numbers: Blue (1) gives 35 and Pink (6) gives 30.
      // Renumbering either enumeration breaks this cast without a compile error.
      return static_cast<ItemType>(36 - c);
    case ItemType::AlarmClock:
      if (c < 1 || c > 6) ColorOutOfRange(color);
      // Same descending scheme, directly above the ice bombs' range: Blue gives 42, Pink 37.
      return static_cast<ItemType>(43 - c);
    default: return itemType;
  }
}

// The result has four entries in this fixed order; a kind without models leaves a null in its
// place, so check each entry.
std::vector<const ItemModel*> Items::GetBonusTimeExplosiveItemModels() {
  return {GetItemModelByType(ItemType::Bomb, 1, BeadColor::None),
          GetItemModelByType(ItemType::PaperPlane, 1, BeadColor::None),
          GetItemModelByType(ItemType::VerticalRocket, 1, BeadColor::None),
          GetItemModelByType(ItemType::HorizontalRocket, 1, BeadColor::None)};
}

std::string Items::GetItemSkinName(BeadColor beadColor) {
  switch (beadColor) {
    case BeadColor::Blue: return "Camera";
    case BeadColor::Red: return "Slipper";
    case BeadColor::Green: return "Bag";
    case BeadColor::Yellow: return "Camera";
    case BeadColor::Cyan: return "Hat";
    case BeadColor::Pink: return "IcePack";
    default: return "";
  }
}

// Null is the normal answer for None and Simple, but also what a missing model yields after its
// log line. The super ball flag matters for Rainbow alone.
const ItemModel* Items::GetExplosiveItemFromPattern(PatternType patternType, bool isSuperBallActive) {
  switch (patternType) {
    case PatternType::None:
    case PatternType::Simple: return nullptr;
    case PatternType::PaperPlane: return GetItemModelByType(ItemType::PaperPlane, 1, BeadColor::None);
    case PatternType::VerticalRocket: return GetItemModelByType(ItemType::VerticalRocket, 1, BeadColor::None);
    case PatternType::HorizontalRocket: return GetItemModelByType(ItemType::HorizontalRocket, 1, BeadColor::None);
    case PatternType::Bomb: return GetItemModelByType(ItemType::Bomb, 1, BeadColor::None);
    case PatternType::Rainbow:
      return GetItemModelByType(isSuperBallActive ? ItemType::SuperRainbowBall : ItemType::Rainbow, 1,
                                BeadColor::None);
    default: break;
  }
  throw std::out_of_range("patternType: " + EnumToString(patternType) + " makes no explosive");
}

ItemType Items::GetItemTypeFromExplosiveItemType(ExplosionType explosionType) {
  switch (explosionType) {
    case ExplosionType::Rainbow: return ItemType::Rainbow;
    case ExplosionType::Bomb: return ItemType::Bomb;
    case ExplosionType::VerticalRocket: return ItemType::VerticalRocket;
    case ExplosionType::HorizontalRocket: return ItemType::HorizontalRocket;
    case ExplosionType::PaperPlane: return ItemType::PaperPlane;
    // Drawn anew on each call, so two calls for the same explosion may disagree; keep the result
    // if it is needed twice.
    case ExplosionType::Rocket: return RandomRocket();
    case ExplosionType::SuperRainbowBall: return ItemType::SuperRainbowBall;
    default: return ItemType::None;
  }
}

std::array<ItemType, 6> Items::GetChocolateTypes() {
  // Green stands before red here, unlike in GetColoredItemType, so an index into this array is not
  // a colour number.
  return {ItemType::BlueChocolate,   ItemType::GreenChocolate, ItemType::RedChocolate,
          ItemType::YellowChocolate, ItemType::PinkChocolate,  ItemType::CyanChocolate};
}

// For a family kind the lookup draws a random member, so the answer describes that member and the
// call uses up a random number.
bool Items::IsGeneralColoredItem(ItemType itemType) {
  const ItemModel* model = GetItemModelByType(itemType, 1, BeadColor::None);
  if (!model)
    throw std::invalid_argument("itemType: no model of " + EnumToString(itemType) + " in the item catalogue");
  return model->parentItemType != model->itemType && model->color != BeadColor::None;
}

const ItemModel* Items::FindItemModel(std::string_view name) const {
  for (const ItemModel* m : allItems)
    if (m && m->name == name) return m;
  return nullptr;
}

const TileModel* Items::FindTileModel(std::string_view name) const {
  for (const TileModel* m : allTiles)
    if (m && m->name == name) return m;
  return nullptr;
}

}  // namespace tilvane::board
