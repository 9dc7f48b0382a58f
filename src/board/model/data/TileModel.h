// Editor-authored model of one tile kind and layer (ceramic and water change their look per layer).
#pragma once
#include <initializer_list>
#include <span>

#include "board/model/data/EntityModel.h"
#include "board/model/data/TileType.h"

namespace tilvane::board {

class TileModel : public EntityModel {
 public:
  TileType tileType = TileType::None;
  bool canContainItem = false;
  bool allowTileFallThrough = false;
  bool doesBlockSwapping = false;
  bool blocksNonMatchHitOnItemStack = false;
  bool ignoreItemStackToBlockHitPropagationToSlot = false;

  bool IsTypeOf(std::span<const TileType> types) const {
    for (TileType t : types)
      if (t == tileType) return true;
    return false;
  }
  bool IsTypeOf(std::initializer_list<TileType> types) const {
    return IsTypeOf(std::span<const TileType>(types.begin(), types.size()));
  }

  bool operator==(const TileModel&) const = default;
};

}  // namespace tilvane::board
