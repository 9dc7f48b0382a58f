// The catalogue of every item and tile model, and the only place that turns a requested kind, layer and
// colour into a model. It also knows the fixed correspondences of colours, patterns and explosions.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "board/model/data/AssetPaths.h"
#include "board/model/data/BeadColor.h"
#include "board/model/data/ExplosionType.h"
#include "board/model/data/IEntityModelProvider.h"
#include "board/model/data/ItemCatalogueAsset.h"
#include "board/model/data/ItemModel.h"
#include "board/model/data/PatternType.h"
#include "board/model/data/TileModel.h"

namespace tilvane::board {

class Items : public IEntityModelProvider {
 public:
  // An empty catalogue; its lists are filled with models the caller owns.
  Items() = default;
  // A catalogue that owns the asset's models.
  explicit Items(ItemCatalogueAsset asset);
  Items(const Items&) = delete;
  Items& operator=(const Items&) = delete;
  Items(Items&&) = default;
  Items& operator=(Items&&) = default;

  // Reads the authored catalogue (assets/config/board/Items.json by default); throws AssetLoadError.
  static std::unique_ptr<Items> Load(std::string_view resourcePath = "config\\board\\Items",
                                     const std::filesystem::path& assetsRoot = AssetPaths::AssetsRoot());

  std::vector<const ItemModel*> allItems;
  std::vector<const ItemModel*> beads;
  std::vector<const ItemModel*> explosiveItems;
  std::vector<const ItemModel*> chocolates;
  std::vector<const ItemModel*> iceBombs;
  std::vector<const ItemModel*> clocks;
  std::vector<const TileModel*> allTiles;

  // Builds the lookup maps once; later calls return at once.
  void Initialize();
  // The members of a family kind (Bead, ExplosiveItem, Chocolate, IceBomb, AlarmClock); none for other kinds. A
  // family asked for without a colour comes back as one of these, drawn from the shared random numbers.
  const std::vector<const ItemModel*>* FamilyOf(ItemType itemType) const;
  // None (after a log line) for a kind without models.
  const ItemModel* GetItemModelByType(ItemType itemType, std::int32_t layer, BeadColor color);
  // None (after a log line) for a kind without models; color is not used.
  const TileModel* GetTileModelByType(TileType tileType, std::int32_t layer, BeadColor color);
  // The coloured kind of the Bead, Chocolate, IceBomb and AlarmClock families; other kinds unchanged.
  // Throws std::out_of_range naming "color" for a family and a colour outside Blue..Pink.
  static ItemType GetColoredItemType(ItemType itemType, BeadColor color);
  const ItemModel* GetBeadItemByColor(BeadColor color) { return GetItemModelByType(ItemType::Bead, 1, color); }
  std::vector<const ItemModel*> GetBonusTimeExplosiveItemModels();
  static std::string GetItemSkinName(BeadColor beadColor);
  // Throws std::out_of_range naming "patternType" for Rocket and values outside the enumeration.
  const ItemModel* GetExplosiveItemFromPattern(PatternType patternType, bool isSuperBallActive);
  static ItemType GetItemTypeFromExplosiveItemType(ExplosionType explosionType);
  static std::array<ItemType, 6> GetChocolateTypes();
  // Throws std::invalid_argument for a kind without models.
  bool IsGeneralColoredItem(ItemType itemType);

  const ItemModel* FindItemModel(std::string_view name) const override;
  const TileModel* FindTileModel(std::string_view name) const override;

 private:
  std::vector<std::unique_ptr<ItemModel>> _ownedItems;
  std::vector<std::unique_ptr<TileModel>> _ownedTiles;
  std::optional<std::unordered_map<ItemType, std::vector<const ItemModel*>>> _itemTypeToModel;
  std::unordered_map<TileType, std::vector<const TileModel*>> _tileTypeToModel;
};

}  // namespace tilvane::board
