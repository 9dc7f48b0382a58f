// Finds the catalogue's models by their asset names, so that level assets can refer to them.
#pragma once
#include <string_view>

namespace tilvane::board {

class ItemModel;
class TileModel;

class IEntityModelProvider {
 public:
  virtual ~IEntityModelProvider() = default;
  // None when the catalogue has no model of that name.
  virtual const ItemModel* FindItemModel(std::string_view name) const = 0;
  virtual const TileModel* FindTileModel(std::string_view name) const = 0;
};

}  // namespace tilvane::board
