// The authored form of the item and tile catalogue: every model, and the named lists of the families.
#pragma once
#include <string>
#include <vector>

#include "board/model/data/ItemModel.h"
#include "board/model/data/TileModel.h"

namespace tilvane::board {

struct ItemCatalogueAsset {
  std::vector<ItemModel> items;
  std::vector<TileModel> tiles;
  // Model names, each of an entry of items.
  std::vector<std::string> beads;
  std::vector<std::string> explosiveItems;
  std::vector<std::string> chocolates;
  std::vector<std::string> iceBombs;
  std::vector<std::string> clocks;
  bool operator==(const ItemCatalogueAsset&) const = default;
};

}  // namespace tilvane::board
